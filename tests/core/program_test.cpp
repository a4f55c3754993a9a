// SPDX-License-Identifier: GPL-3.0-or-later
// Every window command run through the core alone: from a given program, the program after,
// the view it shows, the sound it asks for and the task it leaves to the front end.
#include "core/drawing.h"
#include "core/program.h"
#include "core/system_commands.h"
#include "core/wave_building.h"
#include "model/run_time_errors.h"
#include "model/system_response.h"
#include "views/picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using core::Command;
using core::Program;
using Kind = core::SoundRequest::Kind;
using views::ViewKind;

using Change = std::function<void(Program&)>;

// Shown as FE by the with_fe change and by show_own_function further down.
const model::OwnFunction triangle{"Dreieck", {{0, 0}, {0.5L, 1}, {1, 0}}};

// Changes made without preparing, so that the data still belong to the start-up state and
// a command that prepares is told from one that does not.
const Change start = [](Program&) {};
// F22 with argument X, so the rows can check the wrap at the end of the catalogue and what a
// function step does to the capital X.
const Change at_f22_with_x = [](Program& p) {
    p.state.fktnr = 22;
    p.state.arg_t = false;
    p.capital_x = true;
};
const Change in_spectrum = [](Program& p) { p.shown = ViewKind::spectrum; };
const Change in_convergence_at_n7 = [](Program& p) {
    p.shown = ViewKind::convergence;
    p.state.summind = 7;
};
const Change in_system = [](Program& p) { p.shown = ViewKind::system; };
const Change with_fe = [](Program& p) { p.subject = core::Subject(triangle); };
const Change with_lc_lowpass = [](Program& p) { p.system.kind = model::SystemKind::lowpass2; };
const Change in_bode = [](Program& p) { p.shown = ViewKind::bode; };
const Change in_switch_on_at_100 = [](Program& p) {
    p.shown = ViewKind::transient;
    p.switch_on_periods = 100;
};
const Change in_switch_on_of_lc_lowpass = [](Program& p) {
    p.shown = ViewKind::transient;
    p.system.kind = model::SystemKind::lowpass2;
};
// n already at 30: the row using it expects n to stay at 30, yet the data to be prepared again.
const Change at_n30 = [](Program& p) { p.state.summind = 30; };

// One command run from the start-up program after before; the expected program is before, then
// change, then the view written into shown, then a preparation if prepares is set.
struct Row {
    const char* name;
    Change before;
    Command command;
    Change change;                // the program after, from the program before
    std::optional<ViewKind> view; // shown after the command
    // When set, data.psumme and data.fkt_name must equal a fresh preparation of the expected
    // program; when clear, they must stay as the start-up left them.
    bool prepares = false;
    // The kind of the request expected in outcome.play; nullopt means the command asks for no
    // sound.
    std::optional<Kind> sound = std::nullopt;
    bool task = false; // names a front end's task too
};

// A view of nullopt means the command draws nothing. The start-up program is F1 with n = 5, a
// first-order system and five switch-on periods. "forward from FE" only resets the subject, so the
// function number stays at F1.
const Row rows[] = {
    {"back from F1 wraps to F22", start, Command::previous_function,
     [](Program& p) { p.state.fktnr = 22; }, ViewKind::function, true},
    {"back with argument X writes small x", at_f22_with_x, Command::previous_function,
     [](Program& p) {
         // A step back from F22 gives F21 and drops the capital X, though arg_t stays false.
         p.state.fktnr = 21;
         p.capital_x = false;
     },
     ViewKind::function, true},
    {"forward from FE returns to F1", with_fe, Command::next_function,
     [](Program& p) { p.subject = core::Subject(); }, ViewKind::function, true},
    {"forward keeps the convergence view", in_convergence_at_n7, Command::next_function,
     [](Program& p) { p.state.fktnr = 2; }, ViewKind::convergence, true},
    {"argument X writes capital X", start, Command::argument_x,
     [](Program& p) {
         // Argument X sets both flags: arg_t selects the X argument and capital_x selects the
         // capital letter in the texts.
         p.state.arg_t = false;
         p.capital_x = true;
     },
     ViewKind::function, true},
    {"argument t", at_f22_with_x, Command::argument_t, [](Program& p) { p.state.arg_t = true; },
     ViewKind::function, true},
    {"function view only redraws", at_f22_with_x, Command::function_view,
     [](Program& p) { p.capital_x = false; }, ViewKind::function},
    {"partial sum only", start, Command::partial_sum_only,
     [](Program& p) { p.state.einzel = false; }, ViewKind::function, true},
    {"single harmonics leaves the spectrum", in_spectrum, Command::single_harmonics,
     [](Program& p) { p.shown = ViewKind::function; }, ViewKind::function, true},
    {"n - 1 in the system view stays there", in_system, Command::fewer_harmonics,
     [](Program& p) { p.state.summind = 4; }, ViewKind::system, true},
    {"n + 1 at 30 still prepares", at_n30, Command::more_harmonics, [](Program&) {},
     ViewKind::function, true},
    {"n + 1 leaves the spectrum", in_spectrum, Command::more_harmonics,
     [](Program& p) {
         // n + 1 from the start-up's 5 gives 6 and leaves the spectrum for the function view,
         // whereas n - 1 in the system view gives 4 and keeps that view.
         p.state.summind = 6;
         p.shown = ViewKind::function;
     },
     ViewKind::function, true},
    {"halving shows the function view", in_convergence_at_n7, Command::halve_interval,
     [](Program& p) {
         // Halving applies xmax_halb to the state and leaves the convergence view. The doubling
         // row expects no change, so at one period doubling stops.
         model::xmax_halb(p.state);
         p.shown = ViewKind::function;
     },
     ViewKind::function, true},
    {"doubling at one period", start, Command::double_interval, [](Program&) {}, ViewKind::function,
     true},
    {"scheme 1", start, Command::scheme_1,
     [](Program& p) { model::apply_colour_scheme(p.state, 1); }, ViewKind::function, true},
    {"scheme 3 in the convergence view", in_convergence_at_n7, Command::scheme_3,
     [](Program& p) { model::apply_colour_scheme(p.state, 3); }, ViewKind::convergence, true},
    {"scheme 2", start, Command::scheme_2, [](Program&) {}, ViewKind::function, true},
    {"spectrum", start, Command::spectrum, [](Program&) {}, ViewKind::spectrum},
    {"spectrum cos sin", start, Command::spectrum_cos_sin, [](Program&) {}, ViewKind::spectrum},
    {"spectrum amp phase", start, Command::spectrum_amp_phase,
     [](Program& p) { p.state.spectrum_form = model::SpectrumForm::amp_phase; },
     ViewKind::spectrum},
    {"spectrum re im", start, Command::spectrum_re_im,
     [](Program& p) { p.state.spectrum_form = model::SpectrumForm::re_im; }, ViewKind::spectrum},
    {"spectrum mag phase", start, Command::spectrum_mag_phase,
     [](Program& p) { p.state.spectrum_form = model::SpectrumForm::mag_phase; },
     ViewKind::spectrum},
    {"even odd", with_fe, Command::even_odd, [](Program&) {}, ViewKind::even_odd},
    {"convergence", with_fe, Command::convergence, [](Program&) {}, ViewKind::convergence},
    {"system", start, Command::system, [](Program&) {}, ViewKind::system},
    {"next system", start, Command::next_system,
     [](Program& p) { p.system.kind = model::next_system(p.system.kind); }, ViewKind::system},
    {"higher frequency", start, Command::raise_frequency,
     [](Program& p) {
         // The frequency moves one place along the ladder of fc_steps for the system's kind, up
         // here and down in the next row. The quality keys change q only on the second-order
         // low-pass; on the start-up's first-order system they change nothing.
         p.system.fc = model::next_step(model::fc_steps(p.system.kind), p.system.fc, 1);
     },
     ViewKind::system},
    {"lower frequency", start, Command::lower_frequency,
     [](Program& p) {
         p.system.fc = model::next_step(model::fc_steps(p.system.kind), p.system.fc, -1);
     },
     ViewKind::system},
    {"higher quality", with_lc_lowpass, Command::raise_quality,
     [](Program& p) { p.system.q = model::next_step(model::q_steps(), p.system.q, 1); },
     ViewKind::system},
    {"lower quality", with_lc_lowpass, Command::lower_quality,
     [](Program& p) { p.system.q = model::next_step(model::q_steps(), p.system.q, -1); },
     ViewKind::system},
    {"no quality of a first-order system", start, Command::raise_quality, [](Program&) {},
     ViewKind::system},
    {"none lower either", start, Command::lower_quality, [](Program&) {}, ViewKind::system},
    {"Bode diagram", start, Command::bode, [](Program&) {}, ViewKind::bode},
    {"the Bode diagram stays through the next system", in_bode, Command::next_system,
     [](Program& p) { p.system.kind = model::next_system(p.system.kind); }, ViewKind::bode},
    {"switch-on", start, Command::switch_on, [](Program&) {}, ViewKind::transient},
    {"more periods: 5 to 10", start, Command::more_periods,
     [](Program& p) { p.switch_on_periods = 10; }, ViewKind::transient},
    {"fewer periods: 5 to 3", start, Command::fewer_periods,
     [](Program& p) { p.switch_on_periods = 3; }, ViewKind::transient},
    {"no more than 100 periods", in_switch_on_at_100, Command::more_periods, [](Program&) {},
     ViewKind::transient},
    {"the switch-on stays through a higher Q", in_switch_on_of_lc_lowpass, Command::raise_quality,
     [](Program& p) { p.system.q = model::next_step(model::q_steps(), p.system.q, 1); },
     ViewKind::transient},
    {"play F1", start, Command::play_function, [](Program&) {}, std::nullopt, false,
     Kind::catalogue_item},
    {"play FE", with_fe, Command::play_function, [](Program&) {}, std::nullopt, false,
     Kind::own_function},
    {"play the partial sum", start, Command::play_partial_sum, [](Program&) {}, std::nullopt, false,
     Kind::partial_sum},
    {"play the input, then the system's output", in_system, Command::play_partial_sum,
     [](Program&) {}, std::nullopt, false, Kind::input_then_output},
    {"snapshot", in_spectrum, Command::snapshot, [](Program&) {}, std::nullopt, false, std::nullopt,
     true},
    {"save picture", start, Command::save_picture, [](Program&) {}, std::nullopt, false,
     std::nullopt, true},
    {"copy picture", start, Command::copy_picture, [](Program&) {}, std::nullopt, false,
     std::nullopt, true},
    {"own function editor", start, Command::own_function_editor, [](Program&) {}, std::nullopt,
     false, std::nullopt, true},
    {"picture only", start, Command::picture_only, [](Program&) {}, std::nullopt, false,
     std::nullopt, true},
    {"quit", start, Command::quit, [](Program&) {}, std::nullopt, false, std::nullopt, true},
    {"English, the view on show redrawn", in_spectrum, Command::switch_language,
     [](Program& p) { p.state.language = model::Language::english; }, ViewKind::spectrum, false,
     std::nullopt, true},
};

// The program without its data, which the rows check by preparing.
void expect_same_program(const Program& actual, const Program& expected) {
    // Each part of the program except data is compared; the main test compares data only through
    // psumme and fkt_name.
    EXPECT_EQ(actual.state, expected.state);
    EXPECT_EQ(actual.subject, expected.subject);
    EXPECT_EQ(actual.shown, expected.shown);
    EXPECT_EQ(actual.system, expected.system);
    EXPECT_EQ(actual.capital_x, expected.capital_x);
    EXPECT_EQ(actual.switch_on_periods, expected.switch_on_periods);
}

// One loop over the table, so that every command meets the same checks of program, view, sound and
// task.
TEST(Program, EachCommandChangesShowsAndPlaysWhatItShould) {
    const Program started = core::start_program();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from its own copy of one start-up program, so no row sees another's
        // changes.
        Program p = started;
        row.before(p);
        Program expected = p;
        row.change(expected);
        // The view is written before prepare, so the prepared data follow the final state of the
        // expected program.
        if (row.view) expected.shown = *row.view;
        if (row.prepares) core::prepare(expected);

        const core::Outcome outcome = core::run(p, row.command);
        EXPECT_EQ(outcome.draw, row.view);
        // Whatever view a command draws, showing it must give the picture at least one operation.
        if (outcome.draw) {
            views::Picture picture;
            core::show(p, *outcome.draw, picture);
            EXPECT_FALSE(picture.ops().empty());
        }
        expect_same_program(p, expected);
        EXPECT_EQ(p.data.psumme, expected.data.psumme);
        EXPECT_EQ(p.data.fkt_name, expected.data.fkt_name);
        // A task carries the command itself, which the front end must then carry out.
        EXPECT_EQ(outcome.task, row.task ? std::optional<Command>(row.command) : std::nullopt);
        // ASSERT rather than EXPECT, because outcome.play is dereferenced below.
        ASSERT_EQ(outcome.play.has_value(), row.sound.has_value());
        if (!row.sound) continue;
        EXPECT_EQ(outcome.play->kind, *row.sound);
        // Only a catalogue item names a function number, and that number must be the one the
        // program is left at.
        if (*row.sound == Kind::catalogue_item) {
            EXPECT_EQ(outcome.play->fktnr, p.state.fktnr);
        }
    }
}

// The partial sum the sound plays: the prepared coefficients up to n, in the system view
// followed by the system's output.
TEST(Program, PartialSumSoundSumsWhatTheViewShows) {
    // In both views the request carries the prepared coefficients and n; only in the system view
    // must it also carry the system's output.
    for (const ViewKind view : {ViewKind::function, ViewKind::system}) {
        SCOPED_TRACE(static_cast<int>(view));
        Program p = core::start_program();
        p.shown = view;
        const core::SoundRequest r = *core::run(p, Command::play_partial_sum).play;
        // The system's response to the prepared coefficients, against which the output part of the
        // request is checked.
        const model::SystemResponse out = model::system_response(p.system, p.data.a, p.data.b);
        EXPECT_EQ(r.a, p.data.a);
        EXPECT_EQ(r.b, p.data.b);
        if (view == ViewKind::system) {
            EXPECT_EQ(r.out_a, out.a);
            EXPECT_EQ(r.out_b, out.b);
        }
        EXPECT_EQ(r.summind, p.state.summind);
    }
}

// Argument X puts a capital X in the caption and in the interval label. After show_own_function
// the subject is FE and the caption writes a small x.
TEST(Program, TextsNameTheSubject) {
    Program p = core::start_program();
    core::run(p, Command::argument_x);
    EXPECT_EQ(core::function_button_caption(p), "Darstellung der periodischen Funktion  F1 ( X )");
    EXPECT_EQ(core::interval_label(p), "X max");
    core::show_own_function(p, triangle);
    EXPECT_EQ(core::subject_name(p), "FE");
    EXPECT_EQ(core::function_button_caption(p), "Darstellung der periodischen Funktion  FE ( x )");
    EXPECT_NE(core::title_caption(p).find("FE"), std::string::npos);
}

// Each name in the table leads to its command and back again; an unknown name gives nullopt.
TEST(Program, EveryCommandHasOneName) {
    for (const core::CommandFacts& facts : core::commands) {
        SCOPED_TRACE(std::string(facts.name));
        EXPECT_EQ(core::command_named(facts.name), facts.command);
        EXPECT_EQ(core::name_of(facts.command), facts.name);
    }
    EXPECT_EQ(core::command_named("no_such_command"), std::nullopt);
}

// A control name, with an index where the control needs one, gives its command; a scheme index of
// 4, or no index at all, throws RangeError.
TEST(Program, ControlsNameTheirCommands) {
    EXPECT_EQ(core::control_command("Bfktnr_zur"), Command::previous_function);
    EXPECT_EQ(core::control_command("Rbunt", 3), Command::scheme_3);
    EXPECT_THROW(core::control_command("Rbunt", 4), model::RangeError);
    EXPECT_THROW(core::control_command("Rbunt"), model::RangeError);
}

} // namespace

// D switches the magnitude chart between linear and dB; a form without one gives way to the
// polar form of its series.
TEST(Program, DecibelKeyShowsTheMagnitudesInDecibelAndBack) {
    using model::SpectrumForm;
    // The forms before and after the first press of D: cos_sin gives way to amp_phase, re_im to
    // mag_phase, and the polar forms stay as they are.
    const struct {
        SpectrumForm before, after;
    } forms[] = {{SpectrumForm::cos_sin, SpectrumForm::amp_phase},
                 {SpectrumForm::amp_phase, SpectrumForm::amp_phase},
                 {SpectrumForm::re_im, SpectrumForm::mag_phase},
                 {SpectrumForm::mag_phase, SpectrumForm::mag_phase}};
    for (const auto& f : forms) {
        SCOPED_TRACE(static_cast<int>(f.before));
        Program p = core::start_program();
        // Decibel is off at start-up, so the first press turns it on and the second turns it off
        // again.
        EXPECT_FALSE(p.spectrum_decibel);
        p.state.spectrum_form = f.before;
        EXPECT_EQ(core::run(p, Command::spectrum_decibel).draw, ViewKind::spectrum);
        EXPECT_TRUE(p.spectrum_decibel);
        EXPECT_EQ(p.state.spectrum_form, f.after);
        // The second press leaves the form the first one chose.
        core::run(p, Command::spectrum_decibel);
        EXPECT_FALSE(p.spectrum_decibel);
        EXPECT_EQ(p.state.spectrum_form, f.after);
    }
}

// M shows the strongest output harmonic first, then steps within 1..30; H puts fc on it;
// Q on a first-order system changes nothing and says why.
TEST(Program, HarmonicKeysAndTheQualityNotice) {
    // A band-pass at fc = 30 with Q = 10.
    Program p = core::start_program();
    p.system = {model::SystemKind::bandpass, 30, 10};
    // At start no output harmonic is selected.
    EXPECT_EQ(p.system_harmonic, std::nullopt);
    // F1 (2 / (pi n), n = 1..30) through the band-pass at 30 f1, Q = 10: the output's
    // amplitudes 2 / (pi n) |H(n)| grow with n, the largest at 30.
    EXPECT_EQ(core::run(p, Command::previous_harmonic).draw, ViewKind::system);
    EXPECT_EQ(p.system_harmonic, 30);
    // 27 steps back from 30 reach 3.
    for (int k = 0; k < 27; ++k) core::run(p, Command::previous_harmonic);
    EXPECT_EQ(p.system_harmonic, 3);
    // H moves fc onto the selected harmonic, after which harmonic 3 is also the strongest output.
    core::run(p, Command::frequency_on_harmonic);
    EXPECT_EQ(p.system.fc, 3);
    EXPECT_EQ(core::strongest_output_harmonic(p), 3);
    // Five steps back from 3 stop at 1, and forty steps forward stop at 30.
    for (int k = 0; k < 5; ++k) core::run(p, Command::previous_harmonic);
    EXPECT_EQ(p.system_harmonic, 1);
    for (int k = 0; k < 40; ++k) core::run(p, Command::next_harmonic);
    EXPECT_EQ(p.system_harmonic, 30);

    // On a second-order system Q goes up one step, from 10 to 20, with no notice.
    EXPECT_TRUE(core::run(p, Command::raise_quality).notice.empty());
    EXPECT_EQ(p.system.q, 20);
    // A first-order high-pass: both Q keys leave q at 0.707 and return the notice.
    p.system = {model::SystemKind::highpass1, 2, 0.707L};
    for (const Command q : {Command::raise_quality, Command::lower_quality}) {
        EXPECT_EQ(core::run(p, q).notice, "Q: ein System 1. Ordnung hat keine Güte");
        EXPECT_EQ(p.system.q, 0.707L);
    }
}

// Key A shows the synthesis view with its sum prepared; key R one puzzle after another, the
// levels in turn, each seed shown.
TEST(Program, BuildAWaveAndItsPuzzles) {
    auto p = std::make_unique<core::Program>(core::start_program());
    // build_wave shows the synthesis view with a sum of 710 samples a period: sample 0 is 0 and
    // sample 355 matches sin(355 · 2π / 710).
    EXPECT_EQ(core::run(*p, core::Command::build_wave).draw, views::ViewKind::synthesis);
    EXPECT_EQ(p->wave.sum.psumme[0], 0);
    EXPECT_NEAR(p->wave.sum.psumme[355], std::sin(355 * (model::two_pi / 710)), 1E-15L);
    // Each press of R makes a puzzle at the next level, from 1 to 4 and then back to 1, with a
    // four-digit seed whose puzzle_name names the target.
    for (int level : {1, 2, 3, 4, 1}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(core::run(*p, core::Command::wave_puzzle).draw, views::ViewKind::synthesis);
        ASSERT_TRUE(p->wave.puzzle);
        EXPECT_EQ(p->wave.puzzle->level, level);
        EXPECT_EQ(p->wave.target->name, model::puzzle_name(p->wave.puzzle->seed));
        EXPECT_GE(p->wave.puzzle->seed, 1000u);
        EXPECT_LE(p->wave.puzzle->seed, 9999u);
    }
    // From the function on show (F1, n = 5) to the last bit, and a key's step.
    core::step_wave(*p, core::WaveStep::from_subject);
    EXPECT_EQ(p->wave.sum.psumme, p->data.psumme);
    p->wave.chosen = 3;
    core::step_wave(*p, core::WaveStep::zero);
    EXPECT_EQ(p->wave.set.A[3], 0);
    EXPECT_NE(p->wave.sum.psumme, p->data.psumme);
}
