// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of building a wave.
#include "model/wave_builder.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// A negative amplitude becomes 0, and one above the maximum becomes synthesis_max_amplitude.
long double amplitude_within(long double A) {
    return std::clamp(A, 0.0L, synthesis_max_amplitude);
}

// fmod keeps the sign of phi, giving a value in (−360, 360); the two corrections then bring it
// into (−180, 180]. For example, 195 becomes −165, and −180 becomes 180.
long double phase_within(long double phi) {
    long double p = std::fmod(phi, 360.0L);
    if (p > 180) p -= 360;
    if (p <= -180) p += 360;
    return p;
}

} // namespace

void prepare_wave(WaveBuilder& w, const ViewState& s) {
    prepare_sum(w.set, s, w.sum);
}

void choose_harmonic(WaveBuilder& w, int step) {
    w.chosen = std::clamp(w.chosen + step, 0, max_summind);
}

void change_amplitude(WaveBuilder& w, long double delta) {
    // The amplitude is rounded onto the 0.01 grid before it is clamped; for example, 0.237 plus
    // 0.01 is 0.247, which rounds to 0.25.
    const long double A = std::round((w.set.A[w.chosen] + delta) / amplitude_step) * amplitude_step;
    set_amplitude(w, w.chosen, A);
}

void change_phase(WaveBuilder& w, long double delta) {
    set_phase(w, w.chosen, w.set.phi[w.chosen] + delta);
}

void set_amplitude(WaveBuilder& w, int n, long double A) {
    set_harmonic(w.set, n, amplitude_within(A), w.set.phi[n]);
}

void set_phase(WaveBuilder& w, int n, long double phi) {
    // A phase change on harmonic 0 is ignored, so its phase stays as it was.
    if (n == 0) return; // the direct component has no phase
    set_harmonic(w.set, n, w.set.A[n], phase_within(phi));
}

void start_wave(WaveBuilder& w, const HarmonicSet& h) {
    w.set = h;
}

std::optional<long double> difference(const WaveBuilder& w) {
    // Without a target there is nothing to compare against, so no difference is returned.
    if (!w.target) return std::nullopt;
    return rms_difference_percent(w.set, *w.target);
}

void start_puzzle(WaveBuilder& w, int level, std::uint32_t seed, const ViewState& s) {
    w.puzzle = make_puzzle(level, seed);
    // The target is built from the puzzle just stored in w.puzzle, so the two stay paired;
    // check_puzzle relies on this when it dereferences target.
    w.target = set_target(puzzle_name(seed), w.puzzle->target, s);
    w.progress = {};
    // The student starts from an empty set, with the keys on harmonic 1.
    w.set = no_harmonics();
    w.chosen = 1;
}

void check_puzzle(WaveBuilder& w) {
    if (!w.puzzle) return;
    check(w.progress, w.puzzle->level, rms_difference_percent(w.set, *w.target));
}

void reveal_puzzle(WaveBuilder& w) {
    if (!w.puzzle) return;
    w.set = w.puzzle->target;
    // Only the set and the revealed flag change; the rounds and score already recorded stay as
    // they were.
    w.progress.revealed = true;
}

} // namespace model
