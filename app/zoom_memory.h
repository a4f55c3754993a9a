// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom kept between runs in the user's settings: the one thing the program writes.
#pragma once

namespace app {

// The zoom of the last run, or 1 where none (or no valid step) was kept.
double remembered_zoom();
void remember_zoom(double zoom);

} // namespace app
