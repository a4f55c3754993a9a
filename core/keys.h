// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the program's front ends as data: a shortcut for the buttons a person reaches
// for most and the window's own keys, each as a key sequence writes it ("Ctrl+S") and as the
// help names it. The window turns them into its shortcuts, the browser page into its keys.
#pragma once

#include <array>
#include <string_view>

namespace core {

// A button's shortcut: the key as a key sequence writes it and as the help and tooltip name it.
struct ButtonKey {
    std::string_view button;
    std::string_view key;
    std::string_view german_key;
};

extern const std::array<ButtonKey, 6> button_keys;

// The window's own commands, run by keys alone.
enum class WindowCommand {
    zoom_in,
    zoom_out,
    zoom_reset,
    full_screen,
    leave_full_screen,
    picture_menu,
    help
};

struct WindowKey {
    WindowCommand command;
    std::string_view key;
    std::string_view german_key; // empty: a second key of the row before, not listed
    std::string_view what;
};

extern const std::array<WindowKey, 10> window_keys;

} // namespace core
