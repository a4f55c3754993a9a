// SPDX-License-Identifier: GPL-3.0-or-later
// The switch-on view in the program's language: the system view's grey frame, one chart of
// K periods from column 82 to 710 on one scale for both curves (0 included), the steady
// state in colour slot 4 and thin, the output from rest in slot 5 and thick.
#include "views/transient_view.h"

#include "model/bode.h"
#include "model/number_format.h"
#include "model/run_time_errors.h"
#include "views/bode_view_title.h"
#include "views/pixel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace views {

namespace {

using model::ViewState;
namespace colours = model::colours;

// Draws the switch-on view. draw_transient checks that both sample vectors fit the period count,
// then paints the frame, title and legends, the axes, the steady state and the output on one
// shared scale, the decay-time marker and the remarks. Scale turns values into rows, and column
// turns times measured in periods into columns. draw_curve and draw_decay_time both use column, so
// the curves and the dashed marker line up.
constexpr int steady_slot = 4, output_slot = 5;

constexpr int frame_left = 2, frame_top = 36, frame_right = 750, frame_bottom = 677;
constexpr int header_line = 636;
constexpr int title_x = 10, title_y = 40, legend_y = 58;
// The chart always spans columns 82 to 710 and rows 84 to 560, whatever the number of periods.
constexpr int chart_left = 82, chart_right = 710, chart_top = 84, chart_bottom = 560;
constexpr int value_text_x = 7, zero_text_x = 67, axis_text_y = 568;
constexpr int remark_x = 10, remark_y = 596;

struct Scale {
    long double low, high;
    int row(long double v) const {
        // Maps low to row 560 and high to row 84, with 476 rows between them.
        return chart_bottom - rnd((v - low) / (high - low) * (chart_bottom - chart_top));
    }
};

Scale scale_of(const model::SwitchOnSamples& samples) {
    // Both bounds start at 0, so the zero line is always inside; a range under 1e-10 becomes −1 …
    // 1 so that row never divides by almost nothing.
    long double low = 0, high = 0;
    for (const std::vector<long double>* curve : {&samples.steady, &samples.output})
        for (long double v : *curve) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    if (high - low < 1E-10L) return {-1, 1};
    return {low, high};
}

int column(long double t, int periods) {
    // t counts periods, so t = periods lands on column 710; with 4 periods, t = 1 gives 82 + 157 =
    // 239.
    return chart_left + rnd(t / periods * (chart_right - chart_left));
}

// A period numbered every 1, 5 or 10 periods, so that the numbers keep apart.
int numbering_step(int periods) {
    // Up to 10 periods every period is numbered, up to 50 every fifth, and beyond that every
    // tenth; 20 periods are numbered 0, 5, 10, 15, 20.
    if (periods <= 10) return 1;
    return periods <= 50 ? 5 : 10;
}

void draw_axes(Surface& g, const Scale& scale, int periods, const ViewState& s) {
    g.set_pen_style(PenStyle::dot);
    g.set_pen_width(1);
    g.set_pen_colour(s.vg_farbe);
    g.set_font_colour(s.vg_farbe);
    const int zero = scale.row(0);
    g.line(chart_left - 5, zero, chart_right, zero);
    g.text_out(zero_text_x, zero - 6, " 0");
    // A bound gets its own line and value only when it is nonzero, because a zero bound is the
    // zero line.
    for (const long double v : {scale.high, scale.low})
        if (v != 0) {
            g.line(chart_left - 5, scale.row(v), chart_right, scale.row(v));
            g.text_out(value_text_x, scale.row(v) - 6, model::fixed(v, 8, 5));
        }
    const int step = numbering_step(periods);
    for (int k = 0; k <= periods; ++k) {
        const int x = column(k, periods);
        const bool numbered = k % step == 0;
        g.set_pen_colour(numbered ? s.vg_farbe : colours::grey);
        // Numbered period lines use the scale colour and reach 5 rows below the chart; the others
        // are grey and stop at the chart's bottom.
        g.line(x, chart_bottom + (numbered ? 5 : 0), x, chart_top);
        if (numbered)
            g.text_out(x - 3 * static_cast<int>(std::to_string(k).size()), axis_text_y,
                       std::to_string(k));
    }
    g.text_out(380, axis_text_y + 14, "----> t / T");
}

// Consecutive samples on one pixel give one point.
void draw_curve(Surface& g, const std::vector<long double>& values, int periods,
                const Scale& scale) {
    const int per = model::switch_on_samples_per_period;
    int last_x = 0, last_y = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Sample i lies at i / switch_on_samples_per_period periods; a sample landing on the same
        // pixel as the previous one adds no line segment.
        const int x = column(static_cast<long double>(i) / per, periods);
        const int y = scale.row(values[i]);
        if (i == 0)
            g.move_to(x, y);
        else if (x != last_x || y != last_y)
            g.line_to(x, y);
        last_x = x;
        last_y = y;
    }
}

// The decay time of the free response dashed where it falls inside the chart, and its value.
void draw_decay_time(Surface& g, const model::LinearSystem& system, int periods,
                     const ViewState& s) {
    const long double tau = model::decay_time_periods(system);
    const bool first_order = !model::texts_of(system.kind).second_order;
    const std::string symbol = first_order ? "τ" : "2Q / ω0";
    // The dashed line appears only when tau lies within the charted periods; the line of text with
    // its value is written in every case.
    if (tau <= periods) {
        const int x = column(tau, periods);
        g.set_pen_style(PenStyle::dash);
        g.set_pen_width(1);
        g.set_pen_colour(s.vg_farbe);
        g.line(x, chart_bottom, x, chart_top);
        g.set_font_colour(s.vg_farbe);
        g.text_out(x + 3, chart_top + 2, symbol);
    }
    // tau is counted in periods and a period lasts 1 / sound_f1_hz seconds, so tau / sound_f1_hz ·
    // 1000 gives milliseconds.
    const std::string ms = model::fixed(tau / model::sound_f1_hz * 1000, 0, 4);
    const std::string in_periods = model::fixed(tau, 0, 4);
    g.set_font_colour(s.vg_farbe);
    g.text_out(remark_x, remark_y,
               first_order
                   ? "ZEITKONSTANTE  τ = RC = 1 / ( 2π fg ) = " + ms + " ms = " + in_periods + " T"
                   : "ABKLINGZEIT DER EIGENSCHWINGUNG  2Q / ω0 = " + ms + " ms = " + in_periods +
                         " T");
}

} // namespace

void draw_transient(const model::SwitchOnSamples& samples, const model::LinearSystem& system,
                    std::string_view function, const ViewState& s, Surface& surface) {
    const int periods = samples.periods;
    const std::size_t count =
        static_cast<std::size_t>(periods) * model::switch_on_samples_per_period + 1;
    // K periods take K · switch_on_samples_per_period + 1 samples, counting both ends. A size
    // mismatch or a period count outside min_periods … max_periods throws RangeError before
    // anything is painted.
    if (periods < model::min_periods || periods > model::max_periods ||
        samples.output.size() != count || samples.steady.size() != count)
        throw model::RangeError();
    surface.repaint(s.window_colour);
    surface.set_pen_style(PenStyle::solid);
    surface.set_pen_colour(colours::grey);
    surface.set_pen_width(3);
    surface.rectangle(frame_left, frame_top, frame_right, frame_bottom);
    surface.line(frame_left, header_line, frame_right, header_line);
    surface.set_font_colour(s.vg_farbe);
    surface.text_out(title_x, title_y, system_title_line(system));
    surface.set_font_colour(s.farbe[output_slot]);
    surface.text_out(chart_left, legend_y, "AUSGANG AUS DER RUHE   y ( t )");
    surface.set_font_colour(s.farbe[steady_slot]);
    surface.text_out(400, legend_y, "EINGESCHWUNGEN   y n ( t )");

    const Scale scale = scale_of(samples);
    draw_axes(surface, scale, periods, s);
    surface.set_pen_style(PenStyle::solid);
    surface.set_pen_width(1);
    surface.set_pen_colour(s.farbe[steady_slot]);
    draw_curve(surface, samples.steady, periods, scale);
    surface.set_pen_width(2);
    surface.set_pen_colour(s.farbe[output_slot]);
    draw_curve(surface, samples.output, periods, scale);
    // Called after the curves, so the dashed line lies on top of them.
    draw_decay_time(surface, system, periods, s);
    surface.set_font_colour(s.vg_farbe);
    // Written 16 rows below the decay-time text; it names the partial sum up to s.summind that is
    // switched on.
    surface.text_out(remark_x, remark_y + 16,
                     "BEI  t = 0  EINGESCHALTET:  x n ( t )  =  PARTIALSUMME VON  " +
                         std::string(function) + " ( t )  BIS  n = " + std::to_string(s.summind) +
                         ",  SYSTEM IN RUHE");
    surface.text_out(
        8, 646,
        "EINSCHALTEN AUS DER RUHE:   " + std::string(model::texts_of(system.kind).name) + ",   " +
            std::to_string(periods) + " PERIODEN");
}

} // namespace views
