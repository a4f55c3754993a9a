// SPDX-License-Identifier: GPL-3.0-or-later
// The tables the browser page builds its controls, menu and keys from: read back as JSON,
// each control, item, menu row and key with the command the window runs for it.
#include "web/page_tables.h"

#include "core/control_layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <string>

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

} // namespace

TEST(PageTables, EveryControlOfTheLayoutWithItsCaptionAndCommand) {
    const QJsonObject all = tables();
    ASSERT_EQ(all["controls"].toArray().size(), qsizetype(core::control_layout.size()));
    struct Row {
        const char* name;
        const char* kind;
        const char* parent;
        const char* caption;
        const char* command; // empty: the page shows no button for it
    };
    const Row rows[] = {
        {"Bfkt", "button", "Pschalter", "", "function_view"},
        {"Bspek", "button", "Pschalter", "Darstellung des Linien- Spektrums  ", "spectrum"},
        {"Bre_phi", "button", "Panel7", "| A | , phi", "spectrum_amp_phase"},
        {"Bende", "button", "Pschalter", "Programm   WELLOSKOP   beenden", "quit"},
        {"Button1", "button", "Panel9", "Button1", ""},
        {"Panel2", "panel", "Pschalter", "Funktion wählen", ""},
        {"Panel13", "flat_panel", "Pschalter", "Darstellung am Bildschirm", ""},
        {"Label8", "label", "Panel1", "Wahl des Arguments der", ""},
        {"Rfktarg", "radio_group", "Panel1", "", ""},
        {"Panel6", "separator", "Pschalter", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QJsonObject c = row_of(all, "controls", "name", row.name);
        EXPECT_EQ(text(c, "kind"), row.kind);
        EXPECT_EQ(text(c, "parent"), row.parent);
        EXPECT_EQ(text(c, "caption"), row.caption);
        EXPECT_EQ(text(c, "command"), row.command);
    }
    EXPECT_EQ(row_of(all, "controls", "name", "Bspek")["y"].toInt(), 375);
}

TEST(PageTables, RadioItemsMenuRowsAndKeysCarryTheirCommands) {
    const QJsonObject all = tables();
    const QJsonArray schemes = row_of(all, "radios", "group", "Rbunt")["items"].toArray();
    ASSERT_EQ(schemes.size(), 3);
    EXPECT_EQ(text(schemes[2].toObject(), "caption"), "schwarz auf weißem Hintergrund");
    EXPECT_EQ(text(schemes[2].toObject(), "command"), "scheme_3");
    EXPECT_EQ(row_of(all, "radios", "group", "Reinzel")["items"].toArray().size(), 2);

    struct Row {
        const char* name;
        const char* table;
        const char* key;
        const char* key_name;
        const char* command;
    };
    const Row rows[] = {
        {"menu row with Shift", "menu", "Shift+F", "Umschalt+F", "lower_frequency"},
        {"menu row of the language", "menu", "L", "L", "switch_language"},
        {"menu row with Ctrl and Shift", "menu", "Ctrl+Shift+S", "Strg+Umschalt+S", "save_picture"},
        {"button key", "button_keys", "PgUp", "Bild ↑", "previous_function"},
        {"button key of a sign", "button_keys", "+", "+", "more_harmonics"},
        {"the help", "window_keys", "F1", "F1", "help"},
        {"the picture's menu", "window_keys", "Shift+F10", "Umschalt+F10, Menütaste",
         "picture_menu"},
        {"the menu key, not listed", "window_keys", "Menu", "", "picture_menu"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QJsonObject k = row_of(all, row.table, "key", row.key);
        EXPECT_EQ(text(k, "key_name"), row.key_name);
        EXPECT_EQ(text(k, "command"), row.command);
    }
    EXPECT_EQ(text(row_of(all, "menu", "key", "P"), "text"), "Partialsumme anhören (n = {n})");
    EXPECT_EQ(text(row_of(all, "window_keys", "key", "F1"), "what"), "Diese Hilfe");
    // The zoom keys are the window's own: the browser zooms its pages itself.
    EXPECT_TRUE(row_of(all, "window_keys", "key", "Ctrl++").isEmpty());
}
