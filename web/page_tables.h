// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tables as the browser page reads them: its controls, radio items, picture menu
// and keys, each with the core command it runs, as one JSON text with the German texts.
#pragma once

#include <string>

namespace web {

// {"controls":[{"name","kind","parent","x","y","caption","command"}, ...],
//  "radios":[{"group","items":[{"caption","command"}, ...]}, ...],
//  "menu":[{"text","key","key_name","command"}, ...],
//  "button_keys":[{"button","key","key_name","command"}, ...],
//  "window_keys":[{"command","key","key_name","what"}, ...]}
// A key as a key sequence writes it ("Shift+F"); a control's command is empty where it runs
// none; window_keys holds the rows the page serves (the picture's menu and the help).
std::string page_tables_json();

} // namespace web
