// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle generator: the same seed gives the same puzzle, and every level's targets keep
// its rules.
#include "model/wave_puzzle.h"

#include "model/catalogue.h"
#include "model/run_time_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace model;

TEST(WavePuzzle, TheSameSeedGivesTheSamePuzzle) {
    for (int level = 1; level <= puzzle_levels; ++level) {
        SCOPED_TRACE(level);
        // The same seed must give the same target. Across seeds 0 to 19, more than 10 distinct
        // targets must appear, so the seed really changes the result.
        EXPECT_EQ(make_puzzle(level, 4711).target, make_puzzle(level, 4711).target);
        std::set<std::vector<long double>> different;
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            const HarmonicSet h = make_puzzle(level, seed).target;
            // The key joins the a and b coefficients, so two targets count as one only when both
            // arrays match.
            std::vector<long double> key(h.a.begin(), h.a.end());
            key.insert(key.end(), h.b.begin(), h.b.end());
            different.insert(key);
        }
        EXPECT_GT(different.size(), 10u);
    }
    EXPECT_EQ(puzzle_name(4711), "Rätsel 4711");
}

TEST(WavePuzzle, EveryLevelKeepsItsRules) {
    struct Rule {
        int level, fewest, most, highest;
        bool phases;
    };
    // Each rule gives the fewest and most nonzero harmonics, the highest order allowed, and
    // whether phases may be nonzero. Level 3 is checked separately below.
    const Rule rules[] = {{1, 1, 2, 6, false}, {2, 2, 4, 8, true}, {4, 1, 3, 6, false}};
    for (const Rule& r : rules)
        for (std::uint32_t seed = 0; seed < 500; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << r.level << " seed " << seed);
            const HarmonicSet h = make_puzzle(r.level, seed).target;
            int count = 0;
            EXPECT_EQ(h.A[0], 0);
            for (int n = 1; n <= max_summind; ++n) {
                if (h.A[n] == 0) continue;
                ++count;
                EXPECT_LE(n, r.highest);
                // Amplitudes must be whole tenths from 0.1 to 1.0, so ten times the amplitude must
                // equal its own rounding exactly.
                const long double tenths = h.A[n] * 10;
                EXPECT_EQ(tenths, std::round(tenths));
                EXPECT_GE(tenths, 1);
                EXPECT_LE(tenths, 10);
                if (r.phases) {
                    EXPECT_EQ(std::fmod(h.phi[n], 90), 0) << h.phi[n];
                    // With phases at multiples of 90°, each harmonic lies wholly in a or in b.
                    // hypot of a value and zero is that value's magnitude, so it must match A[n]
                    // with no rounding.
                    EXPECT_EQ(std::hypot(h.a[n], h.b[n]), h.A[n]); // exact quarter turns
                } else {
                    EXPECT_EQ(h.phi[n], 0);
                }
            }
            EXPECT_GE(count, r.fewest);
            EXPECT_LE(count, r.most);
        }
    std::set<int> functions;
    // At level 3 the puzzle picks a catalogue function. Its target must be that function's
    // coefficients cut off at n = 5, and the 200 seeds must reach every one of the function_count
    // functions.
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const WavePuzzle p = make_puzzle(3, seed);
        ASSERT_GE(p.function, 1);
        ASSERT_LE(p.function, function_count);
        functions.insert(p.function);
        CoefficientArray a, b;
        fill_coefficients(fkt_typ(p.function), a, b);
        EXPECT_EQ(p.target, from_coefficients(a, b, 5)) << seed;
    }
    EXPECT_EQ(functions.size(), static_cast<std::size_t>(function_count));
    // Level 4 hides the target and level 3 shows it. Levels 0 and 5 are outside the valid range
    // and throw.
    EXPECT_FALSE(target_shown(4));
    EXPECT_TRUE(target_shown(3));
    EXPECT_THROW(make_puzzle(0, 1), RangeError);
    EXPECT_THROW(make_puzzle(5, 1), RangeError);
}

TEST(WavePuzzle, ChecksCountRoundsAndSolveAtTheLevelsLimit) {
    struct Case {
        const char* name;
        int level;
        long double difference;
        bool solved;
    };
    const Case cases[] = {
        {"level 1 at 2 %", 1, 2, true},
        {"level 3 above 2 %", 3, 2.01L, false},
        {"level 4 at 5 %", 4, 5, true},
        {"level 4 above 5 %", 4, 5.5L, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleProgress p;
        // The first check, at a 50 % difference, makes the next check round 2. The score keeps the
        // latest difference. At 2 % level 1 is solved while at 2.01 % level 3 is not, and level 4
        // accepts 5 % but not 5.5 %.
        check(p, c.level, 50);
        check(p, c.level, c.difference);
        EXPECT_EQ(p.rounds, 2);
        EXPECT_EQ(*p.score, c.difference);
        EXPECT_EQ(p.solved, c.solved);
    }
}
