// One dispatch from the chosen view to its drawing routine.
#include "tools/view_rendering.h"

#include "painter/painter_surface.h"
#include "resources/sound_item.h"
#include "views/canvas.h"
#include "views/function_view.h"
#include "views/picture.h"
#include "views/scene.h"

#include <sstream>

namespace tools {

namespace {

views::ViewKind view_kind(View v) {
    switch (v) {
    case View::function:
        return views::ViewKind::function;
    case View::spectrum:
        return views::ViewKind::spectrum;
    case View::evenodd:
        return views::ViewKind::even_odd;
    }
    return views::ViewKind::function;
}

void draw(const ExportOptions& o, const model::ViewState& s, const model::SignalData& d,
          views::Surface& surface) {
    views::draw(views::scene_of(view_kind(o.view), s, d), surface);
}

} // namespace

std::string render_ops(const ExportOptions& o, const model::ViewState& s,
                       const model::SignalData& d) {
    views::Picture picture;
    draw(o, s, d, picture);
    std::ostringstream out;
    picture.write_ops(out);
    return out.str();
}

QImage render_png_image(const ExportOptions& o, const model::ViewState& s,
                        const model::SignalData& d) {
    QImage image(views::client_width, views::client_height, QImage::Format_RGB32);
    image.fill(QColor(s.window_colour.r, s.window_colour.g, s.window_colour.b));
    {
        painter::PainterSurface surface(image);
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
    return views::fkt_text_caption(s, d);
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
    }
    return "";
}

} // namespace tools
