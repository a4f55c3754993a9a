// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's context menu: its rows, and the window's actions that carry them into it.
#include "app/picture_menu.h"

#include "app/qt_text.h"
#include "app/window_language.h"
#include "core/system_commands.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace app {

namespace {

// Walks core::commands in table order and keeps only the rows with a menu text. The key string is
// read as a portable key sequence, and only its first combination is kept.
std::vector<PictureMenuEntry> menu_entries() {
    std::vector<PictureMenuEntry> entries;
    for (const core::CommandFacts& row : core::commands)
        if (!row.menu_text.empty())
            entries.push_back(
                {row.menu_text,
                 QKeySequence::fromString(text_of(row.key), QKeySequence::PortableText)[0],
                 row.key_name, row.command});
    return entries;
}

// The menu keeps its language in this property.
constexpr const char* language_key = "welloskop_language";

// make_picture_menu sets this property before it adds any row, so every menu made there has it.
model::Language language_of(const QMenu& menu) {
    return menu.property(language_key).value<model::Language>();
}

} // namespace

// Built once from the command table. The menu's aboutToShow lambdas hold references to these
// entries, so the vector must stay unchanged while menus exist.
const std::vector<PictureMenuEntry> picture_menu_entries = menu_entries();

QString picture_menu_text(const PictureMenuEntry& entry, int n, model::Language l,
                          views::ViewKind shown) {
    // The shown view may give the command another German text. The number replaces "{n}" before
    // translation, so text_in gets the German text with the number already in it.
    const QString german = text_of(core::menu_text_in_view(entry.command, entry.text, shown))
                               .replace(QStringLiteral("{n}"), QString::number(n));
    return text_in(l, german.toStdString());
}

QString picture_hint(int n, model::Language l) {
    // The hint is built as the opening line, a blank line, then one "Taste key: text" line per
    // entry, then a blank line and the F1 line. The entries use the function view.
    QString hint =
        text_in(l, "Rechtsklick, Umschalt+F10 oder Menütaste: weitere Ansichten und Befehle") +
        '\n';
    for (const PictureMenuEntry& entry : picture_menu_entries)
        hint += '\n' + text_in(l, "Taste") + ' ' + text_in(l, entry.german_key) +
                QStringLiteral(": ") + picture_menu_text(entry, n, l);
    return hint + QStringLiteral("\n\n") + text_in(l, "F1: alle Tasten");
}

QMenu* make_picture_menu(QWidget* window, const std::map<core::Command, QAction*>& actions,
                         const std::function<int()>& upper_index,
                         const std::function<views::ViewKind()>& shown) {
    auto* menu = new QMenu(window);
    set_picture_menu_language(*menu, model::Language::german);
    for (const PictureMenuEntry& entry : picture_menu_entries) {
        // at() throws where the window's map lacks a command that has a menu row, so every menu
        // row needs an action.
        QAction* action = actions.at(entry.command);
        // This first text is German, for the function view. The real text is set each time the
        // menu opens.
        action->setText(picture_menu_text(entry, upper_index()));
        menu->addAction(action);
        // On each opening, the text is made anew from the current upper index, the menu's stored
        // language and the shown view. A language or index change therefore needs no rebuilt menu.
        QObject::connect(menu, &QMenu::aboutToShow, action,
                         [menu, action, &entry, upper_index, shown] {
                             action->setText(picture_menu_text(entry, upper_index(),
                                                               language_of(*menu), shown()));
                         });
    }
    return menu;
}

void set_picture_menu_language(QMenu& menu, model::Language l) {
    // Only the property is stored, and the texts follow at the menu's next aboutToShow.
    menu.setProperty(language_key, QVariant::fromValue(l));
}

} // namespace app
