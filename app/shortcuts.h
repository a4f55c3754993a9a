// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys: a shortcut for the buttons a person reaches for most, Return and
// Enter on a focused button, the window's own keys (zoom, full screen, help), and the
// short help that lists them all.
#pragma once

#include "model/language.h"

#include <QString>
#include <array>
#include <functional>
#include <string_view>

class QAbstractButton;
class QWidget;

namespace app {

// A button's shortcut: the key as Qt reads it and as the help and tooltip name it.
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

// Gives every push button below window the Return and Enter keys, a shortcut from
// button_keys where it has one (a shortcut clicks its button, so it runs exactly the
// button's command) and a German tooltip that names its key.
void install_button_keys(QWidget& window,
                         const std::function<QAbstractButton*(std::string_view)>& button);

// The tooltips of the push buttons below window in language l: each button's spoken name and
// its key.
void set_button_tooltips(QWidget& window, model::Language l);

// Makes each key of window_keys run its command.
void install_window_keys(QWidget& window, const std::function<void(WindowCommand)>& run);

// The help text at upper index n: every control's key, the picture's menu with its keys, the
// window's keys, the program's version and licence. "\r" breaks lines; a tab parts a key from
// what it does. In language l.
QString help_text(int n, model::Language l = model::Language::german);

} // namespace app
