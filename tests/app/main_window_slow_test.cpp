// SPDX-License-Identifier: GPL-3.0-or-later
// The main window through ten thousand random commands: a long run, labelled slow.
#include "model/constants.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

using Window = TestWindow;

// Random commands through the real controls: the state stays within its rules and no
// error box appears.
TEST(MainWindow, TenThousandRandomCommands) {
    const std::vector<std::function<void(Window&)>> commands = {
        [](Window& w) { w.click("Bfktnr_zur"); },   [](Window& w) { w.click("Bfktnr_vor"); },
        [](Window& w) { w.click("Bfkt"); },         [](Window& w) { w.click("Bsummind_min"); },
        [](Window& w) { w.click("Bsummind_plu"); }, [](Window& w) { w.click("Bxmax_halb"); },
        [](Window& w) { w.click("Bxmax_dopp"); },   [](Window& w) { w.click("Bspek"); },
        [](Window& w) { w.click("Bre_cos"); },      [](Window& w) { w.click("Bre_phi"); },
        [](Window& w) { w.click("Bko_re"); },       [](Window& w) { w.click("Bko_phi"); },
        [](Window& w) { w.click("Bger_unger"); },   [](Window& w) { w.choose("Rfktarg", 1); },
        [](Window& w) { w.choose("Rfktarg", 2); },  [](Window& w) { w.choose("Reinzel", 1); },
        [](Window& w) { w.choose("Reinzel", 2); },  [](Window& w) { w.choose("Rbunt", 1); },
        [](Window& w) { w.choose("Rbunt", 2); },    [](Window& w) { w.choose("Rbunt", 3); },
    };
    std::mt19937 random(20261216);
    Window win;
    // Halving is more likely than doubling, so the deepest interval is reached too.
    std::discrete_distribution<std::size_t> pick(
        {3, 3, 1, 2, 2, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    bool deepest = false;
    for (int k = 0; k < 10000; ++k) {
        commands[pick(random)](win);
        const model::ViewState& s = win.w.state();
        ASSERT_TRUE(s.fktnr >= 1 && s.fktnr <= model::function_count) << k;
        ASSERT_TRUE(s.summind >= 0 && s.summind <= 30) << k;
        const int halvings = -std::ilogb(s.xmax);
        ASSERT_TRUE(halvings >= 0 && halvings <= model::max_halvings &&
                    std::ldexp(1.0L, -halvings) == s.xmax)
            << k;
        ASSERT_EQ(s.xmax_rad, model::two_pi * s.xmax) << k;
        deepest = deepest || halvings == model::max_halvings;
        ASSERT_TRUE(win.dialogs.shown.empty())
            << k << ' ' << win.dialogs.shown[0].text.toStdString();
    }
    EXPECT_TRUE(deepest);
}
