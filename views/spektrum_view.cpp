// SPDX-License-Identifier: GPL-3.0-or-later
// The line-spectrum view. One routine draws all four forms: what tells them apart (the two
// arrays shown, the kind of each chart, captions, header, column titles and row texts) is
// the table `forms`; what tells the real index range 0..30 from the complex one -30..30
// (columns, ticks, axis numbers, table rows and their groups) are the two `IndexRange`s
// `real_range` and `complex_range`.
#include "views/spektrum_view.h"

#include "model/constants.h"
#include "model/number_format.h"
#include "views/chart_table_outline.h"
#include "views/pixel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace views {

namespace {

using model::CoefficientArray;
using model::SignalData;
using model::ViewState;
namespace colours = model::colours;

constexpr int last_index = model::max_summind; // every form shows the indices up to 30
constexpr int half_height = 132;               // H: half the height of a chart
constexpr int chart_left = 87, chart_right = 450;
constexpr int first_column = 90;                   // bar column of the leftmost index
constexpr int scale_x = 23, negative_scale_x = 18; // chart labels left of the charts
constexpr int axis_text_row = 333;                 // numbers between the charts
constexpr int table_left = 480, table_right = 760;
constexpr int right_column_x = 620;
constexpr int first_row = 56, row_step = 16, group_gap = 10;
constexpr long double zero_limit = 1E-10L; // smaller magnitudes are written as zero texts

struct Text {
    int x, y;
    std::string_view text;
};

struct Chart {
    int top, middle, bottom;
    int farbe; // colour slot of the chart and of its table column
};

constexpr Chart upper_chart{59, 191, 323, 4};
constexpr Chart lower_chart{353, 485, 617, 5};

enum class Kind {
    signed_values, // bars about the middle row, scale from the largest magnitude
    magnitude,     // bars up from the bottom row over the full height
    phase,         // bars about the middle row, ±180 degrees fill the chart
};

// One coefficient array as a chart and as a table column.
struct Series {
    CoefficientArray SignalData::*values;
    Kind kind;
    bool odd;                    // the value at -n is minus the value at n
    std::string_view name;       // row text in front of the index
    std::string_view zero_text;  // number text of a magnitude below 1E-10
    std::array<Text, 3> caption; // chart label
};

struct IndexRange {
    int first;                            // leftmost chart column; the last is 30
    int column_step;                      // pixels between neighbouring columns
    int tick_every;                       // columns from one tick to the next
    bool ticks_with_grid;                 // each tick just before its grid line, else after all
    int grid_upper_end, grid_lower_start; // rows where the grid lines stop at the axis
    std::span<const int> axis_numbers;
    int first_row, last_row; // indices of the table
    std::span<const int> group_ends;
    int left_column_x;
    bool signed_index_text;
};

struct Form {
    const IndexRange* range;
    Series upper, lower;
    std::string_view header;
    Text left_title, right_title;
    bool names_constant_component; // the right cell of row 0 names the constant component
    bool grey_separators;          // else the lines between row groups take the foreground colour
};

constexpr std::array<int, 13> real_axis_numbers{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 30};
constexpr std::array<int, 6> real_group_ends{0, 5, 10, 15, 20, 25};
constexpr std::array<int, 11> complex_axis_numbers{-30, -25, -20, -15, -10, -5, 0, 5, 10, 15, 30};
constexpr std::array<int, 6> complex_group_ends{-11, -6, -1, 0, 5, 10};

constexpr IndexRange real_range{
    0, 12, 2, false, 326, 350, real_axis_numbers, 0, last_index, real_group_ends, 495, false};
constexpr IndexRange complex_range{
    -30, 6, 5, true, 323, 353, complex_axis_numbers, -15, 15, complex_group_ends, 485, true};

constexpr std::string_view value_zero = " 0.00";

// In the order: real cosine and sine, real amplitude and phase, complex real and imaginary
// parts, complex magnitude and phase.
constexpr std::array<Form, 4> forms{{
    {&real_range,
     {&SignalData::a,
      Kind::signed_values,
      false,
      "a [ ",
      value_zero,
      {{{35, 101, "COSINUS"}, {13, 116, "AMPLITUDEN"}, {44, 131, "   a [ n ] "}}}},
     {&SignalData::b,
      Kind::signed_values,
      false,
      "b [ ",
      value_zero,
      {{{49, 395, "SINUS"}, {13, 410, "AMPLITUDEN"}, {44, 425, "   b [ n ] "}}}},
     "DARGESTELLT SIND DIE   R E L L E N   FOURIER- KOEFFIZIENTEN   ALS  SINUS-  UND  COSINUS- "
     "ANTEILE  FÜR     n =  0 .... ",
     {495, 43, "COSINUS- TERME"},
     {620, 43, "SINUS- TERME"},
     true,
     false},
    {&real_range,
     {&SignalData::A,
      Kind::magnitude,
      false,
      "A [ ",
      value_zero,
      {{{49, 101, "SINUS"}, {13, 116, "AMPLITUDEN"}, {44, 131, "   A [ n ] "}}}},
     {&SignalData::phi,
      Kind::phase,
      false,
      "phi [ ",
      "    0.00",
      {{{28, 365, "PHASEN-"}, {28, 380, "WINKEL"}, {33, 395, "phi [ n ] "}}}},
     "DARGESTELLT SIND DIE   R E L L E N   FOURIER- KOEFFIZIENTEN   ALS  SINUS- AMPLITUDEN  UND  "
     "PHASENWINKEL  FÜR     n =  0 .... ",
     {495, 43, "SINUS- AMPLITUDEN"},
     {620, 43, "PHASENWINKEL"},
     false,
     true},
    {&complex_range,
     {&SignalData::c_re,
      Kind::signed_values,
      false,
      "c re [ ",
      value_zero,
      {{{30, 101, "REALTEIL-"}, {13, 116, "AMPLITUDEN"}, {41, 131, "c re [ n ]"}}}},
     {&SignalData::c_im,
      Kind::signed_values,
      true,
      "c im [ ",
      value_zero,
      {{{30, 395, "IMAGTEIL-"}, {13, 410, "AMPLITUDEN"}, {41, 425, "c im [ n ]"}}}},
     "DARGESTELLT SIND DIE   K O M P L E X E N   FOURIER- KOEFFIZIENTEN   NACH REAL- UND  "
     "IMAGINÄRTEIL  FÜR      n = ",
     {485, 43, "REALTEILE"},
     {620, 43, "IMAGINÄRTEILE"},
     true,
     false},
    {&complex_range,
     {&SignalData::c_betrag,
      Kind::magnitude,
      false,
      "| c | [ ",
      value_zero,
      {{{30, 101, "BETRAGS-"}, {13, 116, "AMPLITUDEN"}, {41, 131, " | c | [ n ]"}}}},
     {&SignalData::c_phi,
      Kind::phase,
      true,
      "PHI [ ",
      "     0.00",
      {{{28, 365, "PHASEN-"}, {28, 380, "WINKEL"}, {30, 395, "PHI [ n ]"}}}},
     "DARGESTELLT SIND DIE   K O M P L E X E N   FOURIER- KOEFFIZIENTEN   NACH BETRAG UND  "
     "PHASENWINKEL  FÜR      n = ",
     {485, 45, "| c |    BETRÄGE"},
     {620, 45, "PHASENWINKEL"},
     true,
     false},
}};

void text_out(Surface& g, const Text& t) {
    g.text_out(t.x, t.y, t.text);
}

void horizontal(Surface& g, int y) {
    g.line(chart_left, y, chart_right, y);
}

int column(const IndexRange& r, int n) {
    return first_column + r.column_step * (n - r.first);
}

bool closes_group(const IndexRange& r, int n) {
    return std::find(r.group_ends.begin(), r.group_ends.end(), n) != r.group_ends.end();
}

long double value_at(const Series& series, const SignalData& d, int n) {
    const long double v = (d.*series.values)[std::abs(n)];
    return n < 0 && series.odd ? -v : v;
}

// 10 characters with 7 decimals.
std::string scale_text(long double v) {
    return model::fixed(v, 10, 7);
}

std::string number_text(const Series& series, long double v) {
    if (series.kind == Kind::phase)
        return (std::fabs(v) < zero_limit ? std::string(series.zero_text) : model::fixed(v, 9, 3)) +
               " °";
    return std::fabs(v) < zero_limit ? std::string(series.zero_text) : scale_text(v);
}

// 00..30, or -15..-01 and +00..+15.
std::string index_text(const IndexRange& r, int n) {
    const int m = std::abs(n);
    std::string text;
    if (r.signed_index_text) text += n < 0 ? '-' : '+';
    if (m < 10) text += '0';
    return text + std::to_string(m);
}

long double chart_scale(const Series& series, const SignalData& d) {
    if (series.kind == Kind::phase) return 180;
    long double s = -1E100L;
    for (long double v : d.*series.values)
        if (!(s >= std::fabs(v))) s = std::fabs(v);
    return s == 0 ? 1 : s;
}

void caption(Surface& g, const Series& series) {
    for (const Text& t : series.caption) text_out(g, t);
}

// The dB magnitude chart: 0 dB on the top row, the floor on the bottom row.
constexpr int decibel_marks = -decibel_floor / decibel_step; // steps from top to bottom
constexpr int decibel_mark_x = chart_right + 5; // the marks' numbers right of the chart
constexpr Text decibel_caption{44, 146, "in  dB"};
constexpr std::array<Text, 3> guide_legend{
    {{8, 176, "GESTRICHELT:"}, {8, 191, "-20 und -40"}, {8, 206, "dB / Dekade"}}};

long double decibel_row_offset(long double level) {
    return level / decibel_floor * (decibel_floor_row - decibel_top_row);
}

// Level of v against the largest line s, in dB; -inf for v <= 0.
long double level_of(long double v, long double s) {
    return v > 0 ? 20 * std::log10(v / s) : -INFINITY;
}

// The marks every 20 dB, the caption and its unit, with the grey dotted pen.
void decibel_frame(Surface& g, const Chart& chart, const Series& series) {
    for (int k = 1; k <= decibel_marks; ++k) {
        const int level = -decibel_step * k;
        const int y = decibel_top_row + rnd(decibel_row_offset(level));
        if (k < decibel_marks) horizontal(g, y);
        g.text_out(decibel_mark_x, y - 6, std::to_string(level));
    }
    horizontal(g, chart.bottom);
    caption(g, series);
    text_out(g, decibel_caption);
}

// Lines, captions and the zero or degree labels of one chart, with the grey dotted pen.
void chart_frame(Surface& g, const Chart& chart, const Series& series, const ViewState& s,
                 bool decibel) {
    const std::string zero_label = scale_text(0);
    g.set_font_colour(s.farbe[chart.farbe]);
    horizontal(g, chart.top);
    if (decibel) {
        decibel_frame(g, chart, series);
        return;
    }
    switch (series.kind) {
    case Kind::signed_values:
        caption(g, series);
        horizontal(g, chart.middle);
        g.text_out(scale_x, chart.middle - 6, zero_label);
        horizontal(g, chart.bottom);
        break;
    case Kind::magnitude:
        horizontal(g, chart.bottom);
        caption(g, series);
        g.text_out(scale_x, chart.bottom - 6, zero_label);
        break;
    case Kind::phase:
        for (int k = -2; k <= 2; ++k) {
            const int y = chart.middle + k * half_height / 2;
            horizontal(g, y);
            g.text_out(50, y - 6, model::fixed(-90 * k, 6, 0) + "°");
        }
        caption(g, series);
        horizontal(g, chart.bottom);
        break;
    }
}

void tick(Surface& g, int x) {
    g.set_pen_style(PenStyle::solid);
    g.line(x, 327, x, 318);
    g.line(x, 349, x, 358);
}

void grid_line(Surface& g, const IndexRange& r, int x) {
    g.set_pen_style(PenStyle::dot);
    g.line(x, r.grid_upper_end, x, upper_chart.top);
    g.line(x, r.grid_lower_start, x, lower_chart.bottom);
}

void index_axis(Surface& g, const IndexRange& r, const ViewState& s) {
    g.set_font_colour(s.vg_farbe);
    const auto is_tick = [&r](int n) { return (n - r.first) % r.tick_every == 0; };
    for (int n = r.first; n <= last_index; ++n) {
        if (r.ticks_with_grid && is_tick(n)) tick(g, column(r, n));
        grid_line(g, r, column(r, n));
    }
    if (!r.ticks_with_grid)
        for (int n = r.first; n <= last_index; ++n)
            if (is_tick(n)) tick(g, column(r, n));
    g.text_out(378, axis_text_row, "n = f / f1 -->");
    for (int n : r.axis_numbers)
        g.text_out(column(r, n) - (n < 0 ? 8 : 5), axis_text_row, model::fixed(n, 2, 0));
}

// A hollow 5 x 5 marker at each value and a bar from the base row that stops 2 pixels short
// of it. A marker within 2 rows of the base row stands alone: a bar there would end inside
// it or point away from it.
// In dB a line below the floor is a marker on the base row.
void bars(Surface& g, const IndexRange& r, const Chart& chart, const Series& series,
          const SignalData& d, long double scale, bool decibel) {
    const bool magnitude = series.kind == Kind::magnitude;
    const int base = magnitude ? chart.bottom : chart.middle;
    for (int n = r.first; n <= last_index; ++n) {
        const long double v = value_at(series, d, n);
        const long double height =
            magnitude ? v / scale * 2 * half_height : v / scale * half_height;
        const int x = column(r, n);
        int y = pixel(base - round_half_even(height));
        if (decibel) {
            const long double level = level_of(v, scale);
            y = level >= decibel_floor ? decibel_top_row + rnd(decibel_row_offset(level)) : base;
        }
        g.set_pen_width(1);
        g.rectangle(x - 2, add(y, -2), x + 3, add(y, 3));
        g.set_pen_width(3);
        if (y >= base - 2 && y <= base + 2) continue;
        g.line(x, base, x, y < base ? y + 2 : y - 2);
    }
}

void chart_data(Surface& g, const IndexRange& r, const Chart& chart, const Series& series,
                const ViewState& s, const SignalData& d, bool decibel) {
    const model::Colour colour = s.farbe[chart.farbe];
    const long double scale = chart_scale(series, d);
    g.set_font_colour(colour);
    if (decibel)
        g.text_out(scale_x, chart.top - 6, "0 dB");
    else if (series.kind != Kind::phase)
        g.text_out(scale_x, chart.top - 6, scale_text(scale));
    if (series.kind == Kind::signed_values)
        g.text_out(negative_scale_x, chart.bottom - 6, scale_text(-scale));
    g.set_pen_colour(colour);
    bars(g, r, chart, series, d, scale, decibel);
}

// The strongest harmonic n >= 1 of the magnitude series; 0 when every harmonic is zero.
int strongest_harmonic(const Series& series, const SignalData& d) {
    int strongest = 0;
    for (int n = 1; n <= last_index; ++n)
        if ((d.*series.values)[n] > 0 &&
            (strongest == 0 || (d.*series.values)[n] > (d.*series.values)[strongest]))
            strongest = n;
    return strongest;
}

// A level falling by `per_decade` dB each decade of n from the strongest harmonic's level,
// dashed over every pixel column from its column to n = 30 (and mirrored in the complex
// forms) as far as the floor.
void decibel_guide(Surface& g, const IndexRange& r, const Series& series, const SignalData& d,
                   int per_decade) {
    const int n0 = strongest_harmonic(series, d);
    if (n0 == 0) return;
    const long double start = level_of((d.*series.values)[n0], chart_scale(series, d));
    const int from = column(r, n0), to = column(r, last_index), mirror = column(r, 0);
    for (const int side : {1, -1}) {
        if (side < 0 && r.first >= 0) break;
        for (int x = from; x <= to; ++x) {
            const long double n = static_cast<long double>(x - mirror) / r.column_step;
            const long double level = start + per_decade * std::log10(n / n0);
            if (level < decibel_floor) break;
            const int y = decibel_top_row + rnd(decibel_row_offset(level));
            const int drawn_x = mirror + side * (x - mirror);
            if (x == from)
                g.move_to(drawn_x, y);
            else
                g.line_to(drawn_x, y);
        }
    }
}

void decibel_guides(Surface& g, const IndexRange& r, const Series& series, const ViewState& s,
                    const SignalData& d) {
    g.set_pen_style(PenStyle::dash);
    g.set_pen_width(1);
    g.set_pen_colour(s.vg_farbe);
    g.set_font_colour(s.vg_farbe);
    for (const Text& t : guide_legend) text_out(g, t);
    decibel_guide(g, r, series, d, -20);
    decibel_guide(g, r, series, d, -40);
    g.set_pen_style(PenStyle::solid);
}

std::string header_text(const Form& f) {
    const IndexRange& r = *f.range;
    std::string text(f.header);
    if (r.first < 0) text += std::to_string(r.first) + " ... ";
    return text + std::to_string(last_index);
}

std::string row_text(const Series& series, const std::string& index, long double v) {
    return std::string(series.name) + index + " ] = " + number_text(series, v);
}

void table(Surface& g, const Form& f, const ViewState& s, const SignalData& d) {
    const IndexRange& r = *f.range;
    g.set_pen_colour(s.vg_farbe);
    g.set_font_colour(s.vg_farbe);
    g.text_out(8, 646, header_text(f));
    text_out(g, f.left_title);
    text_out(g, f.right_title);

    g.set_pen_colour(f.grey_separators ? colours::grey : s.vg_farbe);
    g.set_pen_width(1);
    const model::Colour left = s.farbe[upper_chart.farbe], right = s.farbe[lower_chart.farbe];
    int y = first_row;
    for (int n = r.first_row; n <= r.last_row; ++n) {
        y += row_step;
        const std::string index = index_text(r, n);
        g.set_font_colour(left);
        g.text_out(r.left_column_x, y, row_text(f.upper, index, value_at(f.upper, d, n)));
        if (n == 0 && f.names_constant_component) { // in the left column's colour
            g.text_out(right_column_x, y, "<--- GLEICHANTEIL");
        } else {
            g.set_font_colour(right);
            g.text_out(right_column_x, y, row_text(f.lower, index, value_at(f.lower, d, n)));
        }
        if (closes_group(r, n)) {
            y += group_gap;
            g.line(table_left, y + 8, table_right, y + 8);
        }
    }
}

} // namespace

void zeichne_spek(const ViewState& s, const SignalData& d, Surface& surface) {
    zeichne_spek(s, d, surface, AmplitudeScale::linear);
}

bool has_decibel_form(model::SpectrumForm f) {
    return forms.at(static_cast<std::size_t>(f)).upper.kind == Kind::magnitude;
}

void zeichne_spek(const ViewState& s, const SignalData& d, Surface& surface, AmplitudeScale a) {
    const Form& f = forms.at(static_cast<std::size_t>(s.spectrum_form));
    const IndexRange& r = *f.range;
    const bool decibel = a == AmplitudeScale::decibel && has_decibel_form(s.spectrum_form);

    surface.repaint(s.window_colour);
    draw_chart_table_outline(surface);

    surface.set_pen_style(PenStyle::dot);
    surface.set_pen_width(1);
    chart_frame(surface, upper_chart, f.upper, s, decibel);
    chart_frame(surface, lower_chart, f.lower, s, false);
    index_axis(surface, r, s);

    surface.set_pen_style(PenStyle::solid);
    chart_data(surface, r, upper_chart, f.upper, s, d, decibel);
    chart_data(surface, r, lower_chart, f.lower, s, d, false);
    if (decibel) decibel_guides(surface, r, f.upper, s, d);

    table(surface, f, s, d);
}

} // namespace views
