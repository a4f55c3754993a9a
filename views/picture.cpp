// SPDX-License-Identifier: GPL-3.0-or-later
// The display list and its one-line-per-operation text form.
#include "views/picture.h"

#include <cstdio>

namespace views {

namespace {

// Writes a colour as "#rrggbb" in lower-case hex, for example r 255, g 0, b 16 as "#ff0010". The
// seven characters plus the closing null fill the 8-byte buffer.
std::string hex(Colour c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

// The return after the switch gives "solid" for a value outside the three named styles.
const char* style_name(PenStyle s) {
    switch (s) {
    case PenStyle::solid:
        return "solid";
    case PenStyle::dash:
        return "dash";
    case PenStyle::dot:
        return "dot";
    }
    return "solid";
}

// Puts a backslash before each quote and backslash so that a reader of the line can find the
// closing quote. For example, a"b becomes "a\"b".
std::string quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + '"';
}

std::string shape(const char* name, const Op& op) {
    return std::string(name) + ' ' + std::to_string(op.x1) + ' ' + std::to_string(op.y1) + ' ' +
           std::to_string(op.x2) + ' ' + std::to_string(op.y2) + ' ' + style_name(op.pen.style) +
           ' ' + std::to_string(op.pen.width) + ' ' + hex(op.pen.colour);
}

} // namespace

std::string Op::to_string() const {
    switch (kind) {
    case Kind::clear:
        return "clear " + hex(colour);
    case Kind::line:
        return shape("line", *this);
    case Kind::rect:
        return shape("rect", *this);
    case Kind::text:
        return "text " + std::to_string(x1) + ' ' + std::to_string(y1) + ' ' + hex(colour) + ' ' +
               std::to_string(font_height) + ' ' + quoted(text);
    }
    return {};
}

void Picture::repaint(Colour window_colour) {
    Op op{Op::Kind::clear};
    op.colour = window_colour;
    ops_.push_back(op);
}

void Picture::draw_line(int x1, int y1, int x2, int y2) {
    ops_.push_back(shape_op(Op::Kind::line, x1, y1, x2, y2));
}

void Picture::draw_rectangle(int x1, int y1, int x2, int y2) {
    ops_.push_back(shape_op(Op::Kind::rect, x1, y1, x2, y2));
}

// Records the font colour and height in force at the call, not the pen.
void Picture::draw_text(int x, int y, std::string_view text) {
    Op op{Op::Kind::text, x, y};
    op.colour = font_colour();
    op.font_height = font_height();
    op.text = text;
    ops_.push_back(op);
}

// Copies the pen at the time of the call, so later pen changes leave recorded operations as they
// were.
Op Picture::shape_op(Op::Kind kind, int x1, int y1, int x2, int y2) const {
    Op op{kind, x1, y1, x2, y2};
    op.pen = pen();
    return op;
}

void Picture::write_ops(std::ostream& out) const {
    for (const Op& op : ops_) out << op.to_string() << '\n';
}

} // namespace views
