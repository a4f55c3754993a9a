// SPDX-License-Identifier: GPL-3.0-or-later
// The editing of the own function's points: rules with undo, the grid, the key steps (each
// lands on the grid, from wherever the point was).
#include "core/point_editing.h"

#include <gtest/gtest.h>

using core::key_step;
using core::PointEditing;
using core::snapped;
using model::PeriodCorner;

namespace {

// Four corners with a jump at t = 1/2, where two points already share t; adding a third point at t
// = 1/2 is refused in the editing test below.
const std::vector<PeriodCorner> square{{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}};

} // namespace

// Each step is 1/20 in y, so 1 - 40/20 = -1 exactly; EXPECT_EQ rather than EXPECT_NEAR means every
// step must land on a grid line instead of adding up rounding errors, and t stays at 0.5 because
// t_steps is 0.
TEST(KeyStep, FortyStepsDownFromOneEndAtExactlyMinusOne) {
    PeriodCorner p{0.5L, 1};
    for (int k = 0; k < 40; ++k) p = key_step(p, 0, -1, false);
    EXPECT_EQ(p.y, -1.0L);
    EXPECT_EQ(p.t, 0.5L);
}

// Each row first rounds the start to the grid, then moves by whole steps: 1/24 in t and 1/20 in y,
// or 1/120 and 1/100 when fine. For example, 0.52 rounds to 10/20 and one step up gives 11/20,
// 0.26 rounds to 6/24 and one step gives 7/24, and 0.26 fine rounds to 31/120 and one step back
// gives 30/120.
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
    // SCOPED_TRACE names the row in any failure, since all rows share one test.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const PeriodCorner p = key_step(row.from, row.t_steps, row.y_steps, row.fine);
        EXPECT_EQ(p.t, row.to.t);
        EXPECT_EQ(p.y, row.to.y);
    }
}

// add returns the index the new point takes, or -1 when it is refused. The two successful moves
// form one drag that a single undo takes back whole.
TEST(PointEditing, EditsKeepTheListValidAndUndoStepByStep) {
    PointEditing p(square);
    // t = 1/4 lies between the corners at 0 and 1/2, so the point goes in at index 1.
    EXPECT_EQ(p.add({0.25L, 0.5L}), 1);
    EXPECT_EQ(p.add({0.5L, 0}), -1) << "a third point at t = 1/2";
    // t is held between its neighbours: at t = 1/2 it would be a third point there.
    EXPECT_FALSE(p.move(1, {0.75L, 0}, true));
    EXPECT_EQ(p.points()[1], (PeriodCorner{0.25L, 0.5L}));
    EXPECT_TRUE(p.move(1, {0.3L, 0.1L}, false));
    EXPECT_TRUE(p.move(1, {0.4L, 0.2L}, false));
    // Removing the first of five points leaves four; the removal is its own undo step.
    EXPECT_TRUE(p.remove(0));
    EXPECT_EQ(p.points().size(), 4u);
    p.undo(); // the removal
    EXPECT_EQ(p.points().size(), 5u);
    p.undo(); // the whole drag
    EXPECT_EQ(p.points()[1], (PeriodCorner{0.25L, 0.5L}));
    p.undo(); // the addition
    EXPECT_EQ(p.points(), square);
    EXPECT_FALSE(p.can_undo());
    // Two redos bring back the addition and the drag but not the removal, so point 1 ends where
    // the drag ended.
    p.redo();
    p.redo();
    EXPECT_EQ(p.points()[1], (PeriodCorner{0.4L, 0.2L}));
    // After the redos the list holds (0,1), (0.4,0.2), (0.5,1), (0.5,-1), (1,-1), so t = 0.9 goes
    // in at index 4.
    EXPECT_EQ(p.add({0.9L, 0}), 4);
    EXPECT_FALSE(p.can_redo()) << "a new edit ends the redo";

    // With only two points, removal fails and the list keeps both.
    PointEditing two({{0, 0}, {1, 1}});
    EXPECT_FALSE(two.remove(0));
    EXPECT_EQ(two.points().size(), 2u);
}

// snapped rounds t to twenty-fourths and y to twentieths, then holds t in [0, 1] and y in [-1.5,
// 1.5]. For example, -0.024 is 0.48 of a twentieth and rounds to 0, while y = 2 is held at 1.5.
TEST(PointEditing, SnapsToTwentyFourthsAndTwentiethsInsideTheRange) {
    const struct {
        PeriodCorner in, out;
    } cases[] = {
        {{0.26L, 0.52L}, {0.25L, 0.5L}},
        {{0.02L, -0.024L}, {0, 0}},
        {{-0.3L, 2}, {0, 1.5L}},
        {{1.2L, -1.53L}, {1, -1.5L}},
    };
    for (const auto& c : cases) {
        const PeriodCorner s = snapped(c.in);
        // Both sides go through double before comparing, and 1E-18 is finer than the spacing of
        // doubles near these values, so the check is in effect equality.
        EXPECT_NEAR(static_cast<double>(s.t), static_cast<double>(c.out.t), 1E-18);
        EXPECT_NEAR(static_cast<double>(s.y), static_cast<double>(c.out.y), 1E-18);
    }
}
