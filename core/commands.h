// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the window, one value each, and the table of their names.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace core {

// Each button and radio item, each key, each picture-menu entry. Radio items are commands of
// their own, so a command needs no payload.
enum class Command {
    previous_function,  // Bfktnr_zur
    next_function,      // Bfktnr_vor
    argument_t,         // Rfktarg item 1
    argument_x,         // Rfktarg item 2
    function_view,      // Bfkt
    single_harmonics,   // Reinzel item 1
    partial_sum_only,   // Reinzel item 2
    fewer_harmonics,    // Bsummind_min
    more_harmonics,     // Bsummind_plu
    halve_interval,     // Bxmax_halb
    double_interval,    // Bxmax_dopp
    scheme_1,           // Rbunt items 1..3
    scheme_2,           //
    scheme_3,           //
    spectrum,           // Bspek
    spectrum_cos_sin,   // Bre_cos
    spectrum_amp_phase, // Bre_phi
    spectrum_re_im,     // Bko_re
    spectrum_mag_phase, // Bko_phi
    even_odd,           // Bger_unger
    convergence,        // picture menu K
    play_function,      // Bwav
    play_partial_sum,   // picture menu P
    system,             // picture menu S
    next_system,        // W
    raise_frequency,    // F
    lower_frequency,    // Shift+F
    raise_quality,      // Q
    lower_quality,      // Shift+Q
    build_wave,         // A: the synthesis view "Welle aufbauen"
    wave_puzzle,        // R: the next wave puzzle ("Wellenrätsel")
    switch_language,    // L: the pictures' texts in German or English; the outcome names it
                        // as a task too, for the front end's own texts and its memory
    // Work only a front end can do (files, clipboard, windows): the program stays as it is
    // and the outcome names the task.
    snapshot,            // Bhardcopy
    save_picture,        // picture menu Ctrl+Shift+S
    copy_picture,        // Ctrl+C
    own_function_editor, // E
    picture_only,        // F5
    quit,                // Bende
};

struct CommandFacts {
    Command command;
    std::string_view name;      // as tests and the browser page name it
    std::string_view control{}; // the window's button or radio group; empty: a key or menu entry
    int item = 0;               // the radio group's item, from 1; 0: a button
};

extern const std::array<CommandFacts, 38> commands;

std::optional<Command> command_named(std::string_view name);
std::string_view name_of(Command c);

// The command of button control, or of item (from 1) of radio group control. A range error
// where there is no such control or item.
Command control_command(std::string_view control, int item = 0);

} // namespace core
