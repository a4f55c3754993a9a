// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed look of the main window: light panels and buttons with black captions, whatever
// colours the desktop's theme prefers.
#pragma once

#include <QPalette>

namespace app {

// The light palette the window's controls are drawn in; every role is set, so that a dark
// application palette reaches none of them.
QPalette window_palette();

} // namespace app
