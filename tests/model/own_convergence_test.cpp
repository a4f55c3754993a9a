// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's convergence figures: its jumps, and its overshoot as the Gibbs overshoot
// at the largest of them, against the catalogue's square wave and a brute-force search.
#include "model/own_convergence.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace model;

namespace {

// 100·(Si(π)/π − 1/2): where the overshoot at a jump settles, in % of the jump.
constexpr long double gibbs_limit = 8.948987223608362L;

ConvergenceFigures figures_of(const std::vector<PeriodCorner>& points) {
    CoefficientArray a, b;
    own_coefficients(points, a, b);
    return own_convergence_figures(points, a, b);
}

// max (S_n − F) for every n on a grid of 50000 points from the angle `from` over `width`
// (negative: to the left), in % of jump; cos kx and sin kx by the Chebyshev recurrence. The
// grid misses a peak by at most h²/8 · max |S_n''|, here below 1E-5 %.
std::array<long double, coefficient_count>
scanned_overshoot(const std::vector<PeriodCorner>& points, long double from, long double width,
                  long double jump) {
    CoefficientArray a, b;
    own_coefficients(points, a, b);
    constexpr int count = 50000;
    std::array<long double, coefficient_count> best;
    best.fill(-1e100L);
    for (int i = 1; i <= count; ++i) {
        const long double x = from + width * i / count;
        const long double f = own_value(points, x - two_pi * std::floor(x / two_pi));
        const long double c1 = std::cos(x), s1 = std::sin(x);
        long double c_prev = 1, s_prev = 0, c = c1, s = s1, sum = a[0];
        best[0] = std::max(best[0], sum - f);
        for (int k = 1; k < coefficient_count; ++k) {
            sum += a[k] * c + b[k] * s;
            best[k] = std::max(best[k], sum - f);
            const long double c_next = 2 * c1 * c - c_prev, s_next = 2 * c1 * s - s_prev;
            c_prev = c, s_prev = s, c = c_next, s = s_next;
        }
    }
    for (long double& v : best) v = 100 * v / jump;
    return best;
}

} // namespace

TEST(OwnConvergence, JumpsInTheOrderOfTimeWithTheEndAtZero) {
    struct Row {
        const char* name;
        std::vector<PeriodCorner> points;
        std::vector<long double> t, before, after;
    };
    const std::vector<Row> rows = {
        {"square wave", {{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}}, {0, 0.5L}, {-1, 1}, {1, -1}},
        {"jump at the period's end", {{0.25L, 0}, {1, 1}, {1, -0.5L}}, {0}, {1}, {-0.5L}},
        {"continuous", {{0, 0}, {0.5L, 1}}, {}, {}, {}},
        {"two points at one t and one value", {{0, 0}, {0.5L, 1}, {0.5L, 1}, {1, 0}}, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<OwnJump> jumps = own_jumps(row.points);
        ASSERT_EQ(jumps.size(), row.t.size());
        for (std::size_t k = 0; k < jumps.size(); ++k) {
            EXPECT_EQ(jumps[k].t, row.t[k]);
            EXPECT_EQ(jumps[k].before, row.before[k]);
            EXPECT_EQ(jumps[k].after, row.after[k]);
        }
    }
}

// The own square wave is the catalogue's odd square wave (entry 2), figure for figure.
TEST(OwnConvergence, SquareWaveHasTheCatalogueSquareWavesFigures) {
    const ConvergenceFigures own = figures_of({{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}});
    const ConvergenceFigures catalogue = catalogue_convergence(2);
    EXPECT_TRUE(own.has_jump);
    EXPECT_EQ(own.overshoot_reference, catalogue.overshoot_reference);
    for (int n = 0; n < coefficient_count; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(near(own.rows[n].overshoot, catalogue.rows[n].overshoot, 1e-9L));
        EXPECT_TRUE(near(own.rows[n].power_share, catalogue.rows[n].power_share, 1e-12L));
    }
}

// A peak of 1.2 away from a jump of 1: max S_n − sup F stays below 0, while S_n rings at the
// jump by about 9 % of it.
TEST(OwnConvergence, OvershootIsTheGibbsOvershootAtTheLargestJump) {
    struct Row {
        const char* name;
        std::vector<PeriodCorner> points;
        // The higher side: from jump_x over width, halfway to the next jump on that side.
        long double jump_x, width, jump;
    };
    const std::vector<Row> rows = {
        {"rising jump after a peak of 1.2",
         {{0, 0}, {0.2L, 1.2L}, {0.4L, 0}, {0.6L, 0}, {0.6L, 1}, {0.8L, 1}, {1, 0}},
         two_pi * 0.6L,
         two_pi * 0.5L,
         1},
        {"falling jump of 1.5 beside a smaller one",
         {{0, -0.5L}, {0.3L, 1.5L}, {0.3L, 0}, {0.7L, 0.2L}, {0.7L, -0.5L}, {1, -0.5L}},
         two_pi * 0.3L,
         -two_pi * 0.3L,
         1.5L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ConvergenceFigures f = figures_of(row.points);
        EXPECT_EQ(f.overshoot_reference, row.jump);
        const auto scanned = scanned_overshoot(row.points, row.jump_x, row.width, row.jump);
        for (int n = 0; n < coefficient_count; ++n) {
            SCOPED_TRACE(n);
            // The search may only find more than the grid, and by less than the grid can miss.
            EXPECT_GE(f.rows[n].overshoot, scanned[n] - 1e-12L);
            EXPECT_LE(f.rows[n].overshoot, scanned[n] + 1e-5L);
        }
        EXPECT_TRUE(near(f.rows[30].overshoot, gibbs_limit, 0.5L));
    }
}

// Points a rounding off the grid leave steps of 1E-19 where the curve is meant to close; in
// % of such a step the overshoot would be absurd. A step too small to count is no jump: the
// figures refer to max F − min F, and a real jump's higher side runs on past such a step.
TEST(OwnConvergence, AStepTooSmallToCountIsNoJump) {
    const long double hair = 2E-19L;
    const ConvergenceFigures closing =
        figures_of({{0, -1 - hair}, {0.05L, -0.9L}, {0.95L, 0.9L}, {1, -1}});
    EXPECT_FALSE(closing.has_jump);
    EXPECT_EQ(closing.overshoot_reference, 0.9L - (-1 - hair));
    for (const ConvergenceRow& row : closing.rows)
        EXPECT_LT(std::fabs(row.overshoot), 100) << row.n;

    const ConvergenceFigures small_but_real =
        figures_of({{0, -1 - 1E-6L}, {0.05L, -0.9L}, {0.95L, 0.9L}, {1, -1}});
    EXPECT_TRUE(small_but_real.has_jump);
    EXPECT_TRUE(near(small_but_real.overshoot_reference, 1E-6L, 1E-15L));

    // A square wave with a step of 1E-14 a quarter period after its rising jump: the higher
    // side still reaches halfway to the falling jump, as the catalogue's square wave's does.
    const ConvergenceFigures square = figures_of(
        {{0, 1}, {0.25L, 1}, {0.25L, 1 - 1E-14L}, {0.5L, 1 - 1E-14L}, {0.5L, -1}, {1, -1}});
    const ConvergenceFigures catalogue = catalogue_convergence(2);
    EXPECT_TRUE(square.has_jump);
    for (int n = 1; n < coefficient_count; ++n)
        EXPECT_TRUE(near(square.rows[n].overshoot, catalogue.rows[n].overshoot, 1e-6L)) << n;
}
