// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's key steps: each lands on the grid, from wherever the point was.
#include "app/own_function_editing.h"

#include <gtest/gtest.h>

using app::key_step;
using model::PeriodCorner;

// Forty coarse steps down from value 1 must end exactly at −1, compared with EXPECT_EQ and not
// within a tolerance. The y step is 1/20, so 1 − 40/20 = −1, and no rounding drift may build up
// over the forty calls. t stays at 0.5.
TEST(KeyStep, FortyStepsDownFromOneEndAtExactlyMinusOne) {
    PeriodCorner p{0.5L, 1};
    for (int k = 0; k < 40; ++k) p = key_step(p, 0, -1, false);
    EXPECT_EQ(p.y, -1.0L);
    EXPECT_EQ(p.t, 0.5L);
}

// Each row is snapped to the grid first and stepped after. For example, 0.52 is 10.4/20 and rounds
// to 10/20, then one step up gives 11/20. Fine 0.523 is 52.3/100, so 52/100, then 51/100. Time
// 0.26 is 6.24/24, so 6/24, then 7/24. Fine time 0.26 is 31.2/120, so 31/120, then 30/120.
TEST(KeyStep, RoundsToTheGridThenSteps) {
    const struct {
        const char* name;
        PeriodCorner from;
        int t_steps, y_steps;
        bool fine;
        PeriodCorner to;
    } rows[] = {
        {"value a hair below -1, up", {0, -1.0000000000000000002L}, 0, 1, false, {0, -19 / 20.0L}},
        {"value a hair below -1, down",
         {0, -1.0000000000000000002L},
         0,
         -1,
         false,
         {0, -21 / 20.0L}},
        {"value between grid lines", {0.3L, 0.52L}, 0, 1, false, {0.3L, 11 / 20.0L}},
        {"fine value", {0.3L, 0.523L}, 0, -1, true, {0.3L, 51 / 100.0L}},
        {"time", {0.26L, 0.7L}, 1, 0, false, {7 / 24.0L, 0.7L}},
        {"fine time", {0.26L, 0.7L}, -1, 0, true, {30 / 120.0L, 0.7L}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const PeriodCorner p = key_step(row.from, row.t_steps, row.y_steps, row.fine);
        EXPECT_EQ(p.t, row.to.t);
        EXPECT_EQ(p.y, row.to.y);
    }
}
