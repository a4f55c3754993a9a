// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tables as the browser page reads them: its controls and radio items (the
// layout), and the command table, each row with its control, keys, menu text and spoken words,
// as one JSON text with the German texts.
#pragma once

#include <string>

namespace web {

// {"controls":[{"name","kind","parent","x","y","caption","command"}, ...],
//  "radios":[{"group","items":[{"caption","command"}, ...]}, ...],
//  "commands":[{"name","control","item","key","second_key","key_name","menu_text","spoken"},
//              ...]}
// A key as a key sequence writes it ("Shift+F"); a control's command is empty where it runs
// none. The commands in the table's order, which is the menu's and the help's.
std::string page_tables_json();

} // namespace web
