// SPDX-License-Identifier: GPL-3.0-or-later
// The even/odd view: the frame of its three rows (titles, symmetry headings, value and
// argument texts, dotted grid, dashed axes) in 18-pixel text, then per row the entry's
// symmetry texts in the surface's own font height and its curves.
#include "views/even_odd_view.h"

#include "model/catalogue.h"
#include "model/constants.h"
#include "model/number_format.h"
#include "views/canvas.h"
#include "views/even_odd_curve.h"
#include "views/even_odd_degree_curves.h"
#include "views/even_odd_lines.h"

#include <array>
#include <string>
#include <string_view>

namespace views {

namespace {

constexpr int x0 = even_odd_x0;
constexpr int first_row_y0 = 146, row_distance = 210; // zero lines 146, 356, 566
constexpr int rows = 3;
constexpr int box_x = x0 + 370; // symmetry heading and texts
constexpr int frame_font_height = 18;

// Colour slot of each row: F(t), g, u. F(-t) in row 0 has slot 7.
constexpr std::array<int, rows> row_slots{6, 8, 9};
constexpr int mirror_slot = 7;

struct ValueText {
    std::string_view text;
    int x;
    int dy; // from the zero line
};

constexpr std::array<ValueText, 5> value_texts{{
    {"0", 69, -7},
    {"0.5", 59, -45},
    {"-0.5", 56, 31},
    {"1", 69, -83},
    {"-1", 67, 69},
}};

// Row 0 of display number 22, whose function lies between -1.5 and +0.5.
constexpr std::array<ValueText, 5> shifted_value_texts{{
    {"-0.5", 54, -7},
    {"0", 61, -45},
    {"-1", 58, 31},
    {"0.5", 54, -83},
    {"-1.5", 54, 69},
}};

struct ArgumentText {
    std::string_view t;
    int t_dx;
    std::string_view x;
    int x_dx;
};

// From -T/2 to T every quarter period, below the row.
constexpr std::array<ArgumentText, 7> argument_texts{{
    {"-T/2", -190, "-PI", -190},
    {"-T/4", -100, "-PI/2", -100},
    {"0", -2, "0", -2},
    {"T/4", 80, "PI/2", 80},
    {"T/2", 170, "PI", 178},
    {"3T/4", 260, "3PI/2", 260},
    {"T", 358, "2PI", 355},
}};

// Per catalogue entry 1..22, the boxes of F, g and u.
constexpr std::array<std::array<SymmetryBox, rows>, model::function_count> symmetries{{
    {{{"UNGERADE", ""}, {"############", ""}, {"UNGERADE", ""}}},
    {{{"UNGERADE  und", "UNGERADE HP- SYMM."},
      {"############", ""},
      {"UNGERADE  und", "UNGERADE HP- SYMM."}}},
    {{{"GERADE  und", "UNGERADE HP- SYMM."},
      {"GERADE  und", "UNGERADE HP- SYMM."},
      {"############", ""}}},
    {{{"UNGERADE HP-SYMM.", ""},
      {"GERADE  und", "UNGERADE HP-SYMM."},
      {"UNGERADE  und", "UNGERADE HP-SYMM."}}},
    {{{"GERADE", ""}, {"GERADE", ""}, {"############", ""}}},
    {{{"GERADE  und", "GERADE HP- SYMM."},
      {"GERADE  und", "GERADE HP- SYMM."},
      {"############", ""}}},
    {{{"UNGERADE  und", "UNGERADE HP- SYMM."},
      {"############", ""},
      {"UNGERADE  und", "UNGERADE HP- SYMM."}}},
    {{{"UNGERADE  und", "UNGERADE HP- SYMM."},
      {"############", ""},
      {"UNGERADE  und", "UNGERADE HP- SYMM."}}},
    {{{"GERADE", ""}, {"GERADE", ""}, {"############", ""}}},
    {{{"GERADE", ""}, {"GERADE", ""}, {"############", ""}}},
    {{{"GERADE", ""}, {"GERADE", ""}, {"############", ""}}},
    {{{"GERADE", ""}, {"GERADE", ""}, {"############", ""}}},
    {{{"GERADE  und", "UNGERADE HP- SYMM."},
      {"GERADE  und", "UNGERADE HP- SYMM."},
      {"############", ""}}},
    {{{"UNGERADE  und", "UNGERADE HP- SYMM."},
      {"############", ""},
      {"UNGERADE  und", "UNGERADE HP- SYMM."}}},
    {{{"GERADE  und", "UMGERADE HP- SYMM."},
      {"GERADE  und", "UMGERADE HP- SYMM."},
      {"############", ""}}},
    {{{"KEINE", ""}, {"GERADE", ""}, {"UNGERADE", ""}}},
    {{{"KEINE", ""}, {"GERADE", ""}, {"UNGERADE", ""}}},
    {{{"KEINE", ""}, {"GERADE und", "GERADE HP-SYMM."}, {"UNGERADE und", "UNGERADE HP-SYMM."}}},
    {{{"UNGERADE HP-SYMM.", ""},
      {"GERADE  und", "UNGERADE HP-SYMM."},
      {"UNGERADE  und", "UNGERADE HP-SYMM."}}},
    {{{"KEINE", ""}, {"GERADE", ""}, {"UNGERADE", ""}}},
    {{{"UNGERADE HP-SYMM.", ""},
      {"GERADE und", "UNGERADE HP-SYMM."},
      {"UNGERADE und", "UNGERADE HP-SYMM."}}},
    {{{"############", ""}, {"GERADE", ""}, {"UNGERADE", ""}}},
}};

// Value texts of a row whose upper grid line stands for top instead of 1: at the rows of the
// table's texts, each ending where the grid begins.
struct ScaledValueText {
    std::string text;
    int dy;
};
constexpr int value_text_end = x0 - 183;                  // the grid's left end
constexpr std::array<int, 5> grid_steps{0, 1, -1, 2, -2}; // the table's texts, top = 2 steps

std::array<ScaledValueText, 5> scaled_value_texts(long double top) {
    std::array<ScaledValueText, 5> out;
    for (std::size_t k = 0; k < out.size(); ++k) {
        std::string text = model::fixed(grid_steps[k] * top / 2, 0, 2);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
        out[k] = {text == "-0" ? "0" : text, value_texts[k].dy};
    }
    return out;
}

int row_y0(int r) {
    return first_row_y0 + row_distance * r;
}

// "F5 ( t )" in row 0; "F5 g ( t ) = [ F5 ( t ) + F5 ( - t ) ] / 2" and its odd
// counterpart in rows 1 and 2.
std::string title(int r, std::string_view label, std::string_view a) {
    const std::string f(label);
    const std::string arg = " ( " + std::string(a) + " )";
    if (r == 0) return f + arg;
    const std::string part = r == 1 ? " g" : " u", op = r == 1 ? " + " : " - ";
    return f + part + arg + " = [ " + f + arg + op + f + " ( - " + std::string(a) + " ) ] / 2";
}

// The value texts at the left of row r: the table's, or those of display number 22 in row 0
// (shifted), or those of a row whose upper grid line is top.
void draw_value_texts(Surface& g, int r, bool shifted, long double top) {
    const int y0 = row_y0(r);
    if (top != 1) {
        for (const ScaledValueText& v : scaled_value_texts(top))
            g.text_out_before(value_text_end, y0 + v.dy, v.text, value_text_end);
        return;
    }
    for (const ValueText& v : r == 0 && shifted ? shifted_value_texts : value_texts)
        g.text_out(v.x, y0 + v.dy, v.text);
}

void draw_frame_row(Surface& g, int r, std::string_view label, bool shifted, long double top,
                    const model::ViewState& s) {
    const int y0 = row_y0(r);
    const std::string_view a = s.arg_t ? "t" : "X";
    const Colour c = s.farbe[row_slots[r]];

    g.set_font_colour(c);
    g.text_out(x0 + 20, y0 - 94, title(r, label, a));
    g.text_out_before(box_x, y0 - 56, "SYMMETRIE(N):", canvas.width);
    g.set_pen_style(PenStyle::solid);
    g.set_pen_colour(c);
    g.set_pen_width(1);
    g.line(box_x, y0 - 38, box_x + 100, y0 - 38);
    if (r == 0) {
        g.set_font_colour(s.farbe[mirror_slot]);
        g.text_out(x0 - 60, y0 - 94, std::string(label) + " ( - " + std::string(a) + " )");
    }

    g.set_pen_style(PenStyle::dot);
    g.set_pen_colour(s.vg_farbe);
    g.set_pen_width(1);
    g.set_font_colour(s.vg_farbe);
    draw_value_texts(g, r, shifted, top);

    for (int j = -2; j <= 2; ++j) g.line(x0 - 183, y0 + 38 * j, x0 + 360, y0 + 38 * j);
    for (int j = -4; j <= 8; ++j) g.line(x0 + 45 * j, y0 + 81, x0 + 45 * j, y0 - 76);

    g.set_pen_style(PenStyle::dash);
    g.line(x0, y0 + 79, x0, y0 - 81);
    g.line(x0 - 180, y0, x0 + 365, y0);
    g.set_pen_style(PenStyle::dot);

    for (const ArgumentText& t : argument_texts) {
        if (s.arg_t)
            g.text_out(x0 + t.t_dx, y0 + 84, t.t);
        else
            g.text_out(x0 + t.x_dx, y0 + 84, t.x);
    }
}

void write_symmetry(Surface& g, const SymmetryBox& box, Colour c, int y0) {
    g.set_font_colour(c);
    g.text_out_before(box_x, y0 - 16, box.line1, canvas.width);
    if (!box.line2.empty()) g.text_out_before(box_x, y0 + 24, box.line2, canvas.width);
    g.set_font_colour(model::colours::black);
}

// Symmetry texts and curves, row by row: F(t) and then F(-t) over it in row 0, g in row 1,
// u in row 2.
void draw_rows(Surface& g, const std::array<SymmetryBox, rows>& boxes,
               const EvenOddCurveDrawer& curve, const model::ViewState& s) {
    constexpr std::array<Curve, rows> row_curves{Curve::f, Curve::g, Curve::u};
    for (int r = 0; r < rows; ++r) {
        const int y0 = row_y0(r);
        const Colour c = s.farbe[row_slots[r]];
        g.set_pen_colour(c);
        write_symmetry(g, boxes[r], c, y0);
        curve(row_curves[r], y0, g);
        if (r == 0) {
            g.set_pen_colour(s.farbe[mirror_slot]);
            curve(Curve::f_minus, y0, g);
        }
    }
}

void draw_view(std::string_view label, bool shifted, long double top,
               const std::array<SymmetryBox, rows>& boxes, const EvenOddCurveDrawer& curve,
               const model::ViewState& s, Surface& g) {
    g.repaint(s.window_colour);
    g.set_font_colour(s.vg_farbe);
    g.set_pen_style(PenStyle::dot);
    g.set_pen_width(1);
    g.set_pen_colour(s.vg_farbe);
    const int font_height = g.font_height();
    g.set_font_height(frame_font_height);

    for (int r = 0; r < rows; ++r) draw_frame_row(g, r, label, shifted, top, s);

    g.set_font_height(font_height);
    g.set_pen_style(PenStyle::solid);
    g.set_pen_width(2);
    draw_rows(g, boxes, curve, s);
    g.set_pen_colour(model::colours::black);
}

} // namespace

void zeichne_ger_unger(const model::ViewState& s, Surface& g) {
    const model::EntryNumber e = model::fkt_typ(s.fktnr);
    const bool sampled = model::catalogue_entry(e).shape.kind == model::ShapeKind::sampled;
    const DegreeTable fwert = sampled ? fill_fwert(e) : DegreeTable{};
    const auto curve = [&](Curve c, int y0, Surface& surface) {
        if (sampled)
            draw_degree_curve(e, c, fwert, y0, surface);
        else
            draw_line_curve(e, c, y0, surface);
    };
    std::string label = "F";
    draw_view(label.append(std::to_string(s.fktnr)), s.fktnr == 22, 1, symmetries[e - 1], curve, s,
              g);
}

void zeichne_ger_unger(std::string_view label, const std::array<SymmetryBox, 3>& boxes,
                       const EvenOddCurveDrawer& curve, long double top, const model::ViewState& s,
                       Surface& g) {
    draw_view(label, false, top, boxes, curve, s, g);
}

} // namespace views
