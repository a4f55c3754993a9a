// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys, made from the core's command table: one action per row with a key
// (the picture's menu takes the actions of its rows), Return and Enter on a focused button,
// the buttons' tooltips and the short help that lists every key.
#pragma once

#include "core/commands.h"
#include "model/language.h"

#include <QString>
#include <functional>
#include <map>

class QAction;
class QWidget;

namespace app {

// One action on window per row of core::commands that has a key, its keys working wherever
// the focus is in window; triggered, it gives its row to give. Keyed by the row's command.
std::map<core::Command, QAction*>
make_command_actions(QWidget& window, const std::function<void(const core::CommandFacts&)>& give);

// Return and Enter press the focused push button below window, as Space does.
void install_return_keys(QWidget& window);

// The tooltips of the push buttons below window in language l: each button's spoken name and
// its key.
void set_button_tooltips(QWidget& window, model::Language l);

// The help text at upper index n: every control's key, the picture's menu with its keys, the
// window's keys, the program's version and licence. "\r" breaks lines; a tab parts a key from
// what it does. In language l.
QString help_text(int n, model::Language l = model::Language::german);

} // namespace app
