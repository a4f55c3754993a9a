// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface the views draw through: the few operations they use, with pen and
// font attributes that persist from one drawing to the next. Implementations draw the
// primitives; this base keeps the attributes and the current point.
#pragma once

#include "model/colour.h"

#include <string>
#include <string_view>

namespace views {

using model::Colour;

enum class PenStyle { solid, dash, dot };

struct Pen {
    PenStyle style = PenStyle::solid;
    int width = 1;
    Colour colour = model::colours::black;
};

// The window's 8-point user-interface font at 96 dpi: 11 pixels character height.
inline constexpr int default_font_height = -11;

class Surface {
  public:
    virtual ~Surface() = default;

    // Erases the whole client area to the window colour.
    virtual void repaint(Colour window_colour) = 0;

    void move_to(int x, int y) {
        x_ = x;
        y_ = y;
    }
    void line_to(int x, int y) {
        draw_line(x_, y_, x, y);
        move_to(x, y);
    }
    // A move to P and a line to Q.
    void line(int x1, int y1, int x2, int y2) {
        move_to(x1, y1);
        line_to(x2, y2);
    }
    // Text (UTF-8) with its top-left corner at (x, y), no background.
    void text_out(int x, int y, std::string_view text) { draw_text(x, y, text); }
    // As text_out, but a text that would reach column right_end or beyond is moved left so
    // that it ends just before it and is seen whole.
    void text_out_before(int x, int y, std::string_view text, int right_end) {
        draw_text_before(x, y, text, right_end);
    }
    // Outline only.
    void rectangle(int x1, int y1, int x2, int y2) { draw_rectangle(x1, y1, x2, y2); }

    void set_pen_style(PenStyle style) { pen_.style = style; }
    void set_pen_width(int width) { pen_.width = width; }
    void set_pen_colour(Colour colour) { pen_.colour = colour; }
    void set_font_colour(Colour colour) { font_colour_ = colour; }
    // Positive: height of the character cell; negative: character height. Pixels.
    void set_font_height(int height) { font_height_ = height; }

    const Pen& pen() const { return pen_; }
    Colour font_colour() const { return font_colour_; }
    int font_height() const { return font_height_; }

  protected:
    virtual void draw_line(int x1, int y1, int x2, int y2) = 0;
    virtual void draw_rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void draw_text(int x, int y, std::string_view text) = 0;
    // Where glyphs end is known only where they are painted; elsewhere the text stays at x.
    virtual void draw_text_before(int x, int y, std::string_view text, int /*right_end*/) {
        draw_text(x, y, text);
    }

  private:
    Pen pen_;
    Colour font_colour_ = model::colours::black;
    int font_height_ = default_font_height;
    int x_ = 0, y_ = 0;
};

} // namespace views
