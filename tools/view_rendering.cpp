// One dispatch from the chosen view to its drawing routine.
#include "tools/view_rendering.h"

#include "model/catalogue.h"
#include "resources/sound_item.h"
#include "views/canvas.h"
#include "views/convergence_view.h"
#include "views/even_odd_view.h"
#include "views/function_view.h"
#include "views/painter_surface.h"
#include "views/picture.h"
#include "views/spektrum_view.h"

#include <sstream>

namespace tools {

namespace {

void draw(const ExportOptions& o, const model::ViewState& s, model::SignalData& d,
          views::Surface& surface) {
    const auto nr = static_cast<std::uint8_t>(s.fktnr);
    switch (o.view) {
    case View::function:
        views::zeichne_fkt(nr, s, d, surface);
        break;
    case View::spectrum:
        views::zeichne_spek(s.spek_kart, s.spek_reell, s, d, surface);
        break;
    case View::evenodd:
        views::zeichne_ger_unger(nr, s, surface);
        break;
    case View::convergence:
        views::draw_convergence(convergence_of(s, d), s, d, surface);
        break;
    }
}

} // namespace

std::string render_ops(const ExportOptions& o, const model::ViewState& s, model::SignalData& d) {
    views::Picture picture;
    draw(o, s, d, picture);
    std::ostringstream out;
    picture.write_ops(out);
    return out.str();
}

QImage render_png_image(const ExportOptions& o, const model::ViewState& s, model::SignalData& d) {
    QImage image(views::client_width, views::client_height, QImage::Format_RGB32);
    image.fill(QColor(s.window_colour.r, s.window_colour.g, s.window_colour.b));
    {
        views::PainterSurface surface(image);
        draw(o, s, d, surface);
        surface.finish(); // the last batch of lines is painted only here
    }
    // The title and info panels cover their strips of the canvas.
    const QColor window(s.window_colour.r, s.window_colour.g, s.window_colour.b);
    QPainter panels(&image);
    for (const views::Rect& r : {views::title_panel, views::info_panel})
        panels.fillRect(r.x, r.y, r.width, r.height, window);
    panels.end();
    const views::Rect c = views::canvas;
    return image.copy(c.x, c.y, c.width, c.height);
}

std::string title_caption(const model::ViewState& s, const model::SignalData& d) {
    return views::fkt_text_caption(static_cast<std::uint8_t>(s.fktnr), s.arg_t, d);
}

model::ConvergenceFigures convergence_of(const model::ViewState& s, const model::SignalData& d) {
    return model::convergence_figures(d.a, d.b, model::catalogue_bounds(model::fkt_typ(s.fktnr)));
}

std::string sound_item_bytes(int fktnr) {
    return resources::sound_item(fktnr).toStdString();
}

const char* option_name(Output kind) {
    switch (kind) {
    case Output::png:
        return "--png";
    case Output::ops:
        return "--ops";
    case Output::data:
        return "--data";
    case Output::samples:
        return "--samples";
    case Output::wav:
        return "--wav";
    case Output::convergence:
        return "--convergence";
    case Output::wav_partial:
        return "--wav-partial";
    }
    return "";
}

} // namespace tools
