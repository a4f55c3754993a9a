// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesis view's steps on the running program, as the window, the page and the
// exporter take them: a wave started from a function's coefficients, a function as target,
// a puzzle, and the keys that change the chosen harmonic.
#pragma once

#include "core/program.h"
#include "model/synthesis.h"

#include <cstdint>

namespace core {

// A function as the synthesis view names it: display number 1 … 22, or 0 for p's subject.
// The set of its coefficients up to n, exactly as its function view sums them.
model::HarmonicSet wave_from(const Program& p, int nr, int n);

// It as the target, on the grid of p's wave.
model::SynthesisTarget target_of(const Program& p, int nr);

// The subject (the function on show, or FE) up to the state's n.
void start_from_subject(Program& p);

// A new puzzle of level and seed; the student starts from nothing.
void start_wave_puzzle(Program& p, int level, std::uint32_t seed);

// The next puzzle, as key R gives it: the levels in turn (1, 2, 3, 4, 1, …), each with the
// next seed of a fixed sequence of four-digit seeds.
void next_wave_puzzle(Program& p);

// What a key does in the synthesis view.
enum class WaveStep {
    previous_harmonic, // ←
    next_harmonic,     // →
    amplitude_up,      // ↑: +0.01
    amplitude_down,    // ↓
    amplitude_up_big,  // Shift+↑: +0.1
    amplitude_down_big,
    phase_up,   // Page Up: +15°
    phase_down, // Page Down
    zero,       // 0: A_n = 0
    from_subject,
    random_phases,
    check,
    solution,
};

// Takes step s on p's wave and prepares its sum again; seed draws the random phases.
void step_wave(Program& p, WaveStep s, std::uint32_t seed = 0);

// The wave's sum prepared again after a change made directly (a dragged bar).
void prepare_wave(Program& p);

} // namespace core
