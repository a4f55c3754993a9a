// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up asks of the screen: its size, its horizontal logical resolution and
// the area a window may take.
// Injectable, so that tests can play any screen.
#pragma once

#include <functional>

namespace app {

struct ScreenFacts {
    int width = 0, height = 0; // primary screen, pixels
    int logical_dpi_x = 96;
    // The part a window may take (without panels and docks); width 0: not known.
    int available_x = 0, available_y = 0, available_width = 0, available_height = 0;
};

using ScreenProbe = std::function<ScreenFacts()>;

// The facts of the primary screen, read afresh at each call.
ScreenFacts primary_screen_facts();

} // namespace app
