// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls as data (the layout table lives in the core, where the browser
// page reads it too), and the window's outer size.
#pragma once

#include "core/control_layout.h"

namespace app {

using core::control_layout;
using core::control_spec;
using core::ControlKind;
using core::ControlSpec;
using core::FontKind;
using core::radio_items;
using core::RadioItems;

// The window's outer size on the screen it was laid out for; its client area and the panels
// on it are in views/canvas.h, read by the table.
inline constexpr int outer_width = 1024;
inline constexpr int outer_height = 740;

} // namespace app
