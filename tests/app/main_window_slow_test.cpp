// SPDX-License-Identifier: GPL-3.0-or-later
// The main window through ten thousand random commands: a long run, labelled slow.
#include "model/constants.h"
#include "test_window.h"
#include "window_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <vector>

using Window = TestWindow;

// Random commands through the real controls: the state stays within its rules and no
// error box appears.
TEST(MainWindow, TenThousandRandomCommands) {
    const std::vector<UserCommand> commands = panel_commands();
    // Halving is more likely than doubling, so the deepest interval is reached too.
    const std::map<core::Command, double> weights = {
        {core::Command::previous_function, 3}, {core::Command::next_function, 3},
        {core::Command::fewer_harmonics, 2},   {core::Command::more_harmonics, 2},
        {core::Command::halve_interval, 4},
    };
    std::vector<double> weight;
    for (const UserCommand& c : commands)
        weight.push_back(weights.contains(c.command) ? weights.at(c.command) : 1);
    std::mt19937 random(20261216);
    Window win;
    std::discrete_distribution<std::size_t> pick(weight.begin(), weight.end());
    bool deepest = false;
    for (int k = 0; k < 10000; ++k) {
        commands[pick(random)].give(win.w);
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
