// SPDX-License-Identifier: GPL-3.0-or-later
// The tables the browser page builds its controls, menu, keys and help from: read back as
// JSON, each control and item with the command the window runs for it, and the command table
// row by row.
#include "web/page_tables.h"

#include "core/commands.h"
#include "core/control_layout.h"
#include "model/run_time_errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace {

QJsonObject tables() {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(web::page_tables_json()), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// The row of table whose field has value.
QJsonObject row_of(const QJsonObject& all, const char* table, const char* field,
                   const QString& value) {
    for (const QJsonValue& row : all[table].toArray())
        if (row[field].toString() == value) return row.toObject();
    return {};
}

std::string text(const QJsonObject& row, const char* field) {
    return row[field].toString().toStdString();
}

// The name of the command of a control's item (0: a button); empty where it runs none.
std::string command_name(std::string_view control, int item = 0) {
    try {
        return std::string(core::name_of(core::control_command(control, item)));
    } catch (const model::RangeError&) {
        return {};
    }
}

} // namespace

TEST(PageTables, EveryControlOfTheLayoutWithItsCaptionAndCommand) {
    const QJsonObject all = tables();
    ASSERT_EQ(all["controls"].toArray().size(), qsizetype(core::control_layout.size()));
    // The kinds as the page's script knows them.
    const std::map<core::ControlKind, std::string> kind_names = {
        {core::ControlKind::panel, "panel"},
        {core::ControlKind::flat_panel, "flat_panel"},
        {core::ControlKind::separator, "separator"},
        {core::ControlKind::button, "button"},
        {core::ControlKind::label, "label"},
        {core::ControlKind::radio_group, "radio_group"},
    };
    for (const core::ControlSpec& control : core::control_layout) {
        SCOPED_TRACE(control.name);
        const QJsonObject c = row_of(all, "controls", "name", QString::fromUtf8(control.name));
        ASSERT_FALSE(c.isEmpty());
        EXPECT_EQ(text(c, "kind"), kind_names.at(control.kind));
        EXPECT_EQ(text(c, "parent"), control.parent);
        EXPECT_EQ(c["x"].toInt(), control.x);
        EXPECT_EQ(c["y"].toInt(), control.y);
        EXPECT_EQ(text(c, "caption"), control.caption);
        EXPECT_EQ(text(c, "command"), command_name(control.name));
    }
    // The invisible button runs nothing; the page shows no button for it.
    EXPECT_EQ(text(row_of(all, "controls", "name", "Button1"), "command"), "");
}

TEST(PageTables, RadioItemsAndTheCommandTableCarryTheirCommands) {
    const QJsonObject all = tables();
    ASSERT_EQ(all["radios"].toArray().size(), qsizetype(core::radio_items.size()));
    for (const core::RadioItems& group : core::radio_items) {
        SCOPED_TRACE(group.group);
        const QJsonArray items =
            row_of(all, "radios", "group", QString::fromUtf8(group.group))["items"].toArray();
        const auto count =
            std::ranges::count_if(group.items, [](std::string_view item) { return !item.empty(); });
        ASSERT_EQ(items.size(), count);
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(group.items[std::size_t(k)]);
            EXPECT_EQ(text(items[k].toObject(), "caption"), group.items[std::size_t(k)]);
            EXPECT_EQ(text(items[k].toObject(), "command"), command_name(group.group, k + 1));
        }
    }

    // The command table row by row, in its order (the menu's and the help's).
    const QJsonArray commands = all["commands"].toArray();
    ASSERT_EQ(commands.size(), qsizetype(core::commands.size()));
    for (std::size_t k = 0; k < core::commands.size(); ++k) {
        const core::CommandFacts& row = core::commands[k];
        SCOPED_TRACE(std::string("command ") + std::string(row.name));
        const QJsonObject c = commands[qsizetype(k)].toObject();
        EXPECT_EQ(text(c, "name"), row.name);
        EXPECT_EQ(text(c, "control"), row.control);
        EXPECT_EQ(c["item"].toInt(-1), row.item);
        EXPECT_EQ(text(c, "key"), row.key);
        EXPECT_EQ(text(c, "second_key"), row.second_key);
        EXPECT_EQ(text(c, "key_name"), row.key_name);
        EXPECT_EQ(text(c, "menu_text"), row.menu_text);
        EXPECT_EQ(text(c, "spoken"), row.spoken);
        if (!row.control.empty()) {
            EXPECT_EQ(text(c, "name"), command_name(row.control, row.item));
        }
    }
}
