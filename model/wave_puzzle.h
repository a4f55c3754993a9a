// SPDX-License-Identifier: GPL-3.0-or-later
// The wave puzzle: a target wave from a seeded generator, so that the same seed gives a whole
// class the same puzzle ("Rätsel 4711"), and the student's rounds of checking it.
//
// Level 1: one or two harmonics of n = 1 … 6, amplitudes 0.1 … 1.0 in steps of 0.1, phase 0.
// Level 2: two to four harmonics of n = 1 … 8, amplitudes as level 1, phases 0°, 90°, 180°
//          or 270°.
// Level 3: the direct component and the first five harmonics of a catalogue function (its
//          partial sum up to n = 5).
// Level 4: as level 1 with up to three harmonics, heard only: the target is not drawn.
// Solved where the RMS difference is at most 2 % (level 4: 5 %).
#pragma once

#include "model/synthesis.h"

#include <cstdint>
#include <optional>
#include <string>

namespace model {

inline constexpr int puzzle_levels = 4;

struct WavePuzzle {
    int level = 1;
    std::uint32_t seed = 0;
    int function = 0; // level 3: the catalogue function's display number
    HarmonicSet target;
};

// The puzzle of level (1 … 4; a range error outside) and seed: the same for the same pair.
WavePuzzle make_puzzle(int level, std::uint32_t seed);

// Whether the target is drawn (levels 1 … 3) or only heard (level 4).
bool target_shown(int level);

// The largest RMS difference in % that solves a puzzle of level.
long double solved_below(int level);

// "Rätsel 4711".
std::string puzzle_name(std::uint32_t seed);

// The rounds of one puzzle: each check counts a round and keeps its score.
struct PuzzleProgress {
    int rounds = 0;
    std::optional<long double> score; // the last check's RMS difference, in %
    bool solved = false;
    bool revealed = false; // the solution was shown
};

// A check of the difference (in %) at the puzzle's level.
void check(PuzzleProgress& p, int level, long double difference);

} // namespace model
