// What the start-up asks of the screen: its size and its horizontal logical resolution.
// Injectable, so that tests can play any screen.
#pragma once

#include <functional>

namespace app {

struct ScreenFacts {
    int width = 0, height = 0; // primary screen, pixels
    int logical_dpi_x = 96;
};

using ScreenProbe = std::function<ScreenFacts()>;

// The facts of the primary screen, read afresh at each call.
ScreenFacts primary_screen_facts();

} // namespace app
