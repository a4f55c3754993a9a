// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys: a shortcut for the buttons a person reaches for most, Return and
// Enter on a focused button, the window's own keys (zoom, full screen, help), and the
// short help that lists them all.
#pragma once

#include "core/keys.h"
#include "model/language.h"

#include <QString>
#include <array>
#include <functional>
#include <string_view>

class QAbstractButton;
class QWidget;

namespace app {

// The tables of the keys live in the core, where the browser page reads them too.
using core::button_keys;
using core::ButtonKey;
using core::window_keys;
using core::WindowCommand;
using core::WindowKey;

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
