// SPDX-License-Identifier: GPL-3.0-or-later
// n counting up by itself: its steps, its pace, and each n shown and heard as the view on show
// shows and plays it.
#include "core/auto_count.h"

#include "core/subject.h"
#include "model/run_time_errors.h"

#include <gtest/gtest.h>

#include <vector>

using core::AutoCount;
using core::Program;
using views::ViewKind;

TEST(AutoCount, CountsFromZeroToThirtyAndStops) {
    AutoCount count;
    EXPECT_FALSE(count.running());
    EXPECT_EQ(count.start(), 0);
    std::vector<int> shown;
    while (const std::optional<int> n = count.tick()) shown.push_back(*n);
    ASSERT_EQ(shown.size(), 30u);
    for (int k = 0; k < 30; ++k) EXPECT_EQ(shown[k], k + 1);
    EXPECT_FALSE(count.running());

    EXPECT_EQ(count.start(), 0); // again from the start
    EXPECT_EQ(count.tick(), 1);
    count.stop();
    EXPECT_EQ(count.tick(), std::nullopt);
}

TEST(AutoCount, PaceStartsAtSixTenthsOfASecondWithinItsSteps) {
    AutoCount count;
    EXPECT_EQ(count.interval_ms(), 600);
    count.faster();
    EXPECT_EQ(count.interval_ms(), 300);
    for (int k = 0; k < 5; ++k) count.faster();
    EXPECT_EQ(count.interval_ms(), 150);
    for (int k = 0; k < 9; ++k) count.slower();
    EXPECT_EQ(count.interval_ms(), 2400);
}

// Each n is shown in the view on show where it follows n, else in the function view, with
// the sound P plays there.
TEST(AutoCount, EachNIsShownAndHeardAsTheViewShowsIt) {
    const struct {
        ViewKind before, after;
        core::SoundRequest::Kind sound;
    } rows[] = {
        {ViewKind::function, ViewKind::function, core::SoundRequest::Kind::partial_sum},
        {ViewKind::convergence, ViewKind::convergence, core::SoundRequest::Kind::partial_sum},
        {ViewKind::system, ViewKind::system, core::SoundRequest::Kind::input_then_output},
        {ViewKind::spectrum, ViewKind::function, core::SoundRequest::Kind::partial_sum},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.before));
        Program p = core::start_program();
        p.shown = r.before;
        const core::Outcome o = core::show_upper_index(p, 7);
        EXPECT_EQ(p.state.summind, 7);
        EXPECT_EQ(o.draw, r.after);
        ASSERT_TRUE(o.play.has_value());
        EXPECT_EQ(o.play->kind, r.sound);
        EXPECT_EQ(o.play->summind, 7);
        Program expected = core::start_program();
        expected.state.summind = 7;
        core::prepare(expected);
        EXPECT_EQ(p.data.psumme, expected.data.psumme);
    }
    Program p = core::start_program();
    EXPECT_THROW(core::show_upper_index(p, 31), model::RangeError);
}
