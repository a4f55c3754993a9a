// SPDX-License-Identifier: GPL-3.0-or-later
// The running program, as every front end drives it: the view state, the subject (a
// catalogue function or the own function FE), the view on show and the system; each window
// command as a step from one program to the next that says what to draw and what to play.
#pragma once

#include "core/commands.h"
#include "core/sound.h"
#include "core/subject.h"
#include "model/convergence.h"
#include "model/own_function.h"
#include "model/signal_data.h"
#include "model/switch_on.h"
#include "model/transfer_function.h"
#include "model/view_state.h"
#include "model/wave_builder.h"
#include "views/view_kind.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// What a command leaves for the front end to do.
struct Outcome {
    std::optional<views::ViewKind> draw; // the view to show now (its data prepared)
    std::optional<SoundRequest> play;    // the sound to play
    std::optional<Command> task;         // a command only a front end can do
    std::string_view notice{};           // German: why the command did nothing, for the title
};

struct Program {
    model::ViewState state = model::initial_view_state();
    Subject subject; // catalogue function state.fktnr, or FE in its place
    views::ViewKind shown = views::ViewKind::function;
    model::LinearSystem system{};       // what the system view sends the function through
    bool capital_x = false;             // Bfkt's caption writes "( X )", as Rfktarg leaves it
    bool spectrum_decibel = false;      // the spectrum's magnitude chart in dB
    std::optional<int> system_harmonic; // m of the system view's table, once chosen
    int switch_on_periods = model::start_periods; // K of the switch-on view
    model::SignalData data;                       // what the last preparation left
    model::WaveBuilder wave;                      // the wave built in the synthesis view
};

// The program at start-up, its function view prepared.
Program start_program();

// Runs c on p: changes the state, the subject and the system, prepares where c needs it, and
// says what to show and to play; the view on show changes when it is shown (core::show).
// The model's range and overflow errors propagate (model::RangeError,
// model::IntegerOverflow) and leave p as far as the command came.
Outcome run(Program& p, Command c);

// The own function's editor applied f: FE is shown in place of the selected function, in
// the view on show.
Outcome show_own_function(Program& p, const model::OwnFunction& f);

// Prepares the subject afresh and asks for the function view, as the window does when it is
// first activated.
Outcome prepare_function_view(Program& p);

// The sound of the subject, as the sound button plays it.
SoundRequest function_sound(const Program& p);

// The subject of p under p's state (core::Subject):
void prepare(Program& p);                              // fkt_daten into p.data
std::string subject_name(const Program& p);            // "F5" or "FE"
std::string function_button_caption(const Program& p); // the caption of Bfkt
std::string interval_label(const Program& p);          // the caption of L_max
std::string title_caption(const Program& p);           // the title line of the subject
std::string german_title_caption(const Program& p);    // the same in German
// The convergence figures of the subject from the coefficients of p's data.
model::ConvergenceFigures convergence_figures(const Program& p);

} // namespace core
