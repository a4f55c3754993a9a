// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the commands, the controls, the keys and the picture's menu held against each
// other: every name, control, radio item, key and menu row leads back to exactly one command,
// and no two rows give the same name, control, key or text.
#include "core/commands.h"
#include "core/control_layout.h"
#include "core/keys.h"
#include "core/picture_menu_rows.h"
#include "model/run_time_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace {

using core::Command;

// How often each value occurs; a value given twice is a fault of the table that names it.
class Counts {
  public:
    void add(std::string_view value) { ++counts_[std::string(value)]; }
    void expect_each_once(const char* what) const {
        for (const auto& [value, count] : counts_) EXPECT_EQ(count, 1) << what << ' ' << value;
    }

  private:
    std::map<std::string, int> counts_;
};

int rows_of(Command c) {
    return static_cast<int>(std::ranges::count(core::commands, c, &core::CommandFacts::command));
}

const core::ControlSpec* layout_row(std::string_view name) {
    const auto it = std::ranges::find(core::control_layout, name, &core::ControlSpec::name);
    return it == core::control_layout.end() ? nullptr : &*it;
}

const core::RadioItems* radio_row(std::string_view group) {
    const auto it = std::ranges::find(core::radio_items, group, &core::RadioItems::group);
    return it == core::radio_items.end() ? nullptr : &*it;
}

bool in_picture_menu(Command c) {
    return std::ranges::find(core::picture_menu_rows, c, &core::PictureMenuRow::command) !=
           core::picture_menu_rows.end();
}

} // namespace

// Command::quit closes the list of commands, so every value up to it is one.
TEST(Commands, EveryCommandHasExactlyOneRow) {
    const int last = static_cast<int>(Command::quit);
    EXPECT_EQ(core::commands.size(), std::size_t(last) + 1);
    for (int k = 0; k <= last; ++k) {
        const auto c = static_cast<Command>(k);
        SCOPED_TRACE(std::string(core::name_of(c)) + " (" + std::to_string(k) + ")");
        EXPECT_EQ(rows_of(c), 1);
    }
}

// Each row's name and control lead back to its command; a control is a button of the window
// or an item of one of its radio groups; every command can be given, by a control or by a
// row of the picture's menu.
TEST(Commands, NamesAndControlsLeadBackToTheirCommand) {
    Counts names, controls;
    for (const core::CommandFacts& row : core::commands) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.name.empty());
        names.add(row.name);
        EXPECT_EQ(core::command_named(row.name), row.command);
        EXPECT_EQ(core::name_of(row.command), row.name);
        EXPECT_TRUE(!row.control.empty() || in_picture_menu(row.command))
            << "no control and no row of the picture's menu";
        if (row.control.empty()) {
            EXPECT_EQ(row.item, 0);
            continue;
        }
        controls.add(std::string(row.control) + ' ' + std::to_string(row.item));
        EXPECT_EQ(core::control_command(row.control, row.item), row.command);
        const core::ControlSpec* control = layout_row(row.control);
        ASSERT_NE(control, nullptr) << row.control << " is not in the layout";
        if (row.item == 0) {
            EXPECT_EQ(control->kind, core::ControlKind::button);
            continue;
        }
        EXPECT_EQ(control->kind, core::ControlKind::radio_group);
        const core::RadioItems* group = radio_row(row.control);
        ASSERT_NE(group, nullptr);
        ASSERT_LE(row.item, int(group->items.size()));
        EXPECT_FALSE(group->items[std::size_t(row.item) - 1].empty()) << "item " << row.item;
    }
    names.expect_each_once("name");
    controls.expect_each_once("control");
}

// The other way round: each button and radio item of the layout runs a command (but the
// invisible Button1), and what is none is refused.
TEST(Commands, EveryButtonAndRadioItemOfTheLayoutRunsOne) {
    for (const core::ControlSpec& c : core::control_layout) {
        if (c.kind != core::ControlKind::button) continue;
        SCOPED_TRACE(c.name);
        if (c.name == "Button1") {
            EXPECT_THROW(core::control_command(c.name), model::RangeError);
        } else {
            EXPECT_NO_THROW(core::control_command(c.name));
        }
    }
    for (const core::RadioItems& group : core::radio_items) {
        SCOPED_TRACE(group.group);
        EXPECT_THROW(core::control_command(group.group), model::RangeError) << "the group itself";
        int item = 1;
        for (; item <= int(group.items.size()) && !group.items[std::size_t(item) - 1].empty();
             ++item)
            EXPECT_NO_THROW(core::control_command(group.group, item)) << "item " << item;
        EXPECT_THROW(core::control_command(group.group, item), model::RangeError)
            << "item " << item << " past the last";
    }
    struct Refused {
        const char* name;
        std::string_view control;
    };
    const Refused refused[] = {{"a panel", "Panel2"}, {"a label", "Label1"}, {"unknown", "Bxyz"}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_THROW(core::control_command(r.control), model::RangeError);
    }
    EXPECT_EQ(core::command_named("no_such_command"), std::nullopt);
}

// Every key runs one thing: a button's command, a row of the picture's menu or a command of
// the window, never two; the names the help gives the keys are as distinct.
TEST(Commands, EveryKeyAndMenuRowLeadsBackToOneCommand) {
    Counts keys, key_names, menu_texts, menu_commands;
    for (const core::ButtonKey& k : core::button_keys) {
        SCOPED_TRACE(std::string("button key ") + std::string(k.key));
        keys.add(k.key);
        key_names.add(k.german_key);
        const core::ControlSpec* control = layout_row(k.button);
        ASSERT_NE(control, nullptr) << k.button << " is not in the layout";
        EXPECT_EQ(control->kind, core::ControlKind::button);
        EXPECT_NO_THROW(core::control_command(k.button));
    }
    for (const core::PictureMenuRow& row : core::picture_menu_rows) {
        SCOPED_TRACE(std::string("menu row ") + std::string(row.text));
        keys.add(row.key);
        key_names.add(row.german_key);
        menu_texts.add(row.text);
        EXPECT_EQ(rows_of(row.command), 1);
        menu_commands.add(core::name_of(row.command));
    }
    for (std::size_t k = 0; k < core::window_keys.size(); ++k) {
        const core::WindowKey& key = core::window_keys[k];
        SCOPED_TRACE(std::string("window key ") + std::string(key.key));
        keys.add(key.key);
        if (!key.german_key.empty()) {
            key_names.add(key.german_key);
            EXPECT_FALSE(key.what.empty());
            continue;
        }
        // A second key, not listed in the help, runs what the row before runs.
        ASSERT_GT(k, 0u);
        EXPECT_EQ(key.command, core::window_keys[k - 1].command);
        EXPECT_TRUE(key.what.empty());
    }
    keys.expect_each_once("key");
    key_names.expect_each_once("key name");
    menu_texts.expect_each_once("menu text");
    menu_commands.expect_each_once("menu command");
}
