// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's context menu: its rows, and actions that carry them into the menu and the
// window's keys.
#include "app/picture_menu.h"

#include "app/main_window.h"

#include <QAction>
#include <QMenu>

namespace app {

const std::array<PictureMenuEntry, 9> picture_menu_entries{{
    {"Konvergenz der Partialsumme", Qt::Key_K, &MainWindow::show_convergence},
    {"Partialsumme anhören (n = {n})", Qt::Key_P, &MainWindow::play_partial_sum},
    {"Eigene Funktion …", Qt::Key_E, &MainWindow::own_function_click},
    {"Übertragung durch ein System", Qt::Key_S, &MainWindow::show_system},
    {"Nächstes System", Qt::Key_W, &MainWindow::next_system},
    {"Kennfrequenz fg, f0 höher", Qt::Key_F, &MainWindow::raise_system_frequency},
    {"Kennfrequenz fg, f0 tiefer", Qt::SHIFT | Qt::Key_F, &MainWindow::lower_system_frequency},
    {"Güte Q höher", Qt::Key_Q, &MainWindow::raise_system_quality},
    {"Güte Q tiefer", Qt::SHIFT | Qt::Key_Q, &MainWindow::lower_system_quality},
}};

QString picture_menu_text(const PictureMenuEntry& entry, int n) {
    return QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size()))
        .replace(QStringLiteral("{n}"), QString::number(n));
}

QMenu* make_picture_menu(QWidget* window, const std::function<void(MenuCommand)>& run,
                         const std::function<int()>& upper_index) {
    auto* menu = new QMenu(window);
    for (const PictureMenuEntry& entry : picture_menu_entries) {
        auto* action = new QAction(picture_menu_text(entry, upper_index()), window);
        action->setShortcut(QKeySequence(entry.key));
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action); // the key works while the menu is closed
        menu->addAction(action);
        QObject::connect(action, &QAction::triggered, window,
                         [run, command = entry.command] { run(command); });
        QObject::connect(menu, &QMenu::aboutToShow, action, [action, &entry, upper_index] {
            action->setText(picture_menu_text(entry, upper_index()));
        });
    }
    return menu;
}

} // namespace app
