// SPDX-License-Identifier: GPL-3.0-or-later
// Every curve of the even/odd view against the catalogue's own definition F(x): away from
// the jumps, F(t), F(-t), g = [F(t) + F(-t)]/2 and u = [F(t) - F(-t)]/2 pass within a pixel
// or two of their values.
#include "even_odd_support.h"

#include "model/catalogue.h"
#include "model/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace even_odd_test;

namespace {

// F of entry e at phase k degrees, any whole k.
long double f_at(int e, int k) {
    const int degrees = ((k % 360) + 360) % 360;
    return model::function_value(e, degrees * std::numbers::pi_v<long double> / 180);
}

long double curve_value(int e, int slot, int k) {
    const long double plus = f_at(e, k), minus = f_at(e, -k);
    switch (slot) {
    case 6:
        return plus;
    case 7:
        return minus;
    case 8:
        return (plus + minus) / 2;
    default:
        return (plus - minus) / 2;
    }
}

// Whether F jumps within three degrees of k.
bool near_jump(int e, int k) {
    for (int q = 4 * k - 12; q < 4 * k + 12; ++q) {
        const auto f = [&](int quarter) {
            const long double deg = std::fmod(std::fmod(quarter / 4.0L, 360) + 360, 360);
            return model::function_value(e, deg * std::numbers::pi_v<long double> / 180);
        };
        if (std::fabs(f(q + 1) - f(q)) > 0.05L) return true;
    }
    return false;
}

// The y (relative to y0) of every drawn segment at column k: the ends of a vertical one,
// the interpolated point of a sloped one.
std::vector<long double> ys_at(const std::vector<views::Op>& segments, int y0, int k) {
    std::vector<long double> out;
    const int x = x0 + k;
    for (const views::Op& s : segments) {
        if (s.x1 == x && s.x2 == x) {
            out.push_back(s.y1 - y0);
            out.push_back(s.y2 - y0);
        } else if (std::min(s.x1, s.x2) <= x && x <= std::max(s.x1, s.x2)) {
            const long double t = static_cast<long double>(x - s.x1) / (s.x2 - s.x1);
            out.push_back(s.y1 + t * (s.y2 - s.y1) - y0);
        }
    }
    return out;
}

} // namespace

TEST(EvenOddShape, CurvesFollowTheDefinitionsAwayFromJumps) {
    for (int nr = 1; nr <= model::function_count; ++nr) {
        const int e = model::fkt_typ(nr);
        const auto ops = draw(nr);
        for (int slot = 6; slot <= 9; ++slot) {
            const auto segments = curve_segments(ops, slot);
            const int y0 = row_y0[row_of_slot(slot)];
            // F(t) and F(-t) may sit up to two pixels off their places to stay visible;
            // entry 22's row 0 is drawn half a unit up, as its value texts say.
            const long double tolerance = slot <= 7 ? 2 : 1;
            const long double shift = slot <= 7 && e == 22 ? 0.5L : 0;
            int checked = 0;
            for (int k = -178; k <= 358; ++k) {
                if (near_jump(e, k) || near_jump(e, -k)) continue;
                const long double expected = -76 * (curve_value(e, slot, k) + shift);
                const auto ys = ys_at(segments, y0, k);
                ASSERT_FALSE(ys.empty()) << "nr " << nr << " slot " << slot << " k " << k;
                for (long double y : ys)
                    ASSERT_LE(std::fabs(y - expected), tolerance)
                        << "nr " << nr << " slot " << slot << " k " << k << " y " << double(y)
                        << " expected " << double(expected);
                ++checked;
            }
            EXPECT_GT(checked, 400) << nr;
        }
    }
}
