// SPDX-License-Identifier: GPL-3.0-or-later
// The double estimate of a value's pixel against the long double formula it stands for.
#include "views/scaled_rounding.h"

#include "views/pixel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

long double formula(long double v, long double from, long double to, int pixels) {
    return views::round_half_even((v - from) / (to - from) * pixels);
}

// Over a sweep of values across and beyond each scale, the estimate decides nearly every
// value, and always as the long double formula does.
TEST(ScaledRounding, DecidesAsTheLongDoubleFormula) {
    struct Row {
        const char* name;
        long double from, to;
        int pixels;
    };
    const Row rows[] = {
        {"the square wave's range", -4 / 3.141592653589793238L, 4 / 3.141592653589793238L, 571},
        {"a preset", -1.5L, 1.5L, 571},
        {"a narrow range far from zero", 1000.25L, 1000.2500001L, 571},
        {"a wide range", -3e12L, 1e11L, 400},
        {"a falling scale", 2, -2, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const views::ScaledRounding quick(row.from, row.to, row.pixels);
        const long double span = row.to - row.from;
        int decided = 0, values = 0;
        for (int k = -20000; k <= 40000; ++k, ++values) {
            // Steps of an odd fraction of a pixel: most land near, some right on, a boundary.
            const long double v = row.from + span * k / (20000.0L * row.pixels / 7);
            const std::optional<int> estimate = quick(v);
            if (!estimate) continue;
            ++decided;
            ASSERT_EQ(*estimate, formula(v, row.from, row.to, row.pixels)) << k;
        }
        EXPECT_GT(decided, values * 9 / 10);
    }
}

// On a scale of one pixel per unit the formula's value is v itself: a tie, and a value
// closer to it than the estimate can tell, are left to the formula; a value clear of it is
// decided.
TEST(ScaledRounding, LeavesTiesToTheFormula) {
    struct Row {
        const char* name;
        long double v;
        std::optional<int> estimate;
    };
    const Row rows[] = {
        {"a tie", 300.5L, std::nullopt},
        {"a tie below zero", -7.5L, std::nullopt},
        {"just above a tie", 300.5L + 0x1p-50L, std::nullopt},
        {"clear above a tie", 300.5L + 1e-9L, 301},
        {"clear below a tie", 300.5L - 1e-9L, 300},
        {"a whole number", 17, 17},
    };
    const views::ScaledRounding quick(0, 512, 512);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(quick(row.v), row.estimate);
    }
}

TEST(ScaledRounding, LeavesWhatIsNotAPixelToTheFormula) {
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    struct Row {
        const char* name;
        long double from, to, v;
    };
    const Row rows[] = {
        {"not a number", -1, 1, std::numeric_limits<long double>::quiet_NaN()},
        {"infinite", -1, 1, inf},
        {"beyond 2^30 pixels", -1, 1, 1e7L},
        {"beyond double", -1, 1, 1e4000L},
        {"an empty scale", 1, 1, 0.5L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(views::ScaledRounding(row.from, row.to, 571)(row.v), std::nullopt);
    }
}

} // namespace
