// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the buttons' keys and the window's own keys.
#include "core/keys.h"

namespace core {

// Each row ties a button's name to its key in two forms: as a key sequence writes it and as the
// German help shows it. For example, PgUp is shown as Bild ↑ and "-" as a typographic minus.
const std::array<ButtonKey, 6> button_keys{{
    {"Bfktnr_zur", "PgUp", "Bild ↑"},
    {"Bfktnr_vor", "PgDown", "Bild ↓"},
    {"Bsummind_min", "-", "−"},
    {"Bsummind_plu", "+", "+"},
    {"Bhardcopy", "Ctrl+S", "Strg+S"},
    {"Bende", "Ctrl+Q", "Strg+Q"},
}};

// A row with an empty German key adds a second key to the row before it, so it must directly
// follow that row. Ctrl+= zooms in like Ctrl++, and Menu opens the picture menu like Shift+F10,
// whose help text names both keys.
const std::array<WindowKey, 10> window_keys{{
    {WindowCommand::zoom_in, "Ctrl++", "Strg++", "Fenster vergrößern"},
    {WindowCommand::zoom_in, "Ctrl+=", "", ""},
    {WindowCommand::zoom_out, "Ctrl+-", "Strg+−", "Fenster verkleinern"},
    {WindowCommand::zoom_reset, "Ctrl+0", "Strg+0", "Fenster in Originalgröße"},
    {WindowCommand::full_screen, "F11", "F11", "Vollbild ein und aus"},
    {WindowCommand::leave_full_screen, "Esc", "Esc", "Vollbild oder nur das Bild verlassen"},
    {WindowCommand::picture_menu, "Shift+F10", "Umschalt+F10, Menütaste", "Menü des Bildes öffnen"},
    {WindowCommand::picture_menu, "Menu", "", ""},
    {WindowCommand::help, "F1", "F1", "Diese Hilfe"},
    {WindowCommand::help, "Help", "", ""},
}};

} // namespace core
