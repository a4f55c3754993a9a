// SPDX-License-Identifier: GPL-3.0-or-later
// N in the real window: n from 0 on, each step shown and heard; U and Shift+U keep it
// counting at another pace; any other key or a click stops it.
#include "app/auto_count_timer.h"

#include "expected_canvas.h"
#include "model/partial_sum_sound.h"
#include "test_window.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace app;

namespace {

struct Window : TestWindow {
    // Every question is answered "nein". The window is activated so that key clicks reach it.
    Window() : TestWindow(standard_screen, Answer::nein) { activate(); }
};

} // namespace

TEST(AutoCountTimer, CountsShowsAndPlaysEachN) {
    Window win;
    AutoCountTimer& count = win.w.auto_count();
    // N starts counting at n = 0 and already shows and plays that first step.
    QTest::keyClick(&win.w, Qt::Key_N);
    EXPECT_TRUE(count.running());
    EXPECT_EQ(win.w.state().summind, 0);
    // Calling step() directly advances the count without waiting for the timer.
    count.step();
    count.step();
    EXPECT_EQ(win.w.state().summind, 2);
    EXPECT_EQ(canvas_of(win.w.picture()),
              expected_canvas(win.w.state(), views::ViewKind::function));
    // Three sounds: n = 0 on start and one for each of the two steps, so index 2 is the sound for
    // n = 2.
    ASSERT_EQ(win.audio.played.size(), 3u);
    const model::SignalData& d = win.w.data();
    EXPECT_EQ(win.audio.played[2],
              wave_bytes(model::partial_sum_samples(d.a, d.b, 2), model::partial_sound_rate));

    QTest::keyClick(&win.w, Qt::Key_U);
    EXPECT_EQ(count.interval_ms(), 300);
    // Starting from 300 ms, two Shift+U bring the interval to 1200 ms.
    QTest::keyClick(&win.w, Qt::Key_U, Qt::ShiftModifier);
    QTest::keyClick(&win.w, Qt::Key_U, Qt::ShiftModifier);
    EXPECT_EQ(count.interval_ms(), 1200);
    EXPECT_TRUE(count.running());
    // Forty steps from n = 2 would pass 30. The count stops there, and the surplus steps leave n
    // at 30.
    for (int k = 0; k < 40; ++k) count.step();
    EXPECT_EQ(win.w.state().summind, 30);
    EXPECT_FALSE(count.running()); // it ends at 30
}

TEST(AutoCountTimer, AnyOtherKeyOrAClickStopsIt) {
    const struct {
        const char* name;
        std::function<void(Window&)> act;
    } rows[] = {
        {"K", [](Window& w) { QTest::keyClick(&w.w, Qt::Key_K); }},
        {"+", [](Window& w) { QTest::keyClick(&w.w, Qt::Key_Plus); }},
        {"a click", [](Window& w) { w.click("Bfktnr_vor"); }},
    };
    // Each row gets a fresh window, so one action's effect cannot carry over to the next.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Window win;
        QTest::keyClick(&win.w, Qt::Key_N);
        ASSERT_TRUE(win.w.auto_count().running());
        r.act(win);
        EXPECT_FALSE(win.w.auto_count().running());
    }
}
