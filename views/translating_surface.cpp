// SPDX-License-Identifier: GPL-3.0-or-later
// The surface that writes the views' texts in English.
#include "views/translating_surface.h"

#include "model/english_texts.h"

namespace views {

namespace {

// Copies pen style, width and colour, then font colour and height, from one surface to the other.
// The constructor uses it to take the attributes of the surface behind, and hand_on_attributes
// uses it to give them back.
void copy_attributes(const Surface& from, Surface& to) {
    to.set_pen_style(from.pen().style);
    to.set_pen_width(from.pen().width);
    to.set_pen_colour(from.pen().colour);
    to.set_font_colour(from.font_colour());
    to.set_font_height(from.font_height());
}

} // namespace

// Starting with the attributes of the surface behind means a view that reads the pen or font
// before setting them sees what the surface behind had.
TranslatingSurface::TranslatingSurface(Surface& behind) : behind_(behind) {
    copy_attributes(behind_, *this);
}

// Handing the attributes back leaves the surface behind with the last ones set through this
// surface.
TranslatingSurface::~TranslatingSurface() {
    hand_on_attributes();
}

void TranslatingSurface::hand_on_attributes() {
    copy_attributes(*this, behind_);
}

// Views set pen and font on this surface, not on the one behind. So every drawing call hands them
// on first, or the surface behind would draw with stale ones.
void TranslatingSurface::repaint(Colour window_colour) {
    hand_on_attributes();
    behind_.repaint(window_colour);
}

void TranslatingSurface::draw_line(int x1, int y1, int x2, int y2) {
    hand_on_attributes();
    behind_.line(x1, y1, x2, y2);
}

void TranslatingSurface::draw_rectangle(int x1, int y1, int x2, int y2) {
    hand_on_attributes();
    behind_.rectangle(x1, y1, x2, y2);
}

void TranslatingSurface::draw_text(int x, int y, std::string_view text) {
    hand_on_attributes();
    // The view's German text is looked up in English before the surface behind writes it.
    behind_.text_out(x, y, model::in_language(model::Language::english, text));
}

void TranslatingSurface::draw_text_before(int x, int y, std::string_view text, int right_end) {
    hand_on_attributes();
    behind_.text_out_before(x, y, model::in_language(model::Language::english, text), right_end);
}

} // namespace views
