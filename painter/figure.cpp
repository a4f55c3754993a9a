// SPDX-License-Identifier: GPL-3.0-or-later
// The view drawn on a painter surface, then the panels over the top and bottom strips.
#include "painter/figure.h"

#include "model/english_texts.h"
#include "painter/painter_surface.h"
#include "painter/text_panels.h"
#include "views/canvas.h"
#include "views/info_line.h"

namespace painter {

namespace {

// The painter surface, and the panels over the top and bottom strips of the canvas.
class FigureSurface : public PainterSurface {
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
    void show_panels(const std::string& title, model::Language language) {
        QPainter& p = unclipped_painter();
        paint_text_panel(p, title_text_panel, title);
        paint_text_panel(p, info_text_panel, model::in_language(language, views::info_line));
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

void paint_figure(QPaintDevice& device, const Figure& figure) {
    FigureSurface surface(device);
    figure.view(surface);
    if (figure.panels)
        surface.show_panels(figure.title, figure.language);
    else
        surface.cover_panels(figure.window_colour);
}

QImage figure_image(const Figure& figure, int scale) {
    // The canvas alone: what lies right of it is clipped away anyway.
    static_assert(views::canvas.x == 0 && views::canvas.y == 0);
    QImage image(scale * views::canvas.width, scale * views::canvas.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(scale);
    const model::Colour window = figure.window_colour;
    image.fill(QColor(window.r, window.g, window.b));
    paint_figure(image, figure);
    image.setDotsPerMeterX(scale * image.dotsPerMeterX());
    image.setDotsPerMeterY(scale * image.dotsPerMeterY());
    return image;
}

} // namespace painter
