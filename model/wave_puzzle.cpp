// SPDX-License-Identifier: GPL-3.0-or-later
// The generator draws from std::mt19937, whose sequence the standard fixes, and maps its
// words to choices by remainders of its own, so every build (the browser's too) makes the
// same puzzle of a seed.
#include "model/wave_puzzle.h"

#include "model/catalogue.h"
#include "model/run_time_errors.h"

#include <algorithm>
#include <random>
#include <vector>

namespace model {

namespace {

// A whole number lo … hi.
int choose(std::mt19937& draw, int lo, int hi) {
    return lo + static_cast<int>(draw() % static_cast<std::uint32_t>(hi - lo + 1));
}

// count different harmonics of 1 … highest, in ascending order.
std::vector<int> harmonics(std::mt19937& draw, int count, int highest) {
    std::vector<int> pool;
    for (int n = 1; n <= highest; ++n) pool.push_back(n);
    std::vector<int> chosen;
    for (int k = 0; k < count; ++k) {
        const int at = choose(draw, 0, static_cast<int>(pool.size()) - 1);
        chosen.push_back(pool[static_cast<std::size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

struct LevelRule {
    int fewest, most, highest; // how many harmonics, of n = 1 … highest
    bool phases;               // phases of whole quarter turns, else 0
};

HarmonicSet amplitudes_only(std::mt19937& draw, const LevelRule& rule) {
    HarmonicSet h;
    const int count = choose(draw, rule.fewest, rule.most);
    for (int n : harmonics(draw, count, rule.highest)) {
        const long double A = static_cast<long double>(choose(draw, 1, 10)) / 10;
        const long double phi = rule.phases ? 90.0L * choose(draw, 0, 3) : 0;
        set_harmonic(h, n, A, phi);
    }
    return h;
}

} // namespace

WavePuzzle make_puzzle(int level, std::uint32_t seed) {
    std::mt19937 draw(seed);
    WavePuzzle p;
    p.level = level;
    p.seed = seed;
    switch (level) {
    case 1:
        p.target = amplitudes_only(draw, {1, 2, 6, false});
        break;
    case 2:
        p.target = amplitudes_only(draw, {2, 4, 8, true});
        break;
    case 3: {
        p.function = choose(draw, 1, function_count);
        CoefficientArray a, b;
        fill_coefficients(fkt_typ(p.function), a, b);
        p.target = from_coefficients(a, b, 5);
        break;
    }
    case 4:
        p.target = amplitudes_only(draw, {1, 3, 6, false});
        break;
    default:
        throw RangeError();
    }
    return p;
}

bool target_shown(int level) {
    return level != 4;
}

long double solved_below(int level) {
    return level == 4 ? 5 : 2;
}

std::string puzzle_name(std::uint32_t seed) {
    return "Rätsel " + std::to_string(seed);
}

void check(PuzzleProgress& p, int level, long double difference) {
    ++p.rounds;
    p.score = difference;
    p.solved = p.solved || difference <= solved_below(level);
}

} // namespace model
