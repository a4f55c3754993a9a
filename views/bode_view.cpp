// SPDX-License-Identifier: GPL-3.0-or-later
// The Bode view in the program's language: the system view's grey frame, two charts over one
// logarithmic axis (three decades of 628/3 pixels from column 82), |H| and arg H in colour
// slot 5 and thick, the harmonics in slot 4, the asymptotes dashed in the text colour.
#include "views/bode_view.h"

#include "model/bode.h"
#include "model/number_format.h"
#include "model/run_time_errors.h"
#include "views/bode_view_title.h"
#include "views/pixel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace views {

namespace {

using model::ViewState;
namespace colours = model::colours;

constexpr int curve_slot = 5, harmonic_slot = 4;

struct Segment {
    int x1, y1, x2, y2;
};

constexpr Segment frame_box{2, 36, 750, 677};
constexpr int header_line = 636, chart_divider = 334;
constexpr int title_x = 10, title_y = 40;

constexpr int axis_left = 82, axis_right = 710;
constexpr int decades = 3;
constexpr int label_x = 8;

// A chart: its rows and the values at its top and bottom, a mark every `step`.
struct Chart {
    int top, bottom;
    long double high, low, step;
    int row(long double v) const { return bottom - rnd((v - low) / (high - low) * (bottom - top)); }
};

constexpr int gain_top = 78, gain_bottom = 314;
constexpr int phase_top = 364, phase_bottom = 580;
constexpr long double db_step = 20, db_span = 100;
constexpr Chart phase_chart{phase_top, phase_bottom, 90, -180, 45};
constexpr int frequency_text_y = phase_bottom + 6, hz_text_y = phase_bottom + 22;
constexpr int axis_name_x = 130; // between the first two decades

// Column of frequency f (in f1).
long double column_of(long double f) {
    return axis_left + (std::log10(f) + 1) / decades * (axis_right - axis_left);
}

int column(long double f) {
    return rnd(column_of(f));
}

// The dB scale: from the next multiple of 20 dB above the curve's peak (at least +20 dB) down
// by 100 dB; a curve below the bottom is cut there.
Chart gain_chart(const std::array<model::BodePoint, model::bode_point_count>& curve) {
    long double peak = 0;
    for (const model::BodePoint& p : curve) peak = std::max(peak, p.gain_db);
    const long double high = std::max(db_step, db_step * std::ceil(peak / db_step));
    return {gain_top, gain_bottom, high, high - db_span, db_step};
}

// The straight line from (x1, v1) to (x2, v2), value v on the chart's scale, cut to the
// chart's band; nothing where the line lies wholly outside it.
void clipped_line(Surface& g, const Chart& c, long double x1, long double v1, long double x2,
                  long double v2) {
    const auto at = [&](long double v) { return x1 + (x2 - x1) * (v - v1) / (v2 - v1); };
    for (const long double edge : {c.high, c.low}) {
        const bool first_out = edge == c.high ? v1 > edge : v1 < edge;
        const bool second_out = edge == c.high ? v2 > edge : v2 < edge;
        if (first_out && second_out) return;
        if (first_out) {
            x1 = at(edge);
            v1 = edge;
        } else if (second_out) {
            x2 = at(edge);
            v2 = edge;
        }
    }
    g.line(rnd(x1), c.row(v1), rnd(x2), c.row(v2));
}

void draw_frame(Surface& g) {
    g.set_pen_style(PenStyle::solid);
    g.set_pen_colour(colours::grey);
    g.set_pen_width(3);
    g.rectangle(frame_box.x1, frame_box.y1, frame_box.x2, frame_box.y2);
    g.line(frame_box.x1, header_line, frame_box.x2, header_line);
    g.line(frame_box.x1, chart_divider, frame_box.x2, chart_divider);
}

// The decades dotted across the chart, ticks at 2..9 of each decade at its foot, the value
// marks dotted with their texts.
void draw_grid(Surface& g, const Chart& c, std::string_view unit, const ViewState& s) {
    g.set_pen_width(1);
    g.set_pen_colour(colours::grey);
    for (int e = -1; e <= 2; ++e) {
        const int x = column(std::pow(10.0L, e));
        g.set_pen_style(PenStyle::dot);
        g.line(x, c.bottom + 5, x, c.top);
        g.set_pen_style(PenStyle::solid);
        if (e < 2)
            for (int m = 2; m <= 9; ++m) {
                const int xm = column(m * std::pow(10.0L, e));
                g.line(xm, c.bottom, xm, c.bottom - 5);
            }
    }
    g.set_font_colour(s.vg_farbe);
    for (long double v = c.high; v >= c.low; v -= c.step) {
        g.set_pen_style(PenStyle::dot);
        g.set_pen_colour(v == 0 ? s.vg_farbe : colours::grey);
        g.line(axis_left - 5, c.row(v), axis_right, c.row(v));
        g.text_out(label_x, c.row(v) - 6, model::fixed(v, 5, 0) + std::string(unit));
    }
}

void draw_frequency_axis(Surface& g, const ViewState& s) {
    struct Decade {
        long double f;
        std::string_view f1_text, hz_text;
    };
    constexpr std::array<Decade, 4> marks{
        {{0.1L, "0.1", "30 Hz"}, {1, "1", "300 Hz"}, {10, "10", "3 kHz"}, {100, "100", "30 kHz"}}};
    g.set_font_colour(s.vg_farbe);
    for (const Decade& d : marks) {
        const int x = column(d.f);
        g.text_out(x - 3 * static_cast<int>(d.f1_text.size()), frequency_text_y, d.f1_text);
        g.text_out(x - 12, hz_text_y, d.hz_text);
    }
    g.text_out(axis_name_x, frequency_text_y, "f / f1  -->");
    g.text_out(axis_name_x, hz_text_y, "f  ( f1 = 300 Hz )  -->");
}

// The characteristic frequency dashed through both charts, named at the top.
void draw_fc(Surface& g, const model::LinearSystem& system, const ViewState& s) {
    const int x = column(system.fc);
    g.set_pen_style(PenStyle::dash);
    g.set_pen_width(1);
    g.set_pen_colour(s.vg_farbe);
    g.line(x, gain_bottom, x, gain_top);
    g.line(x, phase_bottom, x, phase_top);
    g.set_font_colour(s.vg_farbe);
    g.text_out(x + 3, gain_top + 2, model::texts_of(system.kind).frequency);
}

void draw_asymptotes(Surface& g, const Chart& c, const model::LinearSystem& system,
                     const ViewState& s) {
    g.set_pen_style(PenStyle::dash);
    g.set_pen_width(1);
    g.set_pen_colour(s.vg_farbe);
    for (const model::AsymptotePiece& p : model::asymptotes(system))
        clipped_line(g, c, column_of(p.f_from), p.db_from, column_of(p.f_to), p.db_to());
}

template <typename Value>
void draw_curve(Surface& g, const Chart& c,
                const std::array<model::BodePoint, model::bode_point_count>& curve, Value value,
                const ViewState& s) {
    g.set_pen_style(PenStyle::solid);
    g.set_pen_width(2);
    g.set_pen_colour(s.farbe[curve_slot]);
    for (int k = 1; k < model::bode_point_count; ++k)
        clipped_line(g, c, column_of(curve[k - 1].f), value(curve[k - 1]), column_of(curve[k].f),
                     value(curve[k]));
}

// The harmonics 1..n that the input has, as small squares on both curves.
void draw_harmonics(Surface& g, const Chart& gain, const model::LinearSystem& system,
                    const model::SignalData& d, int n, const ViewState& s) {
    long double largest = 0;
    for (int k = 1; k <= n; ++k) largest = std::max(largest, d.A[k]);
    g.set_pen_style(PenStyle::solid);
    g.set_pen_width(1);
    g.set_pen_colour(s.farbe[harmonic_slot]);
    for (int k = 1; k <= n; ++k) {
        if (!(d.A[k] > 1E-9L * largest)) continue;
        const model::BodePoint p = model::bode_point(system, k);
        const int x = column(k);
        for (const auto& [chart, v] : {std::pair{gain, p.gain_db}, std::pair{phase_chart, p.phase}})
            if (v <= chart.high && v >= chart.low)
                g.rectangle(x - 2, chart.row(v) - 2, x + 3, chart.row(v) + 3);
    }
}

} // namespace

void draw_bode(const model::LinearSystem& system, const model::SignalData& d,
               std::string_view function, const ViewState& s, Surface& surface) {
    const int n = s.summind;
    if (n < 0 || n > model::max_summind) throw model::RangeError();
    const auto curve = model::bode_curve(system);
    const Chart gain = gain_chart(curve);
    surface.repaint(s.window_colour);
    draw_frame(surface);
    surface.set_font_colour(s.vg_farbe);
    surface.text_out(title_x, title_y, system_title_line(system));
    surface.set_font_colour(s.farbe[curve_slot]);
    surface.text_out(axis_left, 58, "| H ( f ) |  IN  dB");
    surface.text_out(axis_left, chart_divider + 6, "arg H ( f )  IN  °");
    surface.set_pen_style(PenStyle::solid);
    surface.set_pen_width(1);
    surface.set_pen_colour(s.farbe[harmonic_slot]);
    surface.rectangle(360, 62, 365, 67);
    surface.set_font_colour(s.farbe[harmonic_slot]);
    surface.text_out(372, 58,
                     "HARMONISCHE  k f1  VON  " + std::string(function) + ",  k = 1 ... " +
                         std::to_string(n));
    surface.set_font_colour(s.vg_farbe);
    surface.text_out(600, chart_divider + 6, "- - -  ASYMPTOTEN");
    draw_grid(surface, gain, " dB", s);
    draw_grid(surface, phase_chart, " °", s);
    draw_frequency_axis(surface, s);
    draw_fc(surface, system, s);
    draw_asymptotes(surface, gain, system, s);
    draw_curve(
        surface, gain, curve, [](const model::BodePoint& p) { return p.gain_db; }, s);
    draw_curve(
        surface, phase_chart, curve, [](const model::BodePoint& p) { return p.phase; }, s);
    draw_harmonics(surface, gain, system, d, n, s);
    surface.set_font_colour(s.vg_farbe);
    surface.text_out(8, 646,
                     "BODE-DIAGRAMM:   " + std::string(model::texts_of(system.kind).name) +
                         ",   EINGANG  " + std::string(function) + ",   n = " + std::to_string(n));
}

} // namespace views
