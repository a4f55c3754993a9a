// SPDX-License-Identifier: GPL-3.0-or-later
// One dispatch from the chosen view to its drawing routine, and the picture painted on a
// paint device with the title and info panels covered or shown.
#include "tools/view_rendering.h"

#include "painter/painter_surface.h"
#include "painter/text_panels.h"
#include "resources/own_sound_item.h"
#include "resources/sound_item.h"
#include "views/canvas.h"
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
    case View::convergence:
        return views::ViewKind::convergence;
    case View::system:
        return views::ViewKind::system;
    }
    return views::ViewKind::function;
}

void draw(const ExportOptions& o, const model::ViewState& s, const model::SignalData& d,
          views::Surface& surface) {
    views::Scene scene = views::scene_of(view_kind(o.view), s, d, o.own.get());
    scene.system = o.system;
    views::draw(scene, surface);
}

// The painter surface, and the panels over the top and bottom strips of the canvas.
class FigureSurface : public painter::PainterSurface {
  public:
    using PainterSurface::PainterSurface;

    // The strips in the window colour, as the pictures show them without the panels.
    void cover_panels(model::Colour window_colour) {
        QPainter& p = unclipped_painter();
        const QColor window(window_colour.r, window_colour.g, window_colour.b);
        for (const views::Rect& r : {views::title_panel, views::info_panel})
            p.fillRect(r.x, r.y, r.width, r.height, window);
        finish();
    }

    // The panels with the title line and the info line, as the window shows them.
    void show_panels(const std::string& title) {
        QPainter& p = unclipped_painter();
        painter::paint_text_panel(p, painter::title_text_panel, title);
        painter::paint_text_panel(p, painter::info_text_panel, painter::info_line);
        finish();
    }

  private:
    QPainter& unclipped_painter() {
        flush_lines();
        painter().setClipping(false);
        return painter();
    }
};

} // namespace

std::string render_ops(const ExportOptions& o, const model::ViewState& s,
                       const model::SignalData& d) {
    views::Picture picture;
    draw(o, s, d, picture);
    std::ostringstream out;
    picture.write_ops(out);
    return out.str();
}

void paint_figure(QPaintDevice& device, const ExportOptions& o, const model::ViewState& s,
                  const model::SignalData& d) {
    FigureSurface surface(device);
    draw(o, s, d, surface);
    if (o.panels)
        surface.show_panels(title_caption(s, d, o.own.get()));
    else
        surface.cover_panels(s.window_colour);
}

QImage render_png_image(const ExportOptions& o, const model::ViewState& s,
                        const model::SignalData& d) {
    // The canvas alone: what lies right of it is clipped away anyway.
    static_assert(views::canvas.x == 0 && views::canvas.y == 0);
    const int k = o.scale;
    QImage image(k * views::canvas.width, k * views::canvas.height, QImage::Format_RGB32);
    image.setDevicePixelRatio(k);
    image.fill(QColor(s.window_colour.r, s.window_colour.g, s.window_colour.b));
    paint_figure(image, o, s, d);
    // Printed at the size of the 96-dpi picture.
    image.setDotsPerMeterX(k * image.dotsPerMeterX());
    image.setDotsPerMeterY(k * image.dotsPerMeterY());
    return image;
}

std::string title_caption(const model::ViewState& s, const model::SignalData& d,
                          const model::OwnFunction* own) {
    return views::title_caption(views::scene_of(views::ViewKind::function, s, d, own));
}

std::string sound_item_bytes(int fktnr) {
    return resources::sound_item(fktnr).toStdString();
}

std::string own_sound_bytes(const model::OwnFunction& f) {
    return resources::own_sound_item(f).toStdString();
}

} // namespace tools
