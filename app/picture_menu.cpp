// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's context menu: its rows, and actions that carry them into the menu and the
// window's keys.
#include "app/picture_menu.h"

#include "app/qt_text.h"
#include "app/window_language.h"

#include <QAction>
#include <QMenu>

namespace app {

const std::array<PictureMenuEntry, 13> picture_menu_entries{{
    {"Konvergenz der Partialsumme", Qt::Key_K, "K", core::Command::convergence},
    {"Partialsumme anhören (n = {n})", Qt::Key_P, "P", core::Command::play_partial_sum},
    {"Eigene Funktion …", Qt::Key_E, "E", core::Command::own_function_editor},
    {"Übertragung durch ein System", Qt::Key_S, "S", core::Command::system},
    {"Nächstes System", Qt::Key_W, "W", core::Command::next_system},
    {"Kennfrequenz fg, f0 höher", Qt::Key_F, "F", core::Command::raise_frequency},
    {"Kennfrequenz fg, f0 tiefer", Qt::SHIFT | Qt::Key_F, "Umschalt+F",
     core::Command::lower_frequency},
    {"Güte Q höher", Qt::Key_Q, "Q", core::Command::raise_quality},
    {"Güte Q tiefer", Qt::SHIFT | Qt::Key_Q, "Umschalt+Q", core::Command::lower_quality},
    {"Nur das Bild, bildschirmfüllend (ein und aus)", Qt::Key_F5, "F5",
     core::Command::picture_only},
    {"Bild speichern …", Qt::CTRL | Qt::SHIFT | Qt::Key_S, "Strg+Umschalt+S",
     core::Command::save_picture},
    {"Bild kopieren", Qt::CTRL | Qt::Key_C, "Strg+C", core::Command::copy_picture},
    {"Sprache: Deutsch / English", Qt::Key_L, "L", core::Command::switch_language},
}};

namespace {

// The menu keeps its language in this property.
constexpr const char* language_key = "welloskop_language";

model::Language language_of(const QMenu& menu) {
    return menu.property(language_key).value<model::Language>();
}

} // namespace

QString picture_menu_text(const PictureMenuEntry& entry, int n, model::Language l) {
    const QString german = text_of(entry.text).replace(QStringLiteral("{n}"), QString::number(n));
    return text_in(l, german.toStdString());
}

QString picture_hint(int n, model::Language l) {
    QString hint =
        text_in(l, "Rechtsklick, Umschalt+F10 oder Menütaste: weitere Ansichten und Befehle") +
        '\n';
    for (const PictureMenuEntry& entry : picture_menu_entries)
        hint += '\n' + text_in(l, "Taste") + ' ' + text_in(l, entry.german_key) +
                QStringLiteral(": ") + picture_menu_text(entry, n, l);
    return hint + QStringLiteral("\n\n") + text_in(l, "F1: alle Tasten");
}

QMenu* make_picture_menu(QWidget* window, const std::function<void(core::Command)>& run,
                         const std::function<int()>& upper_index) {
    auto* menu = new QMenu(window);
    set_picture_menu_language(*menu, model::Language::german);
    for (const PictureMenuEntry& entry : picture_menu_entries) {
        auto* action = new QAction(picture_menu_text(entry, upper_index()), window);
        action->setShortcut(QKeySequence(entry.key));
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action); // the key works while the menu is closed
        menu->addAction(action);
        QObject::connect(action, &QAction::triggered, window,
                         [run, command = entry.command] { run(command); });
        QObject::connect(menu, &QMenu::aboutToShow, action, [menu, action, &entry, upper_index] {
            action->setText(picture_menu_text(entry, upper_index(), language_of(*menu)));
        });
    }
    return menu;
}

void set_picture_menu_language(QMenu& menu, model::Language l) {
    menu.setProperty(language_key, QVariant::fromValue(l));
}

} // namespace app
