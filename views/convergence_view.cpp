// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence view, in the line spectrum's language: the same grey frame, columns
// x(n) = 90 + 12·n, hollow markers with bars, a table right of the charts and a header line.
// One routine draws the three charts from the table `charts`; the table and the summary
// beside it are rows of texts at fixed places.
#include "views/convergence_view.h"

#include "model/catalogue.h"
#include "model/number_format.h"
#include "model/run_time_errors.h"
#include "views/chart_table_outline.h"
#include "views/pixel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace views {

namespace {

using model::ConvergenceFigures;
using model::ConvergenceRow;
using model::ViewState;
namespace colours = model::colours;

constexpr int last_index = model::max_summind;
constexpr int first_column = 90, column_step = 12; // as the line spectrum's real forms
constexpr int chart_left = 87, chart_right = 450;
constexpr int tick_every = 5;
constexpr int caption_x = 8;
// 100·(Si(π)/π − 1/2): where the overshoot at a jump settles, in % of the jump.
constexpr long double gibbs_limit = 8.948987223608362L;

struct Text {
    int x, y;
    std::string_view text;
};

// A scale value with its label, the label placed to end just left of the chart.
struct Label {
    long double value;
    Text text; // y is relative to the value's row
};

enum class Scale { logarithmic, linear };

struct Chart {
    long double ConvergenceRow::*value; // in %
    int farbe;                          // colour slot of the chart and its table column
    int caption_y, top, bottom;
    Scale scale;
    long double low, high; // the values at the bottom and the top row
    long double base;      // where the bars start
    std::span<const Label> labels;
    std::span<const long double> grid; // dotted lines across the chart
};

constexpr std::array<Label, 6> error_labels{{{100, {51, -6, "100 %"}},
                                             {10, {57, -6, "10 %"}},
                                             {1, {63, -6, "1 %"}},
                                             {0.1L, {54, -6, "0.1 %"}},
                                             {0.01L, {48, -6, "0.01 %"}},
                                             {0.001L, {42, -6, "0.001 %"}}}};
constexpr std::array<long double, 4> error_grid{10, 1, 0.1L, 0.01L};

constexpr std::array<Label, 6> share_labels{{{100, {51, -6, "100 %"}},
                                             {80, {57, -6, "80 %"}},
                                             {60, {57, -6, "60 %"}},
                                             {40, {57, -6, "40 %"}},
                                             {20, {57, -6, "20 %"}},
                                             {0, {63, -6, "0 %"}}}};
constexpr std::array<long double, 4> share_grid{80, 60, 40, 20};

constexpr std::array<Label, 4> overshoot_labels{{{20, {57, -6, "20 %"}},
                                                 {10, {57, -6, "10 %"}},
                                                 {0, {63, -6, "0 %"}},
                                                 {-10, {53, -6, "-10 %"}}}};
constexpr std::array<long double, 5> overshoot_grid{15, 10, 5, 0, -5};

// Relative RMS error, power share, overshoot: top to bottom, 150 pixels high each.
constexpr std::array<Chart, 3> charts{{
    {&ConvergenceRow::rms_error_rel, 4, 42, 62, 212, Scale::logarithmic, 0.001L, 100, 0.001L,
     error_labels, error_grid},
    {&ConvergenceRow::power_share, 5, 236, 256, 406, Scale::linear, 0, 100, 0, share_labels,
     share_grid},
    {&ConvergenceRow::overshoot, 1, 430, 450, 600, Scale::linear, -10, 20, 0, overshoot_labels,
     overshoot_grid},
}};
constexpr int error_chart = 0, share_chart = 1, overshoot_chart = 2;

constexpr std::array<std::string_view, 2> fixed_captions{
    "RELATIVER EFFEKTIVWERT DES FEHLERS   E [ n ] / F eff",
    "LEISTUNGSANTEIL DER PARTIALSUMME   P [ n ] / F eff²"};
constexpr std::string_view overshoot_caption_jump = "ÜBERSCHWINGEN IN % DES GRÖSSTEN SPRUNGS";
constexpr std::string_view overshoot_caption_range = "ÜBERSCHWINGEN IN % VON  max F - min F";
// The legend of the limit line, beside the overshoot caption.
constexpr int legend_line_left = 300, legend_line_right = 322;
constexpr Text limit_legend{327, 0, "GRENZWERT  8.95 %"};

struct Segment {
    int x1, y1, x2, y2;
};

// The table: n and the three figures of the charts, 11 rows about the current n.
constexpr int table_rows = 11;
constexpr int first_row_y = 72, row_step = 16;
constexpr int table_left = 480, table_right = 750; // the separator under the rows
constexpr int index_x = 486;
struct Column {
    int chart;
    Text title; // x is the column's
};
constexpr std::array<Column, 3> columns{{
    {error_chart, {504, 43, "FEHLER %"}},
    {share_chart, {580, 43, "LEISTUNG %"}},
    {overshoot_chart, {662, 43, "ÜBERSCHW. %"}},
}};
constexpr Text index_title{index_x, 43, "n"};
constexpr Segment current_row_box{482, -2, 750, 14}; // y relative to the row
constexpr int summary_x = 486, summary_step = 16;
constexpr int summary_top = first_row_y + table_rows * row_step + 14;

constexpr Text header{8, 646,
                      "KONVERGENZ DER PARTIALSUMME  S [ n ]   FÜR   n =  0 .... 30,   "
                      "MARKIERT IST   n = "};

int column(int n) {
    return first_column + column_step * n;
}

// The row of value v; a value whose row lies outside the chart (on a logarithmic scale also
// zero) is held at the edge it lies beyond.
struct Row {
    int y;
    int beyond; // 0 inside; −1 above the top, +1 below the bottom
};

Row row_of(const Chart& c, long double v) {
    const bool logarithmic = c.scale == Scale::logarithmic;
    if (std::isnan(v) || (logarithmic && !(v > 0))) return {c.bottom, 1};
    const long double share =
        logarithmic ? (std::log10(v) - std::log10(c.low)) / (std::log10(c.high) - std::log10(c.low))
                    : (v - c.low) / (c.high - c.low);
    const int height = c.bottom - c.top;
    const long double raised = round_half_even(share * height); // pixels above the bottom
    if (raised < 0) return {c.bottom, 1};
    if (raised > height) return {c.top, -1};
    return {c.bottom - pixel(raised), 0};
}

void text_out(Surface& g, const Text& t, int y) {
    g.text_out(t.x, y, t.text);
}

std::string_view caption(int chart, const ConvergenceFigures& f) {
    if (chart != overshoot_chart) return fixed_captions[chart];
    return f.has_jump ? overshoot_caption_jump : overshoot_caption_range;
}

// Caption, scale labels, the grey dotted lines, the ticks and numbers of the index axis.
void chart_frame(Surface& g, int index, const ConvergenceFigures& f, const ViewState& s) {
    const Chart& c = charts[index];
    g.set_font_colour(s.farbe[c.farbe]);
    g.text_out(caption_x, c.caption_y, caption(index, f));
    for (const Label& l : c.labels) text_out(g, l.text, row_of(c, l.value).y + l.text.y);

    g.set_pen_colour(colours::grey);
    g.set_pen_width(1);
    g.set_pen_style(PenStyle::dot);
    g.line(chart_left, c.top, chart_right, c.top);
    for (long double v : c.grid) {
        const int y = row_of(c, v).y;
        g.line(chart_left, y, chart_right, y);
    }
    g.line(chart_left, c.bottom, chart_right, c.bottom);
    for (int n = 0; n <= last_index; n += tick_every) {
        g.set_pen_style(PenStyle::dot);
        g.line(column(n), c.bottom, column(n), c.top);
        g.set_pen_style(PenStyle::solid);
        g.line(column(n), c.bottom + 4, column(n), c.bottom - 5);
    }
    g.set_font_colour(s.vg_farbe);
    for (int n = 0; n <= last_index; n += tick_every)
        g.text_out(column(n) - 5, c.bottom + 6, model::fixed(n, 2, 0));
    g.text_out(466, c.bottom + 6, "n");
}

// The limit of the overshoot at a jump, dotted, with its legend beside the caption.
void limit_line(Surface& g, const ViewState& s) {
    const Chart& c = charts[overshoot_chart];
    g.set_pen_colour(s.vg_farbe);
    g.set_pen_width(1);
    g.set_pen_style(PenStyle::dot);
    const int y = row_of(c, gibbs_limit).y;
    g.line(chart_left, y, chart_right, y);
    g.line(legend_line_left, c.caption_y + 6, legend_line_right, c.caption_y + 6);
    g.set_font_colour(s.vg_farbe);
    text_out(g, limit_legend, c.caption_y);
}

// The current n: a dashed line through the chart, drawn under the bars.
void current_line(Surface& g, const Chart& c, int n, const ViewState& s) {
    g.set_pen_colour(s.vg_farbe);
    g.set_pen_width(1);
    g.set_pen_style(PenStyle::dash);
    g.line(column(n), c.top, column(n), c.bottom);
}

// Two chevrons inside the chart, the outer one's tip on the edge row, pointing out of it: the
// value lies beyond the edge. Wider than a bar, so that the bar does not hide them.
void beyond_mark(Surface& g, int x, int edge, int direction) {
    constexpr int arm = 4, second = 4; // half width and height; the second one's inset
    g.set_pen_width(1);
    for (const int inset : {0, second}) {
        const int tip = edge - inset * direction, back = tip - arm * direction;
        g.move_to(x - arm, back);
        g.line_to(x, tip);
        g.line_to(x + arm, back);
    }
}

// Hollow 5 x 5 markers with bars from the base row that stop 2 pixels short of them; the
// current n's marker framed once more in the foreground colour.
void bars(Surface& g, const Chart& c, const ConvergenceFigures& f, const ViewState& s) {
    const int base = row_of(c, c.base).y;
    g.set_pen_colour(s.farbe[c.farbe]);
    g.set_pen_style(PenStyle::solid);
    for (int n = 0; n <= last_index; ++n) {
        const Row r = row_of(c, f.rows[n].*c.value);
        const int x = column(n);
        if (r.beyond != 0) {
            beyond_mark(g, x, r.y, r.beyond);
        } else {
            g.set_pen_width(1);
            g.rectangle(x - 2, r.y - 2, x + 3, r.y + 3);
        }
        int y = r.y;
        if (r.beyond == 0 && y < base) y += 2;
        if (r.beyond == 0 && y > base) y -= 2;
        g.set_pen_width(3);
        if (y != base) g.line(x, base, x, y);
        if (n == s.summind && r.beyond == 0) {
            g.set_pen_width(1);
            g.set_pen_colour(s.vg_farbe);
            g.rectangle(x - 4, r.y - 4, x + 5, r.y + 5);
            g.set_pen_colour(s.farbe[c.farbe]);
        }
    }
}

std::string percent_text(long double v) {
    return model::fixed(v, 8, 4);
}

std::string index_text(int n) {
    std::string text = n < 10 ? "0" : "";
    return text + std::to_string(n);
}

void table(Surface& g, const ConvergenceFigures& f, const ViewState& s) {
    g.set_font_colour(s.vg_farbe);
    text_out(g, index_title, index_title.y);
    for (const Column& col : columns) {
        g.set_font_colour(s.farbe[charts[col.chart].farbe]);
        text_out(g, col.title, col.title.y);
    }
    const int first = std::clamp(s.summind - table_rows / 2, 0, last_index + 1 - table_rows);
    for (int k = 0; k < table_rows; ++k) {
        const int n = first + k, y = first_row_y + k * row_step;
        g.set_font_colour(s.vg_farbe);
        g.text_out(index_x, y, index_text(n));
        for (const Column& col : columns) {
            const Chart& c = charts[col.chart];
            g.set_font_colour(s.farbe[c.farbe]);
            g.text_out(col.title.x, y, percent_text(f.rows[n].*c.value));
        }
        if (n == s.summind) {
            g.set_pen_colour(s.vg_farbe);
            g.set_pen_width(1);
            g.set_pen_style(PenStyle::solid);
            g.rectangle(current_row_box.x1, y + current_row_box.y1, current_row_box.x2,
                        y + current_row_box.y2);
        }
    }
    g.set_pen_colour(colours::grey);
    g.set_pen_width(1);
    g.set_pen_style(PenStyle::solid);
    g.line(table_left, summary_top - 6, table_right, summary_top - 6);
}

// The distortion factor from the coefficients, in one line after its heading; where it is not
// a number (no alternating part) the reason would run out of the picture there, so it stands
// in a line of its own.
std::vector<std::string> distortion_lines(long double k) {
    constexpr std::string_view heading = "   AUS DEN KOEFFIZIENTEN:";
    if (std::isnan(k)) return {std::string(heading), "   k entfällt, da kein Wechselanteil"};
    return {std::string(heading) + "  k = " + model::fixed(100 * k, 0, 2) + " %"};
}

// The figures behind the charts that are no function of n, beside the catalogue's texts.
void summary(Surface& g, const ConvergenceFigures& f, const ViewState& s,
             const model::SignalData& d) {
    const ConvergenceRow& r = f.rows[s.summind];
    std::vector<std::string> lines = {
        "EFFEKTIVWERT DER FUNKTION",
        "   F eff = " + model::fixed(f.rms, 0, 6),
        "   KATALOG:  " + d.eff_text,
        "VERZERRUNGSFAKTOR",
    };
    const std::vector<std::string> distortion = distortion_lines(f.k_computed);
    lines.insert(lines.end(), distortion.begin(), distortion.end());
    lines.insert(lines.end(), {
                                  "   KATALOG:  " + d.k_text,
                                  "BEI  n = " + std::to_string(s.summind) + "  ( MARKIERT ):",
                                  "   P [ n ] = " + model::fixed(r.power, 0, 6),
                                  "   E [ n ] = " + model::fixed(r.rms_error, 0, 6),
                                  "BEZUG DES ÜBERSCHWINGENS:",
                                  (f.has_jump ? "   GRÖSSTER SPRUNG = " : "   max F - min F = ") +
                                      model::fixed(f.overshoot_reference, 0, 6),
                              });
    g.set_font_colour(s.vg_farbe);
    int y = summary_top;
    for (const std::string& line : lines) {
        g.text_out(summary_x, y, line);
        y += summary_step;
    }
    if (f.has_jump) g.text_out(summary_x, y, "   GRENZWERT ( GIBBS ):  8.95 %");
}

} // namespace

void draw_convergence(const ConvergenceFigures& f, const ViewState& s, const model::SignalData& d,
                      Surface& surface) {
    if (s.summind < 0 || s.summind > last_index) throw model::RangeError();
    surface.repaint(s.window_colour);
    draw_chart_table_outline(surface);
    for (int k = 0; k < static_cast<int>(charts.size()); ++k) chart_frame(surface, k, f, s);
    if (f.has_jump) limit_line(surface, s);
    for (const Chart& c : charts) current_line(surface, c, s.summind, s);
    for (const Chart& c : charts) bars(surface, c, f, s);
    table(surface, f, s);
    summary(surface, f, s, d);
    surface.set_font_colour(s.vg_farbe);
    surface.text_out(header.x, header.y, std::string(header.text) + std::to_string(s.summind));
}

model::ConvergenceFigures convergence_of(const model::ViewState& s, const model::SignalData& d) {
    return model::convergence_figures(d.a, d.b, model::catalogue_bounds(model::fkt_typ(s.fktnr)));
}

} // namespace views
