// SPDX-License-Identifier: GPL-3.0-or-later
// Which window system the program shows its window on, chosen before Qt starts: Qt itself
// stops with a message about reinstalling when the display it tries cannot be reached.
#pragma once

#include <optional>
#include <string>

namespace app {

// Sets QT_QPA_PLATFORM to the first window system on offer that can be reached: Wayland
// (WAYLAND_DISPLAY, with Qt's Wayland plugin installed) and X11 (DISPLAY), Wayland first in
// a Wayland session. A platform the user named in QT_QPA_PLATFORM is kept, and checked when
// it is one of these two. Gives the line, in German and English, that says what is missing
// when none can be reached.
std::optional<std::string> choose_display();

} // namespace app
