// SPDX-License-Identifier: GPL-3.0-or-later
// Where the views draw: the main window's client area, less the three panels that cover it.
#pragma once

namespace views {

struct Rect {
    int x, y, width, height;
};

inline constexpr int client_width = 1016;
inline constexpr int client_height = 714;

inline constexpr Rect control_panel{751, 0, 264, 714}; // Pschalter
inline constexpr Rect title_panel{0, 0, 752, 34};      // P_fkt_text
inline constexpr Rect info_panel{0, 678, 752, 30};     // P_Info_unten

// The part of the client area left of the control panel.
inline constexpr Rect canvas{0, 0, 751, client_height};

} // namespace views
