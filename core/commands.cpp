// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the window's commands and their names.
#include "core/commands.h"

#include "model/run_time_errors.h"

namespace core {

// Each row pairs a command with its name, and for a window control with that control's name and
// radio item, counted from 1. Rows such as convergence or system name no control, and the header's
// table size differs from this one's, so a lookup by control only ever finds the rows that name
// one.
const std::array<CommandFacts, 38> commands{{
    {Command::previous_function, "previous_function", "Bfktnr_zur"},
    {Command::next_function, "next_function", "Bfktnr_vor"},
    {Command::argument_t, "argument_t", "Rfktarg", 1},
    {Command::argument_x, "argument_x", "Rfktarg", 2},
    {Command::function_view, "function_view", "Bfkt"},
    {Command::single_harmonics, "single_harmonics", "Reinzel", 1},
    {Command::partial_sum_only, "partial_sum_only", "Reinzel", 2},
    {Command::fewer_harmonics, "fewer_harmonics", "Bsummind_min"},
    {Command::more_harmonics, "more_harmonics", "Bsummind_plu"},
    {Command::halve_interval, "halve_interval", "Bxmax_halb"},
    {Command::double_interval, "double_interval", "Bxmax_dopp"},
    {Command::scheme_1, "scheme_1", "Rbunt", 1},
    {Command::scheme_2, "scheme_2", "Rbunt", 2},
    {Command::scheme_3, "scheme_3", "Rbunt", 3},
    {Command::spectrum, "spectrum", "Bspek"},
    {Command::spectrum_cos_sin, "spectrum_cos_sin", "Bre_cos"},
    {Command::spectrum_amp_phase, "spectrum_amp_phase", "Bre_phi"},
    {Command::spectrum_re_im, "spectrum_re_im", "Bko_re"},
    {Command::spectrum_mag_phase, "spectrum_mag_phase", "Bko_phi"},
    {Command::even_odd, "even_odd", "Bger_unger"},
    {Command::convergence, "convergence"},
    {Command::play_function, "play_function", "Bwav"},
    {Command::play_partial_sum, "play_partial_sum"},
    {Command::system, "system"},
    {Command::next_system, "next_system"},
    {Command::raise_frequency, "raise_frequency"},
    {Command::lower_frequency, "lower_frequency"},
    {Command::raise_quality, "raise_quality"},
    {Command::lower_quality, "lower_quality"},
    {Command::build_wave, "build_wave"},
    {Command::wave_puzzle, "wave_puzzle"},
    {Command::switch_language, "switch_language"},
    {Command::snapshot, "snapshot", "Bhardcopy"},
    {Command::save_picture, "save_picture"},
    {Command::copy_picture, "copy_picture"},
    {Command::own_function_editor, "own_function_editor"},
    {Command::picture_only, "picture_only"},
    {Command::quit, "quit", "Bende"},
}};

// This is a linear search over the table, and the first row whose name matches wins. An unknown
// name gives nothing rather than an error.
std::optional<Command> command_named(std::string_view name) {
    for (const CommandFacts& facts : commands)
        if (facts.name == name) return facts.command;
    return std::nullopt;
}

// A command that has no row in this table gets an empty name.
std::string_view name_of(Command c) {
    for (const CommandFacts& facts : commands)
        if (facts.command == c) return facts.name;
    return {};
}

// Both control and item must match. control_command("Bfkt") gives function_view and
// control_command("Rfktarg", 2) gives argument_x. control_command("Rfktarg") with the default item
// 0 finds no row, because radio rows carry items 1 to 3 and only buttons carry 0.
Command control_command(std::string_view control, int item) {
    for (const CommandFacts& facts : commands)
        if (facts.control == control && facts.item == item) return facts.command;
    // A pair that matches no row ends in model::RangeError rather than in some default command.
    throw model::RangeError();
}

} // namespace core
