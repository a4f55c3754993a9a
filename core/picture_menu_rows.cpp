// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the picture's menu.
#include "core/picture_menu_rows.h"

namespace core {

const std::array<PictureMenuRow, 20> picture_menu_rows{{
    {"Konvergenz der Partialsumme", "K", "K", Command::convergence},
    {"Partialsumme anhören (n = {n})", "P", "P", Command::play_partial_sum},
    {"Eigene Funktion …", "E", "E", Command::own_function_editor},
    {"Übertragung durch ein System", "S", "S", Command::system},
    {"Nächstes System", "W", "W", Command::next_system},
    {"Kennfrequenz fg, f0 höher", "F", "F", Command::raise_frequency},
    {"Kennfrequenz fg, f0 tiefer", "Shift+F", "Umschalt+F", Command::lower_frequency},
    {"Güte Q höher", "Q", "Q", Command::raise_quality},
    {"Güte Q tiefer", "Shift+Q", "Umschalt+Q", Command::lower_quality},
    {"Nur das Bild, bildschirmfüllend (ein und aus)", "F5", "F5", Command::picture_only},
    {"Bild speichern …", "Ctrl+Shift+S", "Strg+Umschalt+S", Command::save_picture},
    {"Bild kopieren", "Ctrl+C", "Strg+C", Command::copy_picture},
    {"Sprache: Deutsch / English", "L", "L", Command::switch_language},
    {"Spektrum: Amplituden in Dezibel (ein und aus)", "D", "D", Command::spectrum_decibel},
    {"Harmonische m höher", "M", "M", Command::next_harmonic},
    {"Harmonische m tiefer", "Shift+M", "Umschalt+M", Command::previous_harmonic},
    {"Kennfrequenz fg, f0 auf Harmonische m", "H", "H", Command::frequency_on_harmonic},
    {"n zählt von selbst: 0, 1, … 30 (jede andere Taste hält an)", "N", "N", Command::count_up},
    {"n zählt schneller", "U", "U", Command::count_faster},
    {"n zählt langsamer", "Shift+U", "Umschalt+U", Command::count_slower},
}};

} // namespace core
