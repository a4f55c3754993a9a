// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's drawing surface: lines and outlines rasterised into an RGBA image as the
// desktop's raster engine does them, aliased, at a whole-number scale; texts are collected
// for the page, which writes them with the canvas's own text drawing.
#pragma once

#include "views/surface.h"
#include "web/pixel_lines.h"

#include <cstdint>
#include <string>
#include <vector>

namespace web {

// A text as the page writes it: its top-left corner, the pixel size and ascent of the font
// the desktop picks for the surface's font height, and the column it must end before (0:
// none).
struct TextItem {
    int x, y;
    std::string text;
    int pixel_size, ascent;
    model::Colour colour;
    int right_end;
};

class RasterSurface : public views::Surface {
  public:
    RasterSurface(int width, int height, int scale);
    ~RasterSurface() override = default;

    // Draws what is still pending; call before reading the image.
    void finish();

    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    const std::vector<TextItem>& texts() const { return texts_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void repaint(model::Colour window_colour) override;

  protected:
    void draw_line(int x1, int y1, int x2, int y2) override;
    void draw_rectangle(int x1, int y1, int x2, int y2) override;
    void draw_text(int x, int y, std::string_view text) override;
    void draw_text_before(int x, int y, std::string_view text, int right_end) override;

  private:
    struct Segment {
        Point a, b;
    };
    void flush_lines();
    void thin_lines(const std::vector<Segment>& lines);
    void wide_line(const Segment& line);
    void plot(int x, int y, model::Colour c);
    void text(int x, int y, std::string_view text, int right_end);

    int width_, height_, scale_; // width and height in device pixels
    std::vector<std::uint8_t> rgba_;
    std::vector<TextItem> texts_;
    std::vector<Segment> pending_;
    views::Pen pending_pen_;
};

} // namespace web
