// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu of the picture and its keys. Each command is one row of the core's table
// (core/picture_menu_rows.h): its text, its key and the core command; a row's text may name
// the current upper index. The help and the picture's hint are made from the same rows.
#pragma once

#include "core/commands.h"
#include "core/picture_menu_rows.h"
#include "model/language.h"
#include "views/view_kind.h"

#include <QKeyCombination>
#include <QString>
#include <Qt>

#include <array>
#include <functional>
#include <string_view>

class QMenu;
class QWidget;

namespace app {

// A row of the core's table with its key as Qt reads it.
struct PictureMenuEntry {
    std::string_view text; // "{n}" stands for the current upper index
    QKeyCombination key;
    std::string_view german_key; // the key as the help and the picture's hint name it
    core::Command command;
};

extern const std::array<PictureMenuEntry, core::picture_menu_rows.size()> picture_menu_entries;

// The entry's text at upper index n, in language l, while view shown is on show.
QString picture_menu_text(const PictureMenuEntry& entry, int n,
                          model::Language l = model::Language::german,
                          views::ViewKind shown = views::ViewKind::function);

// The hint on the picture: how the menu opens and each entry with its key, at upper index n,
// in language l.
QString picture_hint(int n, model::Language l = model::Language::german);

// The menu on window, one action per entry, each reached by its key too wherever the focus
// is in window; run runs a chosen command, upper_index gives n for the texts when the menu
// opens, shown the view on show.
QMenu* make_picture_menu(QWidget* window, const std::function<void(core::Command)>& run,
                         const std::function<int()>& upper_index,
                         const std::function<views::ViewKind()>& shown);

// The menu's texts in language l, from now on.
void set_picture_menu_language(QMenu& menu, model::Language l);

} // namespace app
