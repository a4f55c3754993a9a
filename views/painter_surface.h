// A surface that paints with QPainter into a QImage of the client area. Drawing is clipped
// to the canvas left of the control panel; what falls under the title and info panels is
// hidden by them. Aliased, as the pictures are pixel pictures.
#pragma once

#include "views/surface.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

namespace views {

class PainterSurface : public Surface {
  public:
    // Draws into image, the client area.
    explicit PainterSurface(QImage& image);
    // Paints what is still waiting.
    ~PainterSurface() override;

    // Ends painting so that the image can be shown or saved; the next operation resumes.
    void finish();

    void repaint(Colour window_colour) override;

    // The font of a surface font height (positive: cell height, negative: character height).
    static QFont font_for_height(int height);

  protected:
    void draw_line(int x1, int y1, int x2, int y2) override;
    void draw_rectangle(int x1, int y1, int x2, int y2) override;
    void draw_text(int x, int y, std::string_view text) override;

  private:
    QPainter& painter();
    // Segments wait in a batch until the pen changes or anything else is drawn; each is
    // still stroked on its own, exactly as single lines are.
    void flush_lines();
    void draw_chains();
    void draw_thin_lines_scaled(qreal ratio);

    QImage& image_;
    std::unique_ptr<QPainter> painter_;
    int font_height_in_use_ = 0;
    std::vector<QLine> pending_;
    std::vector<QPoint> chain_;
    Pen pending_pen_;
};

} // namespace views
