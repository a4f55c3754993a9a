// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands on the running program.
#include "core/program.h"

#include "core/system_commands.h"
#include "core/wave_building.h"
#include "model/english_texts.h"
#include "model/system_response.h"
#include "views/spektrum_view.h"

namespace core {

namespace {

using views::ViewKind;

// Prepares and shows the view on show where it follows the commands, else the function view.
Outcome prepare_and_follow(Program& p) {
    prepare(p);
    // The view follows the command only if the view on show follows commands; otherwise the
    // function view is asked for. Either way the subject has been prepared first.
    return {views::follows_commands(p.shown) ? p.shown : ViewKind::function, {}, {}};
}

Outcome prepare_function(Program& p) {
    prepare(p);
    return {ViewKind::function, {}, {}};
}

// "<--" and "-->" first return from FE to the function it was shown in place of.
Outcome step_function(Program& p, void (*step)(model::ViewState&)) {
    // The subject is stepped with the current state.
    p.subject = p.subject.after_step(p.state, step);
    // With capital_x false, the caption writes "( x )" unless arg_t is set.
    p.capital_x = false;
    return prepare_and_follow(p);
}

Outcome choose_argument(Program& p, bool arg_t) {
    p.state.arg_t = arg_t;
    // capital_x is set here, so choosing x gives the caption "( X )" and choosing t gives "( t )".
    p.capital_x = true;
    return prepare_and_follow(p);
}

// The spectrum shows the coefficients of the last preparation; nothing is prepared.
Outcome show_spectrum(Program& p, model::SpectrumForm form) {
    // Only the form is stored. The view reads the coefficients already in p.data.
    p.state.spectrum_form = form;
    return {ViewKind::spectrum, {}, {}};
}

// The magnitude chart in dB or back; from a form without one, the polar form of its series.
Outcome switch_decibel(Program& p) {
    p.spectrum_decibel = !p.spectrum_decibel;
    // For example, dB switched from cos_sin gives amp_phase, and from any other form without a dB
    // chart it gives mag_phase.
    if (!views::has_decibel_form(p.state.spectrum_form))
        p.state.spectrum_form = p.state.spectrum_form == model::SpectrumForm::cos_sin
                                    ? model::SpectrumForm::amp_phase
                                    : model::SpectrumForm::mag_phase;
    return {ViewKind::spectrum, {}, {}};
}

// The Bode and switch-on views stay up as the system changes; any other gives way to the
// system view.
Outcome change_system(Program& p, void (*change)(model::LinearSystem&)) {
    // The change is applied before view_after_system_change reads p, so the choice of view sees
    // the new system.
    change(p.system);
    return {view_after_system_change(p), {}, {}};
}

Outcome change_periods(Program& p, int direction) {
    // The periods are stepped in the given direction, and the switch-on view is asked for whatever
    // was shown.
    p.switch_on_periods = model::next_periods(p.switch_on_periods, direction);
    return {ViewKind::transient, {}, {}};
}

// In the system view the input's, then the system's output.
Outcome play_partial_sum(const Program& p) {
    SoundRequest r;
    r.kind = SoundRequest::Kind::partial_sum;
    // Both halves of input_then_output use this one summind, so input and output sound with the
    // same n.
    r.summind = p.state.summind;
    r.a = p.data.a;
    r.b = p.data.b;
    if (p.shown == ViewKind::system) {
        // The output comes from the same coefficients as the input, taken from the last
        // preparation.
        const model::SystemResponse out = model::system_response(p.system, p.data.a, p.data.b);
        r.kind = SoundRequest::Kind::input_then_output;
        r.out_a = out.a;
        r.out_b = out.b;
    }
    // The outcome holds nothing to draw, only the sound to play.
    return {{}, r, {}};
}

Outcome scheme(Program& p, int k) {
    // The scheme changes the state, then the subject is prepared afresh under it.
    model::apply_colour_scheme(p.state, k);
    return prepare_and_follow(p);
}

} // namespace

SoundRequest function_sound(const Program& p) {
    return p.subject.sound(p.state);
}

void prepare(Program& p) {
    p.subject.prepare(p.state, p.data);
}

std::string subject_name(const Program& p) {
    return p.subject.name(p.state);
}

std::string function_button_caption(const Program& p) {
    std::string caption = "Darstellung der periodischen Funktion  ";
    caption += subject_name(p);
    // The caption is, for example, "Darstellung der periodischen Funktion  F5 ( x )". t wins over
    // capital_x.
    caption += p.state.arg_t ? " ( t )" : p.capital_x ? " ( X )" : " ( x )";
    return caption;
}

std::string interval_label(const Program& p) {
    // Without arg_t the label reads "X max", even when capital_x is false.
    return p.state.arg_t ? "t max" : "X max";
}

std::string german_title_caption(const Program& p) {
    return p.subject.german_title_caption(p.state, p.data);
}

std::string title_caption(const Program& p) {
    // The German caption is translated into the state's language.
    return model::in_language(p.state.language, german_title_caption(p));
}

model::ConvergenceFigures convergence_figures(const Program& p) {
    return p.subject.convergence_figures(p.state, p.data);
}

Program start_program() {
    Program p;
    // The data is prepared before the first command, so the spectrum and sound commands find
    // coefficients.
    prepare(p);
    return p;
}

Outcome prepare_function_view(Program& p) {
    return prepare_function(p);
}

Outcome show_own_function(Program& p, const model::OwnFunction& f) {
    // FE replaces the subject and the capital X is dropped. The view on show stays, with its data
    // prepared afresh from f.
    p.subject = Subject(f);
    p.capital_x = false;
    prepare(p);
    return {p.shown, {}, {}};
}

Outcome run(Program& p, Command c) {
    using model::LinearSystem;
    switch (c) {
    case Command::previous_function:
        return step_function(p, model::fktnr_zur);
    case Command::next_function:
        return step_function(p, model::fktnr_vor);
    case Command::argument_t:
        return choose_argument(p, true);
    case Command::argument_x:
        return choose_argument(p, false);
    case Command::function_view:
        // Nothing is prepared here; the function view draws the data of the last preparation.
        p.capital_x = false;
        return {ViewKind::function, {}, {}};
    case Command::single_harmonics:
    case Command::partial_sum_only:
        // single_harmonics sets einzel and partial_sum_only clears it; both then prepare and show
        // the function view.
        p.state.einzel = c == Command::single_harmonics;
        return prepare_function(p);
    case Command::fewer_harmonics:
        model::summind_min(p.state);
        return prepare_and_follow(p);
    case Command::more_harmonics:
        model::summind_plu(p.state);
        return prepare_and_follow(p);
    case Command::halve_interval:
        model::xmax_halb(p.state);
        return prepare_function(p);
    case Command::double_interval:
        model::xmax_dopp(p.state);
        return prepare_function(p);
    case Command::scheme_1:
        return scheme(p, 1);
    case Command::scheme_2:
        return scheme(p, 2);
    case Command::scheme_3:
        return scheme(p, 3);
    case Command::spectrum:
    case Command::spectrum_cos_sin:
        return show_spectrum(p, model::SpectrumForm::cos_sin);
    case Command::spectrum_amp_phase:
        return show_spectrum(p, model::SpectrumForm::amp_phase);
    case Command::spectrum_re_im:
        return show_spectrum(p, model::SpectrumForm::re_im);
    case Command::spectrum_mag_phase:
        return show_spectrum(p, model::SpectrumForm::mag_phase);
    case Command::even_odd:
        return {ViewKind::even_odd, {}, {}};
    case Command::convergence:
        return {ViewKind::convergence, {}, {}};
    case Command::play_function:
        return {{}, function_sound(p), {}};
    case Command::play_partial_sum:
        return play_partial_sum(p);
    case Command::system:
        return {ViewKind::system, {}, {}};
    case Command::next_system:
        // Capture-free lambdas convert to the function pointer that change_system takes.
        return change_system(p, [](LinearSystem& s) { s.kind = model::next_system(s.kind); });
    case Command::raise_frequency:
        return change_system(
            p, [](LinearSystem& s) { s.fc = model::next_step(model::fc_steps(s.kind), s.fc, 1); });
    case Command::lower_frequency:
        return change_system(
            p, [](LinearSystem& s) { s.fc = model::next_step(model::fc_steps(s.kind), s.fc, -1); });
    case Command::raise_quality:
        return step_quality(p, 1);
    case Command::lower_quality:
        return step_quality(p, -1);
    case Command::bode:
        return {ViewKind::bode, {}, {}};
    case Command::switch_on:
        return {ViewKind::transient, {}, {}};
    case Command::more_periods:
        return change_periods(p, 1);
    case Command::fewer_periods:
        return change_periods(p, -1);
    case Command::build_wave:
        prepare_wave(p);
        return {ViewKind::synthesis, {}, {}};
    case Command::wave_puzzle:
        next_wave_puzzle(p);
        return {ViewKind::synthesis, {}, {}};
    case Command::switch_language:
        // The language toggles between German and English. The view on show is redrawn, and the
        // command is also handed back as a task.
        p.state.language = p.state.language == model::Language::german ? model::Language::english
                                                                       : model::Language::german;
        return {p.shown, {}, c};
    case Command::spectrum_decibel:
        return switch_decibel(p);
    case Command::next_harmonic:
        return step_harmonic(p, 1);
    case Command::previous_harmonic:
        return step_harmonic(p, -1);
    case Command::frequency_on_harmonic:
        return frequency_on_harmonic(p);
    case Command::count_up:
    case Command::count_faster:
    case Command::count_slower:
    case Command::snapshot:
    case Command::save_picture:
    case Command::copy_picture:
    case Command::own_function_editor:
    case Command::picture_only:
    case Command::quit:
    case Command::zoom_in:
    case Command::zoom_out:
    case Command::zoom_reset:
    case Command::full_screen:
    case Command::leave_full_screen:
    case Command::picture_menu:
    case Command::help:
        // These commands change nothing here. They come back as tasks, with no view and no sound.
        return {{}, {}, c};
    }
    // This is reached only for a value outside Command's enumerators, and returns an empty
    // outcome.
    return {};
}

} // namespace core
