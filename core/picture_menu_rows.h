// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's menu as data: each row's text, its key and the core command it runs. The
// window's menu, keys, hint and help and the browser page's are made from it.
#pragma once

#include "core/commands.h"

#include <array>
#include <string_view>

namespace core {

struct PictureMenuRow {
    std::string_view text;       // "{n}" stands for the current upper index
    std::string_view key;        // as a key sequence writes it: "Shift+F", "Ctrl+C"
    std::string_view german_key; // the key as the help and the picture's hint name it
    Command command;
};

extern const std::array<PictureMenuRow, 15> picture_menu_rows;

} // namespace core
