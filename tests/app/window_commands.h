// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the window as a person gives it, and the core command it runs: each
// button and radio item of the core's command table by a click, each button's key, and each
// row of the picture's menu by its key. The window tests take their commands from this list.
#pragma once

#include "core/commands.h"
#include "test_window.h"

#include <QKeyCombination>
#include <QTest>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

struct UserCommand {
    enum class Input { button, radio_item, key, menu_key };
    std::string name;
    Input input;
    std::function<void(app::MainWindow&)> give;
    core::Command command;
};

namespace user_commands_detail {

// A click on the control of a row of the core's command table: a button, or an item of a
// radio group (named "Rbunt 2").
inline UserCommand control_input(const core::CommandFacts& row) {
    std::string control(row.control);
    const int item = row.item;
    if (item == 0)
        return {control, UserCommand::Input::button,
                [control](app::MainWindow& w) { click_control(w, control.c_str()); }, row.command};
    return {control + ' ' + std::to_string(item), UserCommand::Input::radio_item,
            [control, item](app::MainWindow& w) { choose_item(w, control.c_str(), item); },
            row.command};
}

// A key goes to the window that is active, as a person's key does.
inline UserCommand key(const char* name, UserCommand::Input input, QKeyCombination k,
                       core::Command c) {
    return {name, input,
            [k](app::MainWindow& w) {
                activate_window(w);
                QTest::keyClick(&w, k.key(), k.keyboardModifiers());
            },
            c};
}

inline UserCommand button_key(const char* name, QKeyCombination k, core::Command c) {
    return key(name, UserCommand::Input::key, k, c);
}

inline UserCommand menu_key(const char* name, QKeyCombination k, core::Command c) {
    return key(name, UserCommand::Input::menu_key, k, c);
}

} // namespace user_commands_detail

inline const std::vector<UserCommand>& user_commands() {
    using namespace user_commands_detail;
    using C = core::Command;
    static const std::vector<UserCommand> list = [] {
        std::vector<UserCommand> inputs;
        for (const core::CommandFacts& row : core::commands)
            if (!row.control.empty()) inputs.push_back(control_input(row));
        const UserCommand keys[] = {
            button_key("key PgUp", Qt::Key_PageUp, C::previous_function),
            button_key("key PgDown", Qt::Key_PageDown, C::next_function),
            button_key("key -", Qt::Key_Minus, C::fewer_harmonics),
            button_key("key +", Qt::Key_Plus, C::more_harmonics),
            button_key("key Ctrl+S", Qt::CTRL | Qt::Key_S, C::snapshot),
            button_key("key Ctrl+Q", Qt::CTRL | Qt::Key_Q, C::quit),
            menu_key("menu K", Qt::Key_K, C::convergence),
            menu_key("menu P", Qt::Key_P, C::play_partial_sum),
            menu_key("menu E", Qt::Key_E, C::own_function_editor),
            menu_key("menu S", Qt::Key_S, C::system),
            menu_key("menu W", Qt::Key_W, C::next_system),
            menu_key("menu F", Qt::Key_F, C::raise_frequency),
            menu_key("menu Shift+F", Qt::SHIFT | Qt::Key_F, C::lower_frequency),
            menu_key("menu Q", Qt::Key_Q, C::raise_quality),
            menu_key("menu Shift+Q", Qt::SHIFT | Qt::Key_Q, C::lower_quality),
            menu_key("menu B", Qt::Key_B, C::bode),
            menu_key("menu T", Qt::Key_T, C::switch_on),
            menu_key("menu Y", Qt::Key_Y, C::more_periods),
            menu_key("menu Shift+Y", Qt::SHIFT | Qt::Key_Y, C::fewer_periods),
            menu_key("menu F5", Qt::Key_F5, C::picture_only),
            menu_key("menu Ctrl+Shift+S", Qt::CTRL | Qt::SHIFT | Qt::Key_S, C::save_picture),
            menu_key("menu Ctrl+C", Qt::CTRL | Qt::Key_C, C::copy_picture),
            menu_key("menu L", Qt::Key_L, C::switch_language),
        };
        inputs.insert(inputs.end(), std::begin(keys), std::end(keys));
        return inputs;
    }();
    return list;
}

// The commands of the control panel that change or show the program: its buttons and radio
// items but the snapshot, the sound and the end.
inline std::vector<UserCommand> panel_commands() {
    std::vector<UserCommand> panel;
    for (const UserCommand& c : user_commands())
        if ((c.input == UserCommand::Input::button || c.input == UserCommand::Input::radio_item) &&
            c.command != core::Command::snapshot && c.command != core::Command::play_function &&
            c.command != core::Command::quit)
            panel.push_back(c);
    return panel;
}
