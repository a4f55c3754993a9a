// SPDX-License-Identifier: GPL-3.0-or-later
// A surface that paints with QPainter on a paint device in client-area coordinates: a
// QImage of the client area, or a vector device (SVG, PDF) of the canvas. Drawing is
// clipped to the canvas left of the control panel; what falls under the title and info
// panels is hidden by them. Aliased, as the pictures are pixel pictures.
#pragma once

#include "painter/thin_line_copies.h"
#include "views/surface.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

namespace painter {

class PainterSurface : public views::Surface {
  public:
    // Draws on device; an image with a device pixel ratio K is drawn at K pixels per pixel.
    explicit PainterSurface(QPaintDevice& device);
    // Paints what is still waiting.
    ~PainterSurface() override;

    // Ends painting so that the image can be shown or saved; the next operation resumes.
    void finish();

    void repaint(views::Colour window_colour) override;

    // The font of a surface font height (positive: cell height, negative: character height).
    static QFont font_for_height(int height);

  protected:
    void draw_line(int x1, int y1, int x2, int y2) override;
    void draw_rectangle(int x1, int y1, int x2, int y2) override;
    void draw_text(int x, int y, std::string_view text) override;
    void draw_text_before(int x, int y, std::string_view text, int right_end) override;

    // The painter, begun on first use; derived surfaces paint what the views do not with it.
    QPainter& painter();
    void use_font();
    // Segments wait in a batch until the pen changes or anything else is drawn; each is
    // still stroked on its own, exactly as single lines are.
    void flush_lines();

  private:
    void draw_chains(QPainter& p);
    void draw_dots();
    void draw_thin_lines_scaled(qreal ratio);

    QPaintDevice& device_;
    std::unique_ptr<QPainter> painter_;
    int font_height_in_use_ = 0;
    std::vector<QLine> pending_;
    std::vector<QPoint> chain_;
    views::Pen pending_pen_;
    ThinLineCopies copies_;
};

} // namespace painter
