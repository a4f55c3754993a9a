// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu of the picture: the rows of the core's command table that have a menu
// text, in the table's order; a row's text may name the current upper index. The help and
// the picture's hint are made from the same rows.
#pragma once

#include "core/commands.h"
#include "model/language.h"
#include "views/view_kind.h"

#include <QKeyCombination>
#include <QString>
#include <Qt>

#include <functional>
#include <map>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace app {

// A menu row of the command table with its key as Qt reads it.
struct PictureMenuEntry {
    std::string_view text; // "{n}" stands for the current upper index
    QKeyCombination key;
    std::string_view german_key; // the key as the help and the picture's hint name it
    core::Command command;
};

extern const std::vector<PictureMenuEntry> picture_menu_entries;

// The entry's text at upper index n, in language l, while view shown is on show.
QString picture_menu_text(const PictureMenuEntry& entry, int n,
                          model::Language l = model::Language::german,
                          views::ViewKind shown = views::ViewKind::function);

// The hint on the picture: how the menu opens and each entry with its key, at upper index n,
// in language l.
QString picture_hint(int n, model::Language l = model::Language::german);

// The menu on window with the actions of its rows (the window's actions, by command, whose
// keys work while the menu is closed); upper_index gives n for the texts when the menu opens,
// shown the view on show.
QMenu* make_picture_menu(QWidget* window, const std::map<core::Command, QAction*>& actions,
                         const std::function<int()>& upper_index,
                         const std::function<views::ViewKind()>& shown);

// The menu's texts in language l, from now on.
void set_picture_menu_language(QMenu& menu, model::Language l);

} // namespace app
