// SPDX-License-Identifier: GPL-3.0-or-later
// The function view: frame, value scale, argument axis, texts, the ideal curve of F, the
// single harmonics and the partial sum, in that drawing order.
#include "views/function_view.h"

#include "model/catalogue.h"
#include "model/constants.h"
#include "model/number_format.h"
#include "views/pixel.h"

#include <array>
#include <cmath>

namespace views {

using model::pi;
using model::proben;

namespace {

constexpr int box_left = 82, box_right = 710, box_top = 46, box_bottom = 617;
constexpr int box_width = box_right - box_left;  // 628
constexpr int box_height = box_bottom - box_top; // 571
constexpr int max_corner_column = 30000;
// Texts end before this column, one clear of the frame's right side (columns 747 to 749).
constexpr int text_right_end = 746;

using Point = IdealCorner;

// Corner points of the straight-line entries over one whole period.
struct CornerCurve {
    int entry;
    int count;
    std::array<Point, 10> points;
};

constexpr long double r = model::trapez_rampe;

constexpr std::array<CornerCurve, 14> corner_curves{{
    {1, 4, {{{0, 0}, {pi, 1}, {pi, -1}, {2 * pi, 0}}}},
    {2, 6, {{{0, -1}, {0, 1}, {pi, 1}, {pi, -1}, {2 * pi, -1}, {2 * pi, 1}}}},
    {3, 6, {{{0, 1}, {pi / 2, 1}, {pi / 2, -1}, {3 * pi / 2, -1}, {3 * pi / 2, 1}, {2 * pi, 1}}}},
    {4,
     10,
     {{{0, 0},
       {0, 1},
       {pi / 2, 1},
       {pi / 2, 0},
       {pi, 0},
       {pi, -1},
       {3 * pi / 2, -1},
       {3 * pi / 2, 0},
       {2 * pi, 0},
       {2 * pi, 1}}}},
    {7, 4, {{{0, 0}, {pi / 2, 1}, {3 * pi / 2, -1}, {2 * pi, 0}}}},
    {8, 6, {{{0, 0}, {r, 1}, {2 * r, 1}, {4 * r, -1}, {5 * r, -1}, {2 * pi, 0}}}},
    {9, 6, {{{0, 1}, {pi / 2, 1}, {pi / 2, 0}, {3 * pi / 2, 0}, {3 * pi / 2, 1}, {2 * pi, 1}}}},
    {10, 6, {{{0, 1}, {pi / 4, 1}, {pi / 4, 0}, {7 * pi / 4, 0}, {7 * pi / 4, 1}, {2 * pi, 1}}}},
    {11, 6, {{{0, 1}, {pi / 8, 1}, {pi / 8, 0}, {15 * pi / 8, 0}, {15 * pi / 8, 1}, {2 * pi, 1}}}},
    {12,
     6,
     {{{0, 1}, {pi / 16, 1}, {pi / 16, 0}, {31 * pi / 16, 0}, {31 * pi / 16, 1}, {2 * pi, 1}}}},
    {13,
     10,
     {{{0, 1},
       {pi / 4, 1},
       {pi / 4, 0},
       {3 * pi / 4, 0},
       {3 * pi / 4, -1},
       {5 * pi / 4, -1},
       {5 * pi / 4, 0},
       {7 * pi / 4, 0},
       {7 * pi / 4, 1},
       {2 * pi, 1}}}},
    {19,
     10,
     {{{0, 0},
       {0, 1},
       {pi / 4, 1},
       {pi / 4, 0},
       {pi, 0},
       {pi, -1},
       {5 * pi / 4, -1},
       {5 * pi / 4, 0},
       {2 * pi, 0},
       {2 * pi, 1}}}},
    {20, 5, {{{0, 0}, {0, 1}, {pi / 4, 1}, {pi / 4, 0}, {2 * pi, 0}}}},
    {22, 4, {{{0, -0.5L}, {pi, 0.5L}, {pi, -1.5L}, {2 * pi, -0.5L}}}},
}};

// Pixel mappings of the plot box.
class Mapping {
  public:
    Mapping(const model::ViewState& s, long double ymin, long double ymax)
        : ymin_(ymin), ymax_(ymax), xmax_rad_(s.xmax_rad) {}

    int y(long double v) const {
        return pixel(box_bottom - round_half_even((v - ymin_) / (ymax_ - ymin_) * box_height));
    }
    static int xs(int i) {
        static const std::array<int, proben> columns = [] {
            std::array<int, proben> c{};
            for (int k = 0; k < proben; ++k)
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
};

std::string argument_suffix(bool arg_t) {
    return arg_t ? " ( t )" : " ( X )";
}

void scale_mark(Surface& g, int y, const char* text) {
    g.line(77, y, box_left, y);
    g.text_out(67, add(y, -6), text);
}

void value_scale(Surface& g, const Mapping& map, long double ymin, long double ymax) {
    if (const int y = map.y(2); y >= 0) scale_mark(g, y, " 2");
    if (const int y = map.y(1); y >= 0) scale_mark(g, y, " 1");
    const int y0 = map.y(0);
    g.line(77, y0, box_right, y0);
    g.text_out(67, add(y0, -6), " 0");
    if (const int y = map.y(-1); y <= box_bottom) scale_mark(g, y, "-1");
    if (const int y = map.y(-2); y <= box_bottom) scale_mark(g, y, "-2");
    if (ymax != 2 && ymax != 1 && ymax != 0) g.text_out(7, 40, model::fixed(ymax, 8, 5));
    g.line(77, box_top, box_right, box_top);
    if (ymin != -2 && ymin != -1 && ymin != 0) g.text_out(7, 611, model::fixed(ymin, 8, 5));
    g.line(77, box_bottom, box_right, box_bottom);
}

void argument_axis(Surface& g, std::string_view label, const model::ViewState& s) {
    g.text_out(62, 627, s.arg_t ? "t = 0.00" : "X = 0.00");
    g.line(box_left, 622, box_left, box_top);
    std::string end = s.arg_t ? "t max = T " : "X max = 2*PI ";
    if (s.xmax != 1) end += "/ " + std::to_string(rnd64(1 / s.xmax));
    g.text_out_before(s.arg_t ? 675 : 670, 627, end, text_right_end);
    g.line(box_right, 622, box_right, box_top);
    g.text_out(396, 627, s.arg_t ? "----> t" : "----> X");
    // Ends before the partial-sum text at 382 begins, so that the two do not run together.
    g.text_out_before(82, 644,
                      " INTERVALL EINER PERIODE VON  " + std::string(label) +
                          argument_suffix(s.arg_t) +
                          (s.arg_t ? " :  0 <= t < T " : " :  0 <= X < 2*PI"),
                      382);
}

void corner_polyline(Surface& g, const Mapping& map, const Point* first, int count) {
    g.move_to(map.xc(first[0].p), map.y(first[0].v));
    for (int k = 1; k < count; ++k) g.line_to(map.xc(first[k].p), map.y(first[k].v));
}

// Samples F of entry e on the grid, as the sampling loop of the preparation walks it.
void sampled_curve(Surface& g, const Mapping& map, int e, const model::ViewState& s) {
    long double x_arg = -s.dx;
    for (int i = 0; i < proben; ++i) {
        x_arg += s.dx;
        const int x = Mapping::xs(i), y = map.y(model::fkt_wert(e, x_arg));
        if (i == 0)
            g.move_to(x, y);
        else
            g.line_to(x, y);
    }
}

void curve_of_f(Surface& g, const Mapping& map, int e, const model::ViewState& s) {
    for (const CornerCurve& c : corner_curves)
        if (c.entry == e) return corner_polyline(g, map, c.points.data(), c.count);

    if (e == 16) {
        const std::array<Point, 2> jump{{{0, std::exp(-2.0L)}, {0, 1}}};
        corner_polyline(g, map, jump.data(), 2);
    } else if (e == 17 || e == 21) {
        const long double alpha = e == 17 ? model::halbwelle_ab : model::anschnitt_ab;
        const std::array<Point, 3> step{{{0, 0}, {alpha, 0}, {alpha, std::sin(alpha)}}};
        corner_polyline(g, map, step.data(), 3);
    }
    sampled_curve(g, map, e, s);
    if (e == 16) g.line_to(map.xc(model::zwei_pi), map.y(1));
}

void sample_polyline(Surface& g, const Mapping& map, const model::Proben& values) {
    g.move_to(Mapping::xs(0), map.y(values[0]));
    for (int i = 1; i < proben; ++i) g.line_to(Mapping::xs(i), map.y(values[i]));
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
    g.rectangle(2, 36, 750, 677);

    g.set_font_colour(s.vg_farbe);
    g.text_out(17, 231, std::string(label) + argument_suffix(s.arg_t));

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
    g.set_font_colour(s.farbe[1]);
    g.text_out(382, 644, " DARGESTELLT IST DIE PARTIALSUMME ÜBER   " + n + "   SUMMAND(EN)");
    g.set_font_colour(s.farbe[3]);
    if (s.einzel)
        g.text_out(382, 659, " DARGESTELLT SIND SINUS- UND COSINUS- ANTEILE   0 <= n <= " + n);

    g.set_pen_colour(s.farbe[2]);
    g.set_pen_width(2);
    std::string caption = fkt_text_caption(label, s, d);

    draw_curve(map);

    if (s.einzel) {
        g.set_pen_style(PenStyle::solid);
        g.set_pen_width(1);
        g.set_pen_colour(s.farbe[3]);
        g.set_font_colour(s.farbe[3]);
        for (int m = 0; m <= std::min(s.summind, model::max_summind); ++m)
            sample_polyline(g, map, d.harm.at(m));
    }

    g.set_pen_width(2);
    g.set_pen_colour(s.farbe[1]);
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
    const int e = model::fkt_typ(s.fktnr);
    return draw_view(label_of(s.fktnr), s, d, g,
                     [&](const Mapping& map) { curve_of_f(g, map, e, s); });
}

std::string zeichne_fkt(std::string_view label, std::span<const IdealCorner> curve,
                        const model::ViewState& s, const model::SignalData& d, Surface& g) {
    return draw_view(label, s, d, g, [&](const Mapping& map) {
        corner_polyline(g, map, curve.data(), static_cast<int>(curve.size()));
    });
}

std::span<const IdealCorner> straight_line_curve(int e) {
    for (const CornerCurve& c : corner_curves)
        if (c.entry == e) return {c.points.data(), static_cast<std::size_t>(c.count)};
    return {};
}

} // namespace views
