// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesis view's steps on the running program.
#include "core/wave_building.h"

#include "model/catalogue.h"
#include "model/fkt_daten.h"
#include "model/wave_builder.h"

namespace core {

namespace {

// The coefficients fkt_daten sums for function nr (0: the subject on show).
void coefficients(const Program& p, int nr, model::CoefficientArray& a,
                  model::CoefficientArray& b) {
    // nr 0 goes through the subject, so FE's coefficients are used when it is shown. Any other nr
    // is taken from the catalogue by fkt_typ, whatever is on show.
    if (nr == 0)
        p.subject.coefficients(p.state, a, b);
    else
        model::fill_coefficients(model::fkt_typ(nr), a, b);
}

} // namespace

model::HarmonicSet wave_from(const Program& p, int nr, int n) {
    model::CoefficientArray a, b;
    coefficients(p, nr, a, b);
    return model::from_coefficients(a, b, n);
}

model::SynthesisTarget target_of(const Program& p, int nr) {
    // Both targets are evaluated on p.wave.sum.x, the grid of the wave's sum, so the target and
    // the sum line up point by point.
    if (nr == 0) return p.subject.synthesis_target(p.state, p.wave.sum.x);
    return model::catalogue_target(nr, p.wave.sum.x);
}

void start_from_subject(Program& p) {
    // n is the state's summind. prepare_wave follows so that the sum matches the new set.
    model::start_wave(p.wave, wave_from(p, 0, p.state.summind));
    prepare_wave(p);
}

void start_wave_puzzle(Program& p, int level, std::uint32_t seed) {
    model::start_puzzle(p.wave, level, seed, p.state);
    prepare_wave(p);
}

void next_wave_puzzle(Program& p) {
    const model::WaveBuilder& w = p.wave;
    // Levels cycle: with four levels, level 4 gives 4 % 4 + 1 = 1 and level 2 gives 3. Without a
    // puzzle the cycle starts at level 1.
    const int level = w.puzzle ? w.puzzle->level % model::puzzle_levels + 1 : 1;
    // The next seed always lies in 1000 … 9999. From the start seed 4711: 4711 · 7919 + 4711 =
    // 37311120, and 37311120 % 9000 = 6120, which gives 7120.
    const std::uint32_t seed = w.puzzle ? 1000 + (w.puzzle->seed * 7919 + 4711) % 9000 : 4711;
    start_wave_puzzle(p, level, seed);
}

void step_wave(Program& p, WaveStep s, std::uint32_t seed) {
    model::WaveBuilder& w = p.wave;
    switch (s) {
    // Choosing a harmonic and checking return early and skip prepare_wave. from_subject returns
    // through start_from_subject, which prepares the wave itself.
    case WaveStep::previous_harmonic:
        return model::choose_harmonic(w, -1);
    case WaveStep::next_harmonic:
        return model::choose_harmonic(w, 1);
    case WaveStep::amplitude_up:
        model::change_amplitude(w, model::amplitude_step);
        break;
    case WaveStep::amplitude_down:
        model::change_amplitude(w, -model::amplitude_step);
        break;
    case WaveStep::amplitude_up_big:
        model::change_amplitude(w, model::amplitude_big_step);
        break;
    case WaveStep::amplitude_down_big:
        model::change_amplitude(w, -model::amplitude_big_step);
        break;
    case WaveStep::phase_up:
        model::change_phase(w, model::phase_step);
        break;
    case WaveStep::phase_down:
        model::change_phase(w, -model::phase_step);
        break;
    case WaveStep::zero:
        model::set_amplitude(w, w.chosen, 0);
        break;
    case WaveStep::from_subject:
        return start_from_subject(p);
    case WaveStep::random_phases:
        // This is the only step that uses seed, which defaults to 0.
        model::random_phases(w.set, seed);
        break;
    case WaveStep::check:
        return model::check_puzzle(w);
    case WaveStep::solution:
        model::reveal_puzzle(w);
        break;
    }
    // Every branch that breaks out of the switch reaches this line and recomputes the sum.
    prepare_wave(p);
}

// This works on the wave with the current view state; it is also the entry point after a bar is
// dragged directly.
void prepare_wave(Program& p) {
    model::prepare_wave(p.wave, p.state);
}

} // namespace core
