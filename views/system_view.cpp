// SPDX-License-Identifier: GPL-3.0-or-later
// The system view in the program's language: the grey frame, the function view's value
// scale and argument axis over one period, the line spectrum's columns x(n) = 90 + 12·n, and
// a table of fixed rows. Input in colour slot 4 and thin, output in slot 5 and thick, so
// that the two stay apart where a scheme gives both slots one colour.
#include "views/system_view.h"

#include "model/number_format.h"
#include "model/run_time_errors.h"
#include "views/pixel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace views {

namespace {

using model::PartialSumFigures;
using model::SystemComparison;
using model::ViewState;
namespace colours = model::colours;

// Draws the system view from a prepared SystemComparison and the input's SignalData, computing
// only the |H| curve and the scales itself. draw_system first checks n and the optional harmonic
// m. It then paints in a fixed order: frame, title, the one-period time chart, the spectrum with
// its bars and |H| curve, the table, the optional harmonic block and the header. The time chart
// and the spectrum each derive their own vertical scale from what they draw. The constants keep
// the spectrum's columns and the |H| curve's frequencies aligned.
constexpr int last_index = model::max_summind;
// Colour slots in s.farbe that input and output use for their texts, curves and bars alike.
constexpr int input_slot = 4, output_slot = 5;

struct Segment {
    int x1, y1, x2, y2;
};
struct Text {
    int x, y;
    std::string_view text;
};

// The frame: the box of the function view, a line under the time chart, one above the
// header, and the divider between the spectrum and the table.
constexpr Segment frame_box{2, 36, 750, 677};
constexpr int divider_x = 490, lower_top = 322, header_line = 636;
constexpr std::array<Segment, 3> frame_lines{{
    {frame_box.x1, lower_top, frame_box.x2, lower_top},
    {frame_box.x1, header_line, frame_box.x2, header_line},
    {divider_x, lower_top, divider_x, header_line},
}};

constexpr int title_x = 10, title_y = 40;
constexpr int legend_y = 56;
constexpr int input_legend_x = 82, output_legend_x = 440;

// The time chart: one period from column 82 to 710, as the function view's plot box.
constexpr int time_left = 82, time_right = 710, time_top = 78, time_bottom = 290;
constexpr int mark_left = 77, value_text_x = 7, zero_text_x = 67, axis_text_y = 298;
// One period has grid_size samples, so it spans grid_size − 1 steps from column 82 to column 710.
constexpr int period_steps = model::grid_size - 1;

// The spectrum: columns as the line spectrum's real forms, amplitudes from the base row up.
constexpr int first_column = 90, column_step = 12;
constexpr int chart_left = 87, chart_right = 450, chart_top = 350, chart_base = 596;
constexpr int bar_offset = 2; // input left of the column, output right of it
constexpr int tick_every = 5;
constexpr int caption_y = 328;
// Only these indices are numbered, under columns 90, 150, 210, 270, 330 and 450.
constexpr std::array<int, 6> numbered_columns{0, 5, 10, 15, 20, 30};
constexpr Text index_text{362, chart_base + 4, "n = f / f1 -->"};
constexpr int h_scale_x = 455;
constexpr Segment h_legend_line{286, caption_y + 6, 306, caption_y + 6};
constexpr Text h_legend{311, caption_y, "| H ( f ) |"};

// The table right of the spectrum.
constexpr int table_left = divider_x + 4, table_right = frame_box.x2;
constexpr int label_x = 496, input_x = 614, output_x = 684;
constexpr int table_title_y = 328, first_row_y = 348, row_step = 16;
constexpr int fundamental_y = 426, remark_y = 494;
constexpr std::array<std::string_view, 4> row_labels{"GLEICHANTEIL", "EFFEKTIVWERT", "WELLIGKEIT",
                                                     "VERZERRUNG  k"};
constexpr std::array<std::string_view, 4> remarks{
    "y n ( t )  =  SUMME DER HARMONISCHEN  k", "   VON x n ( t ),  JEDE MAL  | H ( k f1 ) |",
    "   UND UM  arg H ( k f1 )  VERSCHOBEN,", "   k = 0 ... n"};

constexpr Text header{8, 646, "ÜBERTRAGUNG DURCH EIN SYSTEM:   EINGANG  "};

// column(30) = 450 equals chart_right, so the last bars and the |H| curve end at the chart's right
// edge.
int column(int n) {
    return first_column + column_step * n;
}

// The shortest of 0.1, 1.5, 30, 0.707: at most three decimals, no trailing zeros.
std::string short_number(long double v) {
    // Keeps three decimals, then strips trailing zeros and a bare point: 1.500 becomes "1.5",
    // 30.000 becomes "30" and 0.000 becomes "0".
    std::string text = model::fixed(v, 0, 3);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string argument_text(const ViewState& s) {
    return s.arg_t ? " ( t )" : " ( X )";
}

void draw_frame(Surface& g) {
    g.set_pen_style(PenStyle::solid);
    g.set_pen_colour(colours::grey);
    g.set_pen_width(3);
    g.rectangle(frame_box.x1, frame_box.y1, frame_box.x2, frame_box.y2);
    for (const Segment& l : frame_lines) g.line(l.x1, l.y1, l.x2, l.y2);
}

// The system with its transfer function, its characteristic frequency and Q.
void draw_title(Surface& g, const model::LinearSystem& system, const ViewState& s) {
    // The name, formula and frequency symbol come from model::texts_of for the system's kind; Q is
    // added only for second-order systems.
    const model::SystemTexts& t = model::texts_of(system.kind);
    std::string text = std::string(t.name) + "      " + std::string(t.formula) + "      " +
                       std::string(t.frequency) + " = " + short_number(system.fc) + " · f1";
    if (t.second_order) text += "      Q = " + short_number(system.q);
    g.set_font_colour(s.vg_farbe);
    g.text_out(title_x, title_y, text);
}

// Value to row of the time chart over [low, high].
struct TimeScale {
    long double low, high;
    int row(long double v) const {
        // Maps low to row 290 and high to row 78; with −1 … 1, v = 0 lands on row 184.
        return time_bottom - rnd((v - low) / (high - low) * (time_bottom - time_top));
    }
};

// One scale for both curves, 0 included; an empty range becomes −1 .. 1.
TimeScale time_scale(const SystemComparison& c) {
    // Both bounds start at 0, so the zero line always lies inside the chart. A range under 1e-10
    // would make row divide by almost nothing, so flat curves get −1 … 1 instead.
    long double low = 0, high = 0;
    for (const model::PeriodSamples* samples : {&c.input_samples, &c.output_samples})
        for (long double v : *samples) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    if (high - low < 1E-10L) return {-1, 1};
    return {low, high};
}

// The value scale and the argument axis, as the function view writes them.
void draw_time_axes(Surface& g, const TimeScale& scale, const ViewState& s) {
    g.set_pen_style(PenStyle::dot);
    g.set_pen_width(1);
    g.set_pen_colour(s.vg_farbe);
    g.set_font_colour(s.vg_farbe);
    // The zero row is always drawn and labelled. The top and bottom values are written only when
    // nonzero, because a zero bound would sit on the " 0" label.
    const int zero = scale.row(0);
    g.line(mark_left, zero, time_right, zero);
    g.text_out(zero_text_x, zero - 6, " 0");
    if (scale.high != 0) g.text_out(value_text_x, time_top - 6, model::fixed(scale.high, 8, 5));
    g.line(mark_left, time_top, time_right, time_top);
    if (scale.low != 0) g.text_out(value_text_x, time_bottom - 6, model::fixed(scale.low, 8, 5));
    g.line(mark_left, time_bottom, time_right, time_bottom);
    g.line(time_left, time_bottom + 5, time_left, time_top);
    g.line(time_right, time_bottom + 5, time_right, time_top);
    g.text_out(62, axis_text_y, s.arg_t ? "t = 0.00" : "X = 0.00");
    g.text_out(396, axis_text_y, s.arg_t ? "----> t" : "----> X");
    if (s.arg_t)
        g.text_out(675, axis_text_y, "t max = T ");
    else
        g.text_out(670, axis_text_y, "X max = 2*PI ");
}

void draw_curve(Surface& g, const model::PeriodSamples& samples, const TimeScale& scale) {
    // Reads samples 0 to period_steps, so each PeriodSamples must hold grid_size values. The step
    // i = period_steps lands exactly on column 710.
    for (int i = 0; i <= period_steps; ++i) {
        const int x =
            time_left + rnd(static_cast<long double>(i) / period_steps * (time_right - time_left));
        const int y = scale.row(samples[i]);
        if (i == 0)
            g.move_to(x, y);
        else
            g.line_to(x, y);
    }
}

void draw_time_chart(Surface& g, const SystemComparison& c, std::string_view function,
                     const ViewState& s) {
    const std::string arg = argument_text(s);
    g.set_font_colour(s.farbe[input_slot]);
    g.text_out(input_legend_x, legend_y,
               "EINGANG   x n" + arg + " :  PARTIALSUMME VON  " + std::string(function) + arg);
    g.set_font_colour(s.farbe[output_slot]);
    g.text_out(output_legend_x, legend_y, "AUSGANG   y n" + arg + " :  DURCH DAS SYSTEM");

    const TimeScale scale = time_scale(c);
    draw_time_axes(g, scale, s);
    g.set_pen_style(PenStyle::solid);
    // The input is drawn thin first and the output thick over it.
    g.set_pen_width(1);
    g.set_pen_colour(s.farbe[input_slot]);
    draw_curve(g, c.input_samples, scale);
    g.set_pen_width(2);
    g.set_pen_colour(s.farbe[output_slot]);
    draw_curve(g, c.output_samples, scale);
}

// Row of a value v on a scale whose top is `top_value`, from the base row up.
int chart_row(long double v, long double top_value) {
    // v = 0 gives the base row 596, and v = top_value gives row 350. top_value must be nonzero;
    // largest and h_curve guarantee this for their callers.
    return chart_base - rnd(v / top_value * (chart_base - chart_top));
}

void draw_spectrum_frame(Surface& g, long double amplitude_scale, long double h_scale,
                         const ViewState& s) {
    g.set_font_colour(s.farbe[input_slot]);
    g.text_out(8, caption_y, "EINGANG  A [ n ]");
    g.set_font_colour(s.farbe[output_slot]);
    g.text_out(140, caption_y, "AUSGANG  A [ n ]");
    g.set_font_colour(s.vg_farbe);
    g.text_out(h_legend.x, h_legend.y, h_legend.text);
    // The left number is the amplitude scale's top and the right number is the |H| scale's top;
    // both scales share the base row as 0.
    g.text_out(8, chart_top - 6, model::fixed(amplitude_scale, 10, 7));
    g.text_out(zero_text_x, chart_base - 6, " 0");
    g.text_out(h_scale_x, chart_top - 6, model::fixed(h_scale, 0, 1));
    g.text_out(h_scale_x, chart_base - 6, "0");

    g.set_pen_colour(colours::grey);
    g.set_pen_width(1);
    g.set_pen_style(PenStyle::dot);
    g.line(chart_left, chart_top, chart_right, chart_top);
    g.line(chart_left, chart_base, chart_right, chart_base);
    // Every fifth column gets a dotted line the height of the chart and a solid tick from 4 rows
    // below the base to 5 rows above it.
    for (int n = 0; n <= last_index; n += tick_every) {
        g.set_pen_style(PenStyle::dot);
        g.line(column(n), chart_base, column(n), chart_top);
        g.set_pen_style(PenStyle::solid);
        g.line(column(n), chart_base + 4, column(n), chart_base - 5);
    }
    g.set_font_colour(s.vg_farbe);
    for (int n : numbered_columns) g.text_out(column(n) - 5, chart_base + 4, model::fixed(n, 2, 0));
    g.text_out(index_text.x, index_text.y, index_text.text);
}

void draw_bars(Surface& g, const model::CoefficientArray& amplitude, int offset, Colour colour,
               long double scale) {
    g.set_pen_style(PenStyle::solid);
    g.set_pen_width(3);
    g.set_pen_colour(colour);
    for (int n = 0; n <= last_index; ++n) {
        const int y = chart_row(amplitude[n], scale);
        // The input sits 2 columns left of its column and the output 2 columns right. A bar that
        // rounds onto the base row, such as a zero amplitude, is not drawn.
        if (y != chart_base) g.line(column(n) + offset, chart_base, column(n) + offset, y);
    }
}

// |H| at every pixel column of the chart, f = (x − 90) / 12, and the top of its scale: 1, or
// the largest value where resonance lifts the curve above 1.
constexpr int h_points = chart_right - first_column + 1;
struct HCurve {
    std::array<long double, h_points> h{};
    long double scale = 1;
};

HCurve h_curve(const model::LinearSystem& system) {
    HCurve c;
    for (int k = 0; k < h_points; ++k) {
        // Frequency k / 12 in multiples of f1 puts f = 1 at column 102 = column(1), so the curve
        // passes over each harmonic's bars. The scale starts at 1 and only grows, so a resonance
        // peak above 1 stays inside the chart.
        c.h[k] = std::abs(model::transfer(system, static_cast<long double>(k) / column_step));
        c.scale = std::max(c.scale, c.h[k]);
    }
    return c;
}

void draw_h_curve(Surface& g, const HCurve& c, const ViewState& s) {
    g.set_pen_style(PenStyle::solid);
    g.set_pen_width(1);
    g.set_pen_colour(s.vg_farbe);
    g.line(h_legend_line.x1, h_legend_line.y1, h_legend_line.x2, h_legend_line.y2);
    for (int k = 0; k < h_points; ++k) {
        // The curve is plotted against its own scale, not the amplitudes' scale.
        const int x = first_column + k, y = chart_row(c.h[k], c.scale);
        if (k == 0)
            g.move_to(x, y);
        else
            g.line_to(x, y);
    }
}

long double largest(const model::CoefficientArray& a, const model::CoefficientArray& b) {
    long double s = 0;
    for (int n = 0; n <= last_index; ++n) s = std::max({s, a[n], b[n]});
    // Returns 1 when no amplitude is positive, so chart_row never divides by zero.
    return s > 0 ? s : 1;
}

void draw_spectrum(Surface& g, const SystemComparison& c, const model::SignalData& d,
                   const ViewState& s) {
    // Input and output bars share one amplitude scale, so their heights compare directly.
    const long double amplitude_scale = largest(d.A, c.response.A);
    const HCurve h = h_curve(c.system);
    draw_spectrum_frame(g, amplitude_scale, h.scale, s);
    draw_bars(g, d.A, -bar_offset, s.farbe[input_slot], amplitude_scale);
    draw_bars(g, c.response.A, bar_offset, s.farbe[output_slot], amplitude_scale);
    draw_h_curve(g, h, s);
}

std::string value_text(long double v) {
    return model::fixed(v, 9, 5);
}

std::string distortion_text(long double k) {
    // A NaN factor prints "entfällt". Otherwise k is shown as a percentage with two decimals, so
    // 0.0523 gives 5.23 %.
    if (std::isnan(k)) return "entfällt";
    return model::fixed(100 * k, 6, 2) + " %";
}

// |H| and arg H at harmonic m, named by frequency ("f1", "3 f1"), from row y on.
void draw_gain_and_phase(Surface& g, const model::SystemResponse& r, int m,
                         const std::string& frequency, int y) {
    const long double gain = r.h_abs[m], phase = r.h_arg[m];
    std::string gain_text = "   | H ( " + frequency + " ) |  =  " + model::fixed(gain, 0, 5);
    // The dB value is added only for a positive gain, where log10 is defined.
    if (gain > 0) gain_text += "   ( " + decibel_text(gain) + " dB )";
    g.text_out(label_x, y, gain_text);
    g.text_out(label_x, y + row_step,
               "   arg H ( " + frequency + " )  =  " + model::fixed(phase, 0, 2) + " °");
}

// Gain and phase at the harmonic the student chose, below the remarks.
constexpr int harmonic_y = 576;
void draw_harmonic(Surface& g, const SystemComparison& c, int m) {
    // The block's rows are 576, 592 and 608, below the last remark row at 542; the separator is 10
    // rows above the block.
    g.line(table_left, harmonic_y - 10, table_right, harmonic_y - 10);
    const std::string number = std::to_string(m);
    g.text_out(label_x, harmonic_y, "HARMONISCHE  m = " + number + "  ( f = " + number + " f1 ):");
    draw_gain_and_phase(g, c.response, m, number + " f1", harmonic_y + row_step);
}

void draw_table(Surface& g, const SystemComparison& c, const ViewState& s) {
    g.set_font_colour(s.vg_farbe);
    g.text_out(label_x, table_title_y, "BEI   n = " + std::to_string(c.n) + " :");
    const struct {
        int x, slot;
        std::string_view title;
        const PartialSumFigures& f;
    } columns[] = {{input_x, input_slot, "EINGANG", c.input},
                   {output_x, output_slot, "AUSGANG", c.output}};
    for (const auto& col : columns) {
        g.set_font_colour(s.farbe[col.slot]);
        g.text_out(col.x, table_title_y, col.title);
        const std::string values[] = {value_text(col.f.mean), value_text(col.f.rms),
                                      value_text(col.f.ripple), distortion_text(col.f.k)};
        for (std::size_t r = 0; r < row_labels.size(); ++r)
            g.text_out(col.x, first_row_y + static_cast<int>(r) * row_step, values[r]);
    }
    g.set_font_colour(s.vg_farbe);
    for (std::size_t r = 0; r < row_labels.size(); ++r)
        g.text_out(label_x, first_row_y + static_cast<int>(r) * row_step, row_labels[r]);

    g.set_pen_style(PenStyle::solid);
    g.set_pen_width(1);
    g.set_pen_colour(colours::grey);
    // Separator 10 rows above the fundamental's block; the remarks get the same kind of separator
    // above row 494.
    g.line(table_left, fundamental_y - 10, table_right, fundamental_y - 10);

    g.set_font_colour(s.vg_farbe);
    g.text_out(label_x, fundamental_y, "GRUNDWELLE  ( f = f1 ):");
    draw_gain_and_phase(g, c.response, 1, "f1", fundamental_y + row_step);

    g.line(table_left, remark_y - 10, table_right, remark_y - 10);
    int y = remark_y;
    for (std::string_view line : remarks) {
        g.text_out(label_x, y, line);
        y += row_step;
    }
}

} // namespace

std::string decibel_text(long double gain) {
    // Tries two to six decimals and returns the first text that contains a nonzero digit. Gain
    // 1.00001 gives about 0.0000869 dB: "0.00" and "0.000" fail, so "0.0001" is returned. A level
    // that is still all zeros at six decimals returns "0.00", which also keeps "-0.00" from
    // appearing. draw_gain_and_phase calls it only for a positive gain.
    const long double level = 20 * std::log10(gain);
    for (int decimals = 2; decimals <= 6; ++decimals) {
        std::string text = model::fixed(level, 0, decimals);
        if (text.find_first_of("123456789") != std::string::npos) return text;
    }
    return "0.00";
}

void draw_system(const SystemComparison& c, const model::SignalData& d, std::string_view function,
                 const ViewState& s, Surface& surface) {
    // Forwards with no harmonic, so the harmonic block is left out.
    draw_system(c, d, function, s, surface, std::nullopt);
}

void draw_system(const SystemComparison& c, const model::SignalData& d, std::string_view function,
                 const ViewState& s, Surface& surface, std::optional<int> m) {
    // Both checks throw RangeError before the repaint, so a bad n or m leaves the surface as it
    // was.
    if (c.n < 0 || c.n > last_index) throw model::RangeError();
    if (m && (*m < 1 || *m > last_index)) throw model::RangeError();
    surface.repaint(s.window_colour);
    draw_frame(surface);
    draw_title(surface, c.system, s);
    draw_time_chart(surface, c, function, s);
    draw_spectrum(surface, c, d, s);
    draw_table(surface, c, s);
    // The header is written last, in the scale colour, after the optional harmonic block.
    if (m) draw_harmonic(surface, c, *m);
    surface.set_font_colour(s.vg_farbe);
    surface.text_out(header.x, header.y,
                     std::string(header.text) + std::string(function) + argument_text(s) +
                         ",   PARTIALSUMMEN FÜR   n =  0 .... " + std::to_string(c.n));
}

} // namespace views
