// SPDX-License-Identifier: GPL-3.0-or-later
// Building a wave as the window, the page and the exporter let a student build it: the set of
// harmonics, the harmonic chosen for the keys, an optional target or puzzle, and the sum
// prepared on the function view's grid. Every change is a step here, so all front ends
// change a wave alike.
#pragma once

#include "model/signal_data.h"
#include "model/synthesis.h"
#include "model/view_state.h"
#include "model/wave_puzzle.h"

#include <optional>

namespace model {

inline constexpr long double amplitude_step = 0.01L, amplitude_big_step = 0.1L;
inline constexpr long double phase_step = 15; // degrees

struct WaveBuilder {
    HarmonicSet set = one_sine();
    int chosen = 1; // the harmonic the keys change, 0 … 30
    std::optional<SynthesisTarget> target;
    std::optional<WavePuzzle> puzzle; // the target is the puzzle's
    PuzzleProgress progress;
    SignalData sum; // the set's sum, as prepare_wave left it
};

// Prepares the sum of w's set on s's grid of one period.
void prepare_wave(WaveBuilder& w, const ViewState& s);

// The chosen harmonic moved by step (−1, +1), within 0 … 30.
void choose_harmonic(WaveBuilder& w, int step);

// The chosen harmonic's amplitude changed by delta and put on the grid of amplitude_step,
// within 0 … synthesis_max_amplitude; its phase by delta degrees, within −180 … 180 (a turn
// past 180 comes back at −165).
void change_amplitude(WaveBuilder& w, long double delta);
void change_phase(WaveBuilder& w, long double delta);

// Harmonic n's amplitude (a dragged bar), within 0 … synthesis_max_amplitude; or its phase.
void set_amplitude(WaveBuilder& w, int n, long double A);
void set_phase(WaveBuilder& w, int n, long double phi);

// A new set in place of the old one; the target and puzzle stay.
void start_wave(WaveBuilder& w, const HarmonicSet& h);

// The RMS difference from the target in %, where there is one.
std::optional<long double> difference(const WaveBuilder& w);

// A puzzle of level and seed in place of any target: the student starts from nothing.
void start_puzzle(WaveBuilder& w, int level, std::uint32_t seed, const ViewState& s);

// "Prüfen": a round scored by the difference. "Lösung": the puzzle's target as the set.
void check_puzzle(WaveBuilder& w);
void reveal_puzzle(WaveBuilder& w);

} // namespace model
