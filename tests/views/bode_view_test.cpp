// SPDX-License-Identifier: GPL-3.0-or-later
// The Bode view read back from its display list: |H| and arg H where the formulas put them
// on the logarithmic axis and the dB and degree scales, the asymptotes' slopes in pixels,
// the harmonics the input has as points, the dB marks, and the texts of fc in Hz and τ.
#include "views/bode_view.h"

#include "model/bode.h"
#include "model/number_format.h"
#include "model/prepared_function.h"
#include "model/run_time_errors.h"
#include "picture_queries.h"
#include "views/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace views;
using model::LinearSystem;
using model::SystemKind;
using picture_queries::find_text;

namespace {

// "F3"; built in steps, as GCC 12 warns falsely of "F" + std::to_string(nr) at -O2.
std::string name_of(int nr) {
    std::string name = "F";
    name += std::to_string(nr);
    return name;
}

constexpr int left = 82, right = 710;
constexpr int gain_top = 78, gain_bottom = 314, phase_top = 364, phase_bottom = 580;

struct Drawn : prepared_function::Prepared {
    Picture p;
    Drawn(int nr, int n, LinearSystem system, int scheme = 2)
        : Prepared({.function = nr, .n = n, .scheme = scheme}) {
        draw_bode(system, *d, name_of(nr), s, p);
    }
    std::vector<Op> lines(int width, PenStyle style, Colour c) const {
        std::vector<Op> out;
        for (const Op& op : p.ops())
            if (op.kind == Op::Kind::line && op.pen.width == width && op.pen.style == style &&
                op.pen.colour == c)
                out.push_back(op);
        return out;
    }
};

long double f_at(int x) {
    return std::pow(10.0L, -1 + 3.0L * (x - left) / (right - left));
}

long double row_of(long double v, long double high, long double low, int top, int bottom) {
    return bottom - (v - low) / (high - low) * (bottom - top);
}

} // namespace

// Every end of a thick segment lies on |H| in dB (scale +20 .. −80 dB, or +40 .. −60 dB where
// the LC low-pass's resonance rises above 20 dB) or on arg H (+90° .. −180°).
TEST(BodeView, CurvesFollowTheFormulas) {
    struct Row {
        const char* name;
        LinearSystem system;
        long double high;
    };
    const Row rows[] = {
        {"RC low-pass", {SystemKind::lowpass1, 1, 0.707L}, 20},
        {"RC high-pass", {SystemKind::highpass1, 3, 0.707L}, 20},
        {"LC low-pass, Q = 20", {SystemKind::lowpass2, 2, 20}, 40},
        {"band-pass, Q = 10", {SystemKind::bandpass, 5, 10}, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Drawn v(3, 5, row.system);
        const std::vector<Op> curve = v.lines(2, PenStyle::solid, v.s.farbe[5]);
        ASSERT_GT(curve.size(), 300U);
        int gain_ends = 0, phase_ends = 0;
        // The row of the curve over a pixel column, between its two edges (the column is
        // rounded; at a sharp resonance the phase turns by several rows in one column).
        const auto within = [&](int x, int y, auto row_at) {
            const long double a = row_at(f_at(x) * std::pow(10.0L, -1.5L / (right - left)));
            const long double b = row_at(f_at(x) * std::pow(10.0L, 1.5L / (right - left)));
            return y >= std::min(a, b) - 1 && y <= std::max(a, b) + 1;
        };
        const auto gain_row = [&](long double f) {
            return row_of(model::bode_point(row.system, f).gain_db, row.high, row.high - 100,
                          gain_top, gain_bottom);
        };
        const auto phase_row = [&](long double f) {
            return row_of(model::bode_point(row.system, f).phase, 90, -180, phase_top,
                          phase_bottom);
        };
        for (const Op& op : curve)
            for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}}) {
                if (y <= gain_bottom) {
                    ++gain_ends;
                    if (y == gain_bottom) continue; // cut at the scale's foot
                    EXPECT_TRUE(within(x, y, gain_row)) << x << " " << y;
                } else {
                    ++phase_ends;
                    EXPECT_TRUE(within(x, y, phase_row)) << x << " " << y;
                }
            }
        EXPECT_GT(gain_ends, 100);
        EXPECT_GT(phase_ends, 100);
        ASSERT_NE(find_text(v.p, model::fixed(row.high, 5, 0) + " dB"), nullptr);
        ASSERT_NE(find_text(v.p, model::fixed(row.high - 100, 5, 0) + " dB"), nullptr);
    }
}

// The dashed asymptotes fall by their slopes: 2.36 pixels a dB over 209.33 pixels a decade.
TEST(BodeView, AsymptoteSlopes) {
    struct Row {
        const char* name;
        LinearSystem system;
        std::vector<int> slopes;
    };
    const Row rows[] = {
        {"RC low-pass", {SystemKind::lowpass1, 0.5L, 0.707L}, {0, -20}},
        {"RC high-pass", {SystemKind::highpass1, 2, 0.707L}, {20, 0}},
        {"LC low-pass", {SystemKind::lowpass2, 1, 0.707L}, {0, -40}},
        {"band-pass", {SystemKind::bandpass, 3, 2}, {20, -20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Drawn v(3, 5, row.system);
        std::vector<Op> pieces;
        for (const Op& op : v.lines(1, PenStyle::dash, v.s.vg_farbe))
            if (op.x1 != op.x2) pieces.push_back(op); // not the upright mark of fc
        ASSERT_EQ(pieces.size(), row.slopes.size());
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const Op& op = pieces[k];
            const long double db_per_pixel = 100.0L / (gain_bottom - gain_top);
            const long double decades = 3.0L * (op.x2 - op.x1) / (right - left);
            EXPECT_NEAR(-(op.y2 - op.y1) * db_per_pixel / decades, row.slopes[k], 0.5);
        }
    }
}

// Points at the harmonics the input has: the odd ones of the square wave F3 up to n = 7.
TEST(BodeView, HarmonicsAsPoints) {
    const LinearSystem system{SystemKind::lowpass1, 1, 0.707L};
    const Drawn v(3, 7, system);
    std::vector<int> gain_points;
    for (const Op& op : picture_queries::of_kind(v.p, Op::Kind::rect))
        if (op.pen.colour == v.s.farbe[4] && op.y1 > gain_top && op.y2 < gain_bottom &&
            op.x1 >= left)
            gain_points.push_back(op.x1 + 2);
    const long double decade = (right - left) / 3.0L;
    std::vector<int> expected;
    for (int k : {1, 3, 5, 7})
        expected.push_back(static_cast<int>(std::nearbyint(left + (std::log10(k) + 1) * decade)));
    EXPECT_EQ(gain_points, expected);
}

TEST(BodeView, FrequencyInHzAndTimeConstant) {
    const Drawn low(1, 5, {SystemKind::lowpass1, 1, 0.707L});
    EXPECT_NE(find_text(low.p, "RC-Tiefpass 1. Ordnung      H = 1 / (1 + j f/fg)      fg = 300 Hz "
                               "= 1 · f1      τ = RC = 0.5305 ms"),
              nullptr);
    for (const char* mark : {"0.1", "1", "10", "100", "30 Hz", "300 Hz", "3 kHz", "30 kHz", "fg"})
        EXPECT_NE(find_text(low.p, mark), nullptr) << mark;
    const Drawn band(1, 5, {SystemKind::bandpass, 0.5L, 20});
    EXPECT_NE(find_text(band.p, "Bandpass (Schwingkreis)      H = 1 / (1 + j Q (f/f0 − f0/f))     "
                                " f0 = 150 Hz = 0.5 · f1      Q = 20"),
              nullptr);
}
