// SPDX-License-Identifier: GPL-3.0-or-later
// The sum's box keeps the function view's columns and rules (round half to even of the long
// double value, the range the preset −1 … 1 widened to the curves, the scale marks −2 … 2) in
// a lower box; the bars share the rest of the frame. Amplitude bars show 0 … 2 (a larger one
// ends at the top with a cross line); phase bars grow up or down from their 0° line.
#include "views/synthesis_view.h"

#include "model/number_format.h"
#include "views/pixel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace views {

using model::grid_size;

namespace {

// Draws the wave-building view onto a Surface and turns pointer positions back into bar values.
// draw_synthesis paints the grey frame. sum_box then plots the sum, and the target when it is
// shown, on a range widened from −1 … 1. texts writes the status lines, and bars draws an
// amplitude bar and a phase bar for each harmonic, with the chosen one framed. harmonic_at,
// amplitude_at and phase_at use the same layout constants as bars, so changing a constant moves
// the drawing and the hit-testing together.
constexpr int box_left = 82, box_right = 710, box_top = 46, box_bottom = 376;
constexpr int box_width = box_right - box_left, box_height = box_bottom - box_top;
constexpr int mark_left = 77, mark_text_x = 67, mark_text_dy = -6;

constexpr int first_bar = 92, bar_spacing = 20, bar_width = 9;
// Amplitude bars rise from row 530: A = 1 reaches row 480 (the dotted line), and A = 2 reaches row
// 430.
constexpr int amplitude_base = 530, amplitude_pixels = 100; // A = 2 at the top
constexpr long double amplitude_shown = 2;
// Phase 0° is row 592, +180° is row 547 and −180° is row 637, so 60° is 15 rows up.
constexpr int phase_zero = 592, phase_pixels = 45; // ±180° at ±45 rows
constexpr int index_row = 643;

constexpr int sum_slot = 1, target_slot = 2, bar_slot = 3;

struct Place {
    int x, y;
};
constexpr Place frame_top_left{2, 36}, frame_bottom_right{750, 677};
constexpr Place name_text{17, 200};
constexpr Place zero_text{62, 381}, end_text{670, 381};
constexpr Place sum_text{82, 396}, target_text{82, 410};
constexpr Place amplitude_label{17, 470}, phase_label{17, 586};
constexpr Place chosen_text{82, 658}, puzzle_text{400, 658};
constexpr int text_right_end = 746;

// Maps ymin to box_bottom (376) and ymax to box_top (46), rounding half to even. For −1 … 1, v = 0
// gives 376 − 165 = 211. It needs ymax ≠ ymin, which sum_box keeps because its range always
// contains −1 … 1.
class SumMapping {
  public:
    SumMapping(long double ymin, long double ymax) : ymin_(ymin), ymax_(ymax) {}
    int y(long double v) const {
        return pixel(box_bottom - round_half_even((v - ymin_) / (ymax_ - ymin_) * box_height));
    }
    static int x(int i) { return box_left + rnd(static_cast<long double>(i) / 710 * box_width); }

  private:
    long double ymin_, ymax_;
};

constexpr std::array<std::pair<int, std::string_view>, 5> scale_marks{
    {{2, " 2"}, {1, " 1"}, {0, " 0"}, {-1, "-1"}, {-2, "-2"}}};

// Bar n stands at column 92 + 20·n, so n = 30 gives 692.
int bar_column(int n) {
    return first_bar + n * bar_spacing;
}

// Draws the grid values as one open path in whatever pen the caller has set.
void polyline(Surface& g, const SumMapping& map, const model::GridValues& values) {
    g.move_to(SumMapping::x(0), map.y(values[0]));
    for (int i = 1; i < grid_size; ++i) g.line_to(SumMapping::x(i), map.y(values[i]));
}

// lo starts at −1 and hi at 1, and each only moves outward to the extremes of the sum and, when
// target is true, of the target. So lo ≤ −1 and hi ≥ 1 always hold. w.target is read only when
// target is true.
void sum_box(Surface& g, const model::WaveBuilder& w, const model::ViewState& s, bool target) {
    long double lo = -1, hi = 1;
    const auto widen = [&](const model::GridValues& v) {
        const auto [mn, mx] = std::minmax_element(v.begin(), v.end());
        lo = std::min(lo, *mn);
        hi = std::max(hi, *mx);
    };
    widen(w.sum.psumme);
    if (target) widen(w.target->values);
    const SumMapping map(lo, hi);

    g.set_pen_style(PenStyle::dot);
    g.set_pen_width(1);
    g.set_pen_colour(s.vg_farbe);
    g.set_font_colour(s.vg_farbe);
    // A mark whose row falls outside 46 … 376 is skipped; with −1 … 1, the marks ±2 fall outside.
    // Only the 0 mark crosses the whole box; the other marks are short ticks ending at box_left.
    for (const auto& [value, text] : scale_marks) {
        const int y = map.y(value);
        if (y < box_top || y > box_bottom) continue;
        g.line(mark_left, y, value == 0 ? box_right : box_left, y);
        g.text_out(mark_text_x, add(y, mark_text_dy), text);
    }
    // An edge gets its number only when no scale mark already labels it. Because hi ≥ 1, hi equal
    // to 1 or 2 lands exactly on that mark's row.
    if (hi != 2 && hi != 1) g.text_out(7, box_top - 6, model::fixed(hi, 8, 5));
    g.line(mark_left, box_top, box_right, box_top);
    if (lo != -2 && lo != -1) g.text_out(7, box_bottom - 6, model::fixed(lo, 8, 5));
    g.line(mark_left, box_bottom, box_right, box_bottom);
    g.line(box_left, box_bottom + 5, box_left, box_top);
    g.line(box_right, box_bottom + 5, box_right, box_top);
    g.text_out(name_text.x, name_text.y, s.arg_t ? "s ( t )" : "s ( X )");
    g.text_out(zero_text.x, zero_text.y, s.arg_t ? "t = 0.00" : "X = 0.00");
    g.text_out_before(end_text.x, end_text.y, s.arg_t ? "t max = T " : "X max = 2*PI ",
                      text_right_end);

    // The target thin, so that it stays apart from the sum where the scheme gives both one
    // colour.
    g.set_pen_style(PenStyle::solid);
    g.set_pen_width(1);
    if (target) {
        g.set_pen_colour(s.farbe[target_slot]);
        polyline(g, map, w.target->values);
    }
    // The sum is drawn wider and after the target, so it stays visible where the two curves
    // overlap.
    g.set_pen_width(2);
    g.set_pen_colour(s.farbe[sum_slot]);
    polyline(g, map, w.sum.psumme);
}

// Removes the sign from "-0.00" and "-0.0", so a small negative value shown with one or two
// decimals reads as zero.
std::string number(long double v, int decimals) {
    std::string t = model::fixed(v, 1, decimals);
    return t == "-0.00" || t == "-0.0" ? t.substr(1) : t;
}

void texts(Surface& g, const model::WaveBuilder& w, const model::ViewState& s, bool target) {
    g.set_font_colour(s.farbe[sum_slot]);
    g.text_out(sum_text.x, sum_text.y,
               "WELLE AUFBAUEN:  SUMME DER HARMONISCHEN  n = 0 ... " + std::to_string(w.set.top));
    // The target line is written whenever a target exists, even when it is hidden. A hidden target
    // is marked for listening only, a puzzle asks the user to rebuild and check, and otherwise the
    // line shows the value read from difference(w).
    if (w.target) {
        g.set_font_colour(s.farbe[target_slot]);
        std::string line = "ZIEL " + w.target->name + " :  ";
        if (!target)
            line += "NUR ZU HÖREN";
        else if (w.puzzle)
            line += "NACHBAUEN UND PRÜFEN";
        else
            line += "EFFEKTIVWERT DER ABWEICHUNG  " + number(*difference(w), 2) + " %";
        g.text_out_before(target_text.x, target_text.y, line, text_right_end);
    }
    g.set_font_colour(s.vg_farbe);
    const int n = w.chosen;
    g.text_out(chosen_text.x, chosen_text.y,
               "GEWÄHLT:  n = " + std::to_string(n) + "   A = " + number(w.set.A[n], 4) +
                   "   φ = " + number(w.set.phi[n], 1) + "°");
    // A revealed solution takes precedence over a score; with neither, the puzzle line shows only
    // the level.
    if (w.puzzle) {
        std::string line = "STUFE " + std::to_string(w.puzzle->level);
        if (w.progress.revealed)
            line += " :  LÖSUNG GEZEIGT";
        else if (w.progress.score)
            line += " :  RUNDE " + std::to_string(w.progress.rounds) + " ,  ABWEICHUNG " +
                    number(*w.progress.score, 2) + " %" +
                    (w.progress.solved ? " ,  GELÖST" : " ,  NICHT GELÖST");
        g.text_out_before(puzzle_text.x, puzzle_text.y, line, text_right_end);
    }
}

void bars(Surface& g, const model::WaveBuilder& w, const model::ViewState& s) {
    g.set_font_colour(s.vg_farbe);
    g.text_out(amplitude_label.x, amplitude_label.y, "A n");
    g.text_out(phase_label.x, phase_label.y, "φ n");
    g.text_out(mark_text_x - 40, phase_zero - phase_pixels - 6, "+180");
    g.text_out(mark_text_x - 40, phase_zero + phase_pixels - 6, "-180");
    g.set_pen_style(PenStyle::dot);
    g.set_pen_width(1);
    g.set_pen_colour(s.vg_farbe);
    // The rules run from half a spacing before bar 0 to half a spacing after bar 30, that is, from
    // column 82 to column 702.
    const int left = bar_column(0) - bar_spacing / 2, right = bar_column(30) + bar_spacing / 2;
    g.line(left, amplitude_base - amplitude_pixels / 2, right,
           amplitude_base - amplitude_pixels / 2);
    g.line(left, phase_zero - phase_pixels, right, phase_zero - phase_pixels);
    g.line(left, phase_zero + phase_pixels, right, phase_zero + phase_pixels);
    g.set_pen_style(PenStyle::solid);
    g.line(left, amplitude_base, right, amplitude_base);
    g.line(left, phase_zero, right, phase_zero);

    for (int n = 0; n <= model::max_summind; ++n) {
        const int x = bar_column(n);
        if (n % 5 == 0) g.text_out(x - 6, index_row, std::to_string(n));
        const long double A = w.set.A[n];
        // |A| is capped at 2 before scaling: A = 0.5 gives 25 rows, and A = 3 gives the full 100
        // rows plus the cross line at row 430. A negative A draws its bar downward.
        const int height =
            rnd(std::min(std::fabs(A), amplitude_shown) / amplitude_shown * amplitude_pixels);
        g.set_pen_colour(s.farbe[bar_slot]);
        g.set_pen_width(bar_width);
        if (height > 0) g.line(x, amplitude_base, x, amplitude_base - (A < 0 ? -height : height));
        const int phase = rnd(w.set.phi[n] / 180 * phase_pixels);
        // No phase bar is drawn for n = 0, for a zero amplitude, or when the phase rounds to zero
        // rows.
        if (n > 0 && A != 0 && phase != 0) g.line(x, phase_zero, x, phase_zero - phase);
        g.set_pen_width(1);
        if (std::fabs(A) > amplitude_shown) {
            const int top = amplitude_base - amplitude_pixels;
            g.line(x - 6, top, x + 7, top);
        }
    }
    g.set_pen_colour(s.vg_farbe);
    const int x = bar_column(w.chosen);
    // The frame spans from 5 rows above the amplitude top down to just above the index numbers.
    g.rectangle(x - 8, amplitude_base - amplitude_pixels - 5, x + 9, index_row - 2);
}

} // namespace

void draw_synthesis(const model::WaveBuilder& w, const model::ViewState& s, Surface& g) {
    g.repaint(s.window_colour);
    g.set_pen_style(PenStyle::solid);
    g.set_pen_colour(model::colours::grey);
    g.set_pen_width(3);
    g.rectangle(frame_top_left.x, frame_top_left.y, frame_bottom_right.x, frame_bottom_right.y);
    // texts still names a target that is hidden here, but the curve and the score appear only
    // outside puzzles or at levels that model::target_shown allows.
    const bool target = w.target && (!w.puzzle || model::target_shown(w.puzzle->level));
    sum_box(g, w, s, target);
    texts(g, w, s, target);
    bars(g, w, s);
}

std::optional<int> harmonic_at(int x) {
    // Shifting by half a spacing and then dividing gives the nearest bar: x = 101 gives 19 / 20 =
    // 0, and x = 102 gives 1. Columns left of 82 are refused explicitly, because truncation toward
    // zero would map columns 63 … 81 to bar 0.
    const int n = (x - bar_column(0) + bar_spacing / 2) / bar_spacing;
    if (x < bar_column(0) - bar_spacing / 2 || n > model::max_summind) return std::nullopt;
    return n;
}

std::optional<long double> amplitude_at(int y) {
    // Accepts rows 420 to 535, slightly beyond the bar's span, then clamps the result to 0 … 2.
    // Row 480 gives 1, row 425 gives 2.1 and is clamped to 2, and row 533 gives a negative value
    // and is clamped to 0.
    if (y < amplitude_base - amplitude_pixels - 10 || y > amplitude_base + 5) return std::nullopt;
    const long double A =
        static_cast<long double>(amplitude_base - y) / amplitude_pixels * amplitude_shown;
    return std::clamp(A, 0.0L, amplitude_shown);
}

std::optional<long double> phase_at(int y) {
    // Accepts rows 542 to 642 and clamps the result to ±180°: row 570 gives 22 / 45 · 180 = 88°,
    // and row 545 gives 188°, clamped to 180°.
    if (y < phase_zero - phase_pixels - 5 || y > phase_zero + phase_pixels + 5) return std::nullopt;
    const long double phi = static_cast<long double>(phase_zero - y) / phase_pixels * 180;
    return std::clamp(phi, -180.0L, 180.0L);
}

} // namespace views
