// SPDX-License-Identifier: GPL-3.0-or-later
// The command table held against itself and the layout: every command has one row; every
// name, control, radio item, key and menu row leads back to exactly one command; no two rows
// give the same name, control, key, key name or menu text; every control speaks.
#include "core/commands.h"
#include "core/control_layout.h"
#include "model/run_time_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace {

using core::Command;
using core::CommandFacts;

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
    return static_cast<int>(std::ranges::count(core::commands, c, &CommandFacts::command));
}

const core::ControlSpec* layout_row(std::string_view name) {
    const auto it = std::ranges::find(core::control_layout, name, &core::ControlSpec::name);
    return it == core::control_layout.end() ? nullptr : &*it;
}

const core::RadioItems* radio_row(std::string_view group) {
    const auto it = std::ranges::find(core::radio_items, group, &core::RadioItems::group);
    return it == core::radio_items.end() ? nullptr : &*it;
}

// The command a key runs, by the rows that name it as first or second key.
std::vector<Command> commands_of_key(std::string_view key) {
    std::vector<Command> found;
    for (const CommandFacts& row : core::commands)
        if (row.key == key || row.second_key == key) found.push_back(row.command);
    return found;
}

} // namespace

// Command::help closes the list of commands, so every value up to it is one.
TEST(Commands, EveryCommandHasExactlyOneRow) {
    const int last = static_cast<int>(Command::help);
    EXPECT_EQ(core::commands.size(), std::size_t(last) + 1);
    for (int k = 0; k <= last; ++k) {
        const auto c = static_cast<Command>(k);
        SCOPED_TRACE(std::string(core::name_of(c)) + " (" + std::to_string(k) + ")");
        EXPECT_EQ(rows_of(c), 1);
        EXPECT_EQ(core::facts_of(c).command, c);
    }
}

// Each row's name and control lead back to its command; a control is a button of the window
// or an item of one of its radio groups, with a spoken name (and a button a description);
// every command can be given, by a control, a row of the picture's menu or a key.
TEST(Commands, NamesAndControlsLeadBackToTheirCommand) {
    Counts names, controls;
    for (const CommandFacts& row : core::commands) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.name.empty());
        names.add(row.name);
        EXPECT_EQ(core::command_named(row.name), row.command);
        EXPECT_EQ(core::name_of(row.command), row.name);
        EXPECT_TRUE(!row.control.empty() || !row.menu_text.empty() || !row.key.empty())
            << "no control, no row of the picture's menu and no key";
        if (row.control.empty()) {
            EXPECT_EQ(row.item, 0);
            EXPECT_TRUE(row.description.empty()) << "a description without a control";
            EXPECT_TRUE(!row.menu_text.empty() || !row.spoken.empty())
                << "a key the help cannot name";
            continue;
        }
        EXPECT_FALSE(row.spoken.empty());
        controls.add(std::string(row.control) + ' ' + std::to_string(row.item));
        EXPECT_EQ(core::control_command(row.control, row.item), row.command);
        const core::ControlSpec* control = layout_row(row.control);
        ASSERT_NE(control, nullptr) << row.control << " is not in the layout";
        if (row.item == 0) {
            EXPECT_EQ(control->kind, core::ControlKind::button);
            EXPECT_FALSE(row.description.empty());
            EXPECT_EQ(core::spoken_name(row.control), row.spoken);
            continue;
        }
        EXPECT_EQ(control->kind, core::ControlKind::radio_group);
        EXPECT_TRUE(row.description.empty()) << "a radio item is described by its group";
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
    const Refused refused[] = {
        {"a panel", "Panel2"}, {"a label", "Label1"}, {"unknown", "Bxyz"}, {"no control", ""}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_THROW(core::control_command(r.control), model::RangeError);
    }
    EXPECT_EQ(core::command_named("no_such_command"), std::nullopt);
}

// Every key runs one command, never two; the names the help gives the keys are as distinct,
// and so are the menu's texts. A second key only beside a first, which the help names.
TEST(Commands, EveryKeyAndMenuRowLeadsBackToOneCommand) {
    Counts key_names, menu_texts;
    for (const CommandFacts& row : core::commands) {
        SCOPED_TRACE(row.name);
        if (!row.menu_text.empty()) {
            menu_texts.add(row.menu_text);
            EXPECT_FALSE(row.key.empty()) << "every menu row has its key";
        }
        if (row.key.empty()) {
            EXPECT_TRUE(row.second_key.empty());
            EXPECT_TRUE(row.key_name.empty());
            continue;
        }
        EXPECT_FALSE(row.key_name.empty());
        key_names.add(row.key_name);
        for (const std::string_view key : {row.key, row.second_key}) {
            if (key.empty()) continue;
            SCOPED_TRACE(std::string("key ") + std::string(key));
            EXPECT_EQ(commands_of_key(key), std::vector<Command>{row.command});
        }
    }
    key_names.expect_each_once("key name");
    menu_texts.expect_each_once("menu text");
}

// Every control of the layout but the labels has a spoken name, and only one row gives it;
// each label describes a control of the layout that speaks.
TEST(Commands, EveryControlSpeaks) {
    Counts spoken;
    for (const core::ControlSpeech& s : core::control_speech) {
        SCOPED_TRACE(s.control);
        spoken.add(s.control);
        ASSERT_NE(layout_row(s.control), nullptr);
        EXPECT_FALSE(s.name.empty());
        EXPECT_FALSE(s.description.empty());
        EXPECT_THROW(core::control_command(s.control), model::RangeError)
            << "a button's words are in its command's row";
    }
    for (const CommandFacts& row : core::commands)
        if (!row.control.empty() && row.item == 0) spoken.add(row.control);
    spoken.expect_each_once("spoken control");
    for (const core::ControlSpec& c : core::control_layout) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::spoken_name(c.name).empty(), c.kind == core::ControlKind::label);
    }
    for (const core::LabelFor& f : core::labels_for) {
        SCOPED_TRACE(f.label);
        ASSERT_NE(layout_row(f.label), nullptr);
        EXPECT_EQ(layout_row(f.label)->kind, core::ControlKind::label);
        EXPECT_FALSE(core::spoken_name(f.control).empty());
    }
}
