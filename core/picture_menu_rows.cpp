// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the picture's menu.
#include "core/picture_menu_rows.h"

namespace core {

// Each row gives the menu text (with "{n}" standing for the current upper index), the key as a key
// sequence writes it, and the key as the German help names it. The two key columns differ only
// where Shift or Ctrl occurs, which become "Umschalt" and "Strg". The count 15 must match the
// extern declaration in the header. A sixteenth row would not compile, and a row fewer would leave
// an empty row at the end.
const std::array<PictureMenuRow, 15> picture_menu_rows{{
    {"Konvergenz der Partialsumme", "K", "K", Command::convergence},
    {"Partialsumme anhören (n = {n})", "P", "P", Command::play_partial_sum},
    {"Eigene Funktion …", "E", "E", Command::own_function_editor},
    {"Übertragung durch ein System", "S", "S", Command::system},
    {"Nächstes System", "W", "W", Command::next_system},
    {"Kennfrequenz fg, f0 höher", "F", "F", Command::raise_frequency},
    {"Kennfrequenz fg, f0 tiefer", "Shift+F", "Umschalt+F", Command::lower_frequency},
    {"Güte Q höher", "Q", "Q", Command::raise_quality},
    {"Güte Q tiefer", "Shift+Q", "Umschalt+Q", Command::lower_quality},
    {"Welle aufbauen", "A", "A", Command::build_wave},
    {"Wellenrätsel", "R", "R", Command::wave_puzzle},
    {"Nur das Bild, bildschirmfüllend (ein und aus)", "F5", "F5", Command::picture_only},
    {"Bild speichern …", "Ctrl+Shift+S", "Strg+Umschalt+S", Command::save_picture},
    {"Bild kopieren", "Ctrl+C", "Strg+C", Command::copy_picture},
    {"Sprache: Deutsch / English", "L", "L", Command::switch_language},
}};

} // namespace core
