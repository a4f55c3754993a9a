// SPDX-License-Identifier: GPL-3.0-or-later
// The function view: frame, value scale, argument axis, texts, the ideal curve of F, the
// single harmonics and the partial sum, in that drawing order. Where each text and mark
// stands is the data at the top; the curve of F follows the catalogue's shape of the entry.
#include "views/function_view.h"

#include "model/catalogue.h"
#include "model/constants.h"
#include "model/long_double_format.h"
#include "model/number_format.h"
#include "views/pixel.h"
#include "views/scaled_rounding.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

namespace views {

using model::grid_size;

namespace {

constexpr int box_left = 82, box_right = 710, box_top = 46, box_bottom = 617;
constexpr int box_width = box_right - box_left;  // 628
constexpr int box_height = box_bottom - box_top; // 571
constexpr int max_corner_column = 30000;
// Texts end before this column, one clear of the frame's right side (columns 747 to 749).
constexpr int text_right_end = 746;

// Colour slots of the scheme (farbe[1..9]) this view draws with.
constexpr int partial_sum_slot = 1, f_slot = 2, harmonics_slot = 3;

// Where the view writes and draws, in the order it does.
struct Place {
    int x, y;
};
constexpr Place frame_top_left{2, 36}, frame_bottom_right{750, 677};
constexpr Place name_text{17, 231};   // "F1 ( t )"
constexpr Place upper_value{7, 40};   // ymax, unless it is a scale mark's value
constexpr Place lower_value{7, 611};  // ymin, likewise
constexpr int axis_line_bottom = 622; // the vertical lines at both ends of the box
constexpr Place partial_sum_text{382, 644};
constexpr Place harmonics_text{382, 659};

// The marks of the value scale, top to bottom: a line from mark_left to line_end at the
// value's row, its text at mark_text_x six rows above it.
enum class Shown { on_window, always, not_below_box };
struct ScaleMark {
    int value;
    std::string_view text;
    Shown shown;
    int line_end;
};
constexpr int mark_left = 77, mark_text_x = 67, mark_text_dy = -6;
constexpr std::array<ScaleMark, 5> scale_marks{{
    {2, " 2", Shown::on_window, box_left},
    {1, " 1", Shown::on_window, box_left},
    {0, " 0", Shown::always, box_right},
    {-1, "-1", Shown::not_below_box, box_left},
    {-2, "-2", Shown::not_below_box, box_left},
}};

// A text of the argument axis: its place and words with argument t and with argument X.
struct AxisText {
    int x_t, x_x, y;
    std::string_view t, x;
};
constexpr AxisText zero_text{62, 62, 627, "t = 0.00", "X = 0.00"};
constexpr AxisText end_text{675, 670, 627, "t max = T ", "X max = 2*PI "};
constexpr AxisText arrow_text{396, 396, 627, "----> t", "----> X"};
// Follows " INTERVALL EINER PERIODE VON  F1 ( t )"; ends before the partial-sum text.
constexpr AxisText interval_text{box_left, box_left, 644, " :  0 <= t < T ", " :  0 <= X < 2*PI"};

// Pixel mappings of the plot box.
class Mapping {
  public:
    Mapping(const model::ViewState& s, long double ymin, long double ymax)
        : ymin_(ymin), ymax_(ymax), xmax_rad_(s.xmax_rad), quick_y_(ymin, ymax, box_height) {}

    int y(long double v) const {
        if constexpr (model::slow_long_double)
            if (const std::optional<int> above = quick_y_(v)) return box_bottom - *above;
        return pixel(box_bottom - round_half_even((v - ymin_) / (ymax_ - ymin_) * box_height));
    }
    static int xs(int i) {
        static const std::array<int, grid_size> columns = [] {
            std::array<int, grid_size> c{};
            for (int k = 0; k < grid_size; ++k)
                c[k] = box_left + rnd(static_cast<long double>(k) / 710 * box_width);
            return c;
        }();
        return columns.at(i);
    }
    int xc(long double p) const {
        const long double x = box_left + p / xmax_rad_ * box_width;
        return x > max_corner_column ? max_corner_column : rnd(x);
    }

  private:
    long double ymin_, ymax_, xmax_rad_;
    ScaledRounding quick_y_; // where long double is slow: the rows of most samples
};

std::string argument_suffix(bool arg_t) {
    return arg_t ? " ( t )" : " ( X )";
}

void write(Surface& g, const AxisText& a, bool arg_t) {
    g.text_out(arg_t ? a.x_t : a.x_x, a.y, arg_t ? a.t : a.x);
}

bool shown(const ScaleMark& m, int y) {
    switch (m.shown) {
    case Shown::on_window:
        return y >= 0;
    case Shown::always:
        return true;
    case Shown::not_below_box:
        return y <= box_bottom;
    }
    return false;
}

void value_scale(Surface& g, const Mapping& map, long double ymin, long double ymax) {
    for (const ScaleMark& m : scale_marks) {
        const int y = map.y(m.value);
        if (!shown(m, y)) continue;
        g.line(mark_left, y, m.line_end, y);
        g.text_out(mark_text_x, add(y, mark_text_dy), m.text);
    }
    if (ymax != 2 && ymax != 1 && ymax != 0)
        g.text_out(upper_value.x, upper_value.y, model::fixed(ymax, 8, 5));
    g.line(mark_left, box_top, box_right, box_top);
    if (ymin != -2 && ymin != -1 && ymin != 0)
        g.text_out(lower_value.x, lower_value.y, model::fixed(ymin, 8, 5));
    g.line(mark_left, box_bottom, box_right, box_bottom);
}

void argument_axis(Surface& g, std::string_view label, const model::ViewState& s) {
    write(g, zero_text, s.arg_t);
    g.line(box_left, axis_line_bottom, box_left, box_top);
    std::string end(s.arg_t ? end_text.t : end_text.x);
    if (s.xmax != 1) end += "/ " + std::to_string(rnd64(1 / s.xmax));
    g.text_out_before(s.arg_t ? end_text.x_t : end_text.x_x, end_text.y, end, text_right_end);
    g.line(box_right, axis_line_bottom, box_right, box_top);
    write(g, arrow_text, s.arg_t);
    g.text_out_before(s.arg_t ? interval_text.x_t : interval_text.x_x, interval_text.y,
                      " INTERVALL EINER PERIODE VON  " + std::string(label) +
                          argument_suffix(s.arg_t) +
                          std::string(s.arg_t ? interval_text.t : interval_text.x),
                      partial_sum_text.x);
}

void corner_polyline(Surface& g, const Mapping& map, std::span<const model::RadianCorner> corners) {
    g.move_to(map.xc(corners[0].t), map.y(corners[0].y));
    for (const model::RadianCorner& c : corners.subspan(1)) g.line_to(map.xc(c.t), map.y(c.y));
}

// Samples F of entry e on the grid, as the sampling loop of the preparation walks it.
void sampled_curve(Surface& g, const Mapping& map, int e, const model::ViewState& s) {
    long double x_arg = -s.dx;
    for (int i = 0; i < grid_size; ++i) {
        x_arg += s.dx;
        const int x = Mapping::xs(i), y = map.y(model::function_value(e, x_arg));
        if (i == 0)
            g.move_to(x, y);
        else
            g.line_to(x, y);
    }
}

// The catalogue's shape: the corner points of a straight-line entry; the samples of a
// sampled one, with its fixed segments before and after them.
void curve_of_f(Surface& g, const Mapping& map, model::EntryNumber e, const model::ViewState& s) {
    const model::EntryShape& shape = model::catalogue_entry(e).shape;
    if (shape.kind == model::ShapeKind::straight_line)
        return corner_polyline(g, map, shape.corners);
    if (!shape.corners.empty()) corner_polyline(g, map, shape.corners);
    sampled_curve(g, map, e, s);
    for (const model::RadianCorner& c : shape.closing) g.line_to(map.xc(c.t), map.y(c.y));
}

void sample_polyline(Surface& g, const Mapping& map, const model::GridValues& values) {
    g.move_to(Mapping::xs(0), map.y(values[0]));
    for (int i = 1; i < grid_size; ++i) g.line_to(Mapping::xs(i), map.y(values[i]));
}

// "F9": the function's name in the texts.
std::string label_of(int nr) {
    std::string label = "F";
    return label.append(std::to_string(nr));
}

// Everything but the ideal curve, which draw_curve adds in its place in the drawing order.
template <typename DrawCurve>
std::string draw_view(std::string_view label, const model::ViewState& s, const model::SignalData& d,
                      Surface& g, DrawCurve draw_curve) {
    g.repaint(s.window_colour);
    g.set_pen_style(PenStyle::solid);
    g.set_pen_colour(model::colours::grey);
    g.set_pen_width(3);
    g.rectangle(frame_top_left.x, frame_top_left.y, frame_bottom_right.x, frame_bottom_right.y);

    g.set_font_colour(s.vg_farbe);
    g.text_out(name_text.x, name_text.y, std::string(label) + argument_suffix(s.arg_t));

    g.set_pen_style(PenStyle::dot);
    g.set_pen_width(1);
    g.set_pen_colour(s.vg_farbe);

    // A degenerate range is drawn as -1..1.
    const bool flat = std::fabs(d.ymax - d.ymin) < 1E-10L;
    const long double ymin = flat ? -1 : d.ymin, ymax = flat ? 1 : d.ymax;
    const Mapping map(s, ymin, ymax);
    value_scale(g, map, ymin, ymax);

    g.set_font_colour(s.vg_farbe);
    argument_axis(g, label, s);

    const std::string n = std::to_string(s.summind);
    g.set_font_colour(s.farbe[partial_sum_slot]);
    g.text_out(partial_sum_text.x, partial_sum_text.y,
               " DARGESTELLT IST DIE PARTIALSUMME ÜBER   " + n + "   SUMMAND(EN)");
    g.set_font_colour(s.farbe[harmonics_slot]);
    if (s.einzel)
        g.text_out(harmonics_text.x, harmonics_text.y,
                   " DARGESTELLT SIND SINUS- UND COSINUS- ANTEILE   0 <= n <= " + n);

    g.set_pen_colour(s.farbe[f_slot]);
    g.set_pen_width(2);
    std::string caption = fkt_text_caption(label, s, d);

    draw_curve(map);

    if (s.einzel) {
        g.set_pen_style(PenStyle::solid);
        g.set_pen_width(1);
        g.set_pen_colour(s.farbe[harmonics_slot]);
        g.set_font_colour(s.farbe[harmonics_slot]);
        for (int m = 0; m <= std::min(s.summind, model::max_summind); ++m)
            sample_polyline(g, map, d.harm.at(m));
    }

    g.set_pen_width(2);
    g.set_pen_colour(s.farbe[partial_sum_slot]);
    sample_polyline(g, map, d.psumme);
    return caption;
}

} // namespace

std::string fkt_text_caption(std::string_view label, const model::ViewState& s,
                             const model::SignalData& d) {
    return "                " + std::string(label) + argument_suffix(s.arg_t) + " : " + d.fkt_name +
           " ,   " + d.k_text + " ,    " + d.eff_text;
}

std::string fkt_text_caption(const model::ViewState& s, const model::SignalData& d) {
    return fkt_text_caption(label_of(s.fktnr), s, d);
}

std::string zeichne_fkt(const model::ViewState& s, const model::SignalData& d, Surface& g) {
    const model::EntryNumber e = model::fkt_typ(s.fktnr);
    return draw_view(label_of(s.fktnr), s, d, g,
                     [&](const Mapping& map) { curve_of_f(g, map, e, s); });
}

std::string zeichne_fkt(std::string_view label, std::span<const model::RadianCorner> curve,
                        const model::ViewState& s, const model::SignalData& d, Surface& g) {
    return draw_view(label, s, d, g, [&](const Mapping& map) { corner_polyline(g, map, curve); });
}

} // namespace views
