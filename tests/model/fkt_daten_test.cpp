// SPDX-License-Identifier: GPL-3.0-or-later
// Sampling, partial sums and the vertical range.
#include "model/catalogue.h"
#include "model/constants.h"
#include "prepared_function.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace model;
using prepared_function::Prepared;

TEST(FktDaten, ConstantPartialSumsAndTheirRange) {
    struct Case {
        int nr;
        int halvings;
        long double constant, ymin, ymax;
    };
    const Case cases[] = {
        {1, 0, 0, -1, 1},     // zero samples, the preset stays
        {1, 1, 0, 0, 0},      // no preset: the range ends empty
        {12, 0, 0.5L, -1, 1}, // entry 9: a[0] = 1/2
        {22, 0, -0.5L, -1.5L, 0.5L},
    };
    for (const Case& c : cases) {
        const Prepared p({.function = c.nr, .n = 0, .halvings = c.halvings});
        for (int i = 0; i < grid_size; ++i) {
            EXPECT_EQ(p.d->psumme[i], c.constant) << c.nr << ' ' << i;
            EXPECT_EQ(p.d->harm[0][i], c.constant) << c.nr << ' ' << i;
        }
        EXPECT_EQ(p.d->ymin, c.ymin) << c.nr;
        EXPECT_EQ(p.d->ymax, c.ymax) << c.nr;
        // The arrays are complete even for n = 0.
        EXPECT_NE(p.d->c_betrag[30], 0) << c.nr;
    }
}

TEST(FktDaten, GridAndRangeOfTheSquareWave) {
    const Prepared p({.function = 9, .n = 1}); // entry 2
    EXPECT_EQ(p.s.dx, 6.283185307179586477L / 710);
    EXPECT_EQ(p.d->x[0], 0.0L);
    long double x = -p.s.dx;
    for (int i = 0; i < grid_size; ++i) {
        x += p.s.dx;
        EXPECT_EQ(p.d->x[i], x) << i; // repeated addition, not i·dx
    }
    EXPECT_TRUE(near(p.d->x[710], p.s.xmax_rad, 1e-15));
    for (int i = 0; i < grid_size; i += 71)
        EXPECT_TRUE(near(p.d->psumme[i], 4 / pi * std::sin(p.d->x[i]), 1e-17)) << i;
    EXPECT_TRUE(near(p.d->ymax, 4 / pi, 1e-4));
    EXPECT_TRUE(near(p.d->ymin, -4 / pi, 1e-4));
}

TEST(FktDaten, RaisingTheUpperIndexAddsOneHarmonic) {
    Prepared p({.function = 16, .n = 4});
    const auto psumme4 = p.d->psumme;
    const auto harm = p.d->harm;
    p.s.summind = 5;
    p.prepare();
    for (int m = 0; m <= 4; ++m) EXPECT_EQ(p.d->harm[m], harm[m]) << m;
    for (int i = 0; i < grid_size; ++i)
        EXPECT_TRUE(near(p.d->psumme[i] - psumme4[i], p.d->harm[5][i], 1e-17)) << i;
    // Rows above the upper index keep what they had.
    p.d->harm[6].fill(42);
    p.prepare();
    EXPECT_EQ(p.d->harm[6][0], 42);
}

// Every sample of every harmonic stays within 1e-15 of the direct extended formula.
TEST(FktDaten, SamplesMatchTheDirectFormula) {
    for (int halvings : {0, 3}) {
        for (int nr = 1; nr <= model::function_count; ++nr) {
            const Prepared p({.function = nr, .n = 30, .halvings = halvings});
            long double worst = 0;
            for (int m = 0; m <= 30; ++m) {
                for (int i = 0; i < grid_size; ++i) {
                    const long double x = p.d->x[i];
                    const long double direct =
                        p.d->a[m] * std::cos(m * x) + p.d->b[m] * std::sin(m * x);
                    worst = std::max(worst, std::fabs(p.d->harm[m][i] - direct));
                }
            }
            EXPECT_LE(worst, 1e-15L) << "F" << nr << " halvings " << halvings;
        }
    }
}

TEST(FktDaten, RangeSpansHarmonicsAndPartialSum) {
    for (int nr = 1; nr <= model::function_count; ++nr) {
        const Prepared p({.function = nr, .n = 7, .halvings = 1});
        long double lo = 1e100L, hi = -1e100L;
        for (int i = 0; i < grid_size; ++i) {
            for (int m = 0; m <= 7; ++m) {
                lo = std::min(lo, p.d->harm[m][i]);
                hi = std::max(hi, p.d->harm[m][i]);
            }
            lo = std::min(lo, p.d->psumme[i]);
            hi = std::max(hi, p.d->psumme[i]);
        }
        EXPECT_EQ(p.d->ymin, lo) << nr;
        EXPECT_EQ(p.d->ymax, hi) << nr;
    }
}

// Where the grid keeps its columns (as where long double is slow), every preparation gives
// the same bits as turning the harmonics on sample by sample, through a run of commands on
// one set of data: n raised and lowered, another function, the interval halved and doubled.
TEST(FktDaten, KeptColumnsGiveTheSameSamples) {
    struct Step {
        int nr, n, halvings;
    };
    const Step steps[] = {{9, 5, 0}, {9, 30, 0}, {16, 30, 0}, {16, 3, 1}, {22, 30, 1}, {1, 30, 0}};
    Prepared turning({.function = 9, .n = 5}), kept({.function = 9, .n = 5});
    kept.d->turns = HarmonicGrid(true);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message()
                     << "F" << step.nr << " n " << step.n << " halvings " << step.halvings);
        for (Prepared* p : {&turning, &kept}) {
            p->s =
                model::view_state_of({.function = step.nr, .n = step.n, .halvings = step.halvings});
            p->prepare();
        }
        for (int m = 0; m <= step.n; ++m) ASSERT_EQ(kept.d->harm[m], turning.d->harm[m]) << m;
        EXPECT_EQ(kept.d->psumme, turning.d->psumme);
        EXPECT_EQ(kept.d->ymin, turning.d->ymin);
        EXPECT_EQ(kept.d->ymax, turning.d->ymax);
    }
}
