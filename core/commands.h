// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the program, one value each, and the command table: one row per command
// with everything a front end needs to offer it (its control, keys, picture-menu entry and
// the words the help, the tooltips and screen readers use). The window and the browser page
// make their buttons' commands, shortcuts, menu and help from these rows.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace core {

// Each button and radio item, each key, each picture-menu entry. Radio items are commands of
// their own, so a command needs no payload.
enum class Command {
    previous_function,     // Bfktnr_zur
    next_function,         // Bfktnr_vor
    argument_t,            // Rfktarg item 1
    argument_x,            // Rfktarg item 2
    function_view,         // Bfkt
    single_harmonics,      // Reinzel item 1
    partial_sum_only,      // Reinzel item 2
    fewer_harmonics,       // Bsummind_min
    more_harmonics,        // Bsummind_plu
    halve_interval,        // Bxmax_halb
    double_interval,       // Bxmax_dopp
    scheme_1,              // Rbunt items 1..3
    scheme_2,              //
    scheme_3,              //
    spectrum,              // Bspek
    spectrum_cos_sin,      // Bre_cos
    spectrum_amp_phase,    // Bre_phi
    spectrum_re_im,        // Bko_re
    spectrum_mag_phase,    // Bko_phi
    even_odd,              // Bger_unger
    convergence,           // picture menu K
    play_function,         // Bwav
    play_partial_sum,      // picture menu P
    system,                // picture menu S
    next_system,           // W
    raise_frequency,       // F
    lower_frequency,       // Shift+F
    raise_quality,         // Q
    lower_quality,         // Shift+Q
    bode,                  // picture menu B
    switch_on,             // T: the switch-on from rest
    more_periods,          // Y: the switch-on over more periods
    fewer_periods,         // Shift+Y
    build_wave,            // A: the synthesis view "Welle aufbauen"
    wave_puzzle,           // R: the next wave puzzle ("Wellenrätsel")
    switch_language,       // L: the pictures' texts in German or English; the outcome names it
                           // as a task too, for the front end's own texts and its memory
    spectrum_decibel,      // D: the spectrum's magnitude chart in dB and back
    next_harmonic,         // M: the system table's harmonic m one higher
    previous_harmonic,     // Shift+M: one lower
    frequency_on_harmonic, // H: fg or f0 on harmonic m
    count_up,              // N: n counts up by itself (core/auto_count.h; the front end's timer)
    count_faster,          // U: it counts faster
    count_slower,          // Shift+U: slower
    // Work only a front end can do (files, clipboard, windows): the program stays as it is
    // and the outcome names the task.
    snapshot,            // Bhardcopy
    save_picture,        // picture menu Ctrl+Shift+S
    copy_picture,        // Ctrl+C
    own_function_editor, // E
    picture_only,        // F5
    quit,                // Bende
    // The window's own commands, by keys alone: zoom, full screen, the picture's menu, help.
    zoom_in,
    zoom_out,
    zoom_reset,
    full_screen,
    leave_full_screen,
    picture_menu,
    help,
};

// One row of the command table. Texts are German; their English is in the rows "The window:
// ..." of model/english_texts.cpp. A row names what it has and leaves the rest empty.
struct CommandFacts {
    Command command;
    std::string_view name;      // as tests and the browser page name it
    std::string_view control{}; // the window's button or radio group; empty: none
    int item = 0;               // the radio group's item, from 1; 0: a button
    // A button's or radio item's spoken name (a button's tooltip and its help row take it
    // too); for a command without a control, what the help says it does.
    std::string_view spoken{};
    std::string_view description{}; // a button's spoken description
    std::string_view key{};         // as a key sequence writes it: "Shift+F10", "Ctrl+S"
    std::string_view second_key{};  // runs it too; the help does not list it
    std::string_view key_name{};    // the key as the help, the tooltip and the hint name it
    std::string_view menu_text{};   // its row of the picture's menu; "{n}" is the upper index
};

extern const std::array<CommandFacts, 56> commands;

std::optional<Command> command_named(std::string_view name);
std::string_view name_of(Command c);
const CommandFacts& facts_of(Command c);

// The command of button control, or of item (from 1) of radio group control. A range error
// where there is no such control or item.
Command control_command(std::string_view control, int item = 0);

// What a screen reader calls control: a button's command row names it, any other control its
// row in core::control_speech (core/control_layout.h). Empty where neither does.
std::string_view spoken_name(std::string_view control);

} // namespace core
