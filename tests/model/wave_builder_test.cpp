// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of building a wave: the keys' changes within their ranges, the puzzle's rounds.
#include "model/wave_builder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace model;

TEST(WaveBuilder, KeysStayWithinTheirRanges) {
    struct Case {
        const char* name;
        int chosen;
        long double A, phi; // before
        void (*step)(WaveBuilder&);
        long double A_after, phi_after;
    };
    // Each case sets one harmonic, applies a single key step and reads amplitude and phase back.
    // Amplitudes clamp to 0..4. Starting from 0.424413…, one step lands on 0.43, on the step grid
    // rather than at 0.4344. The phase wraps by 360°: 180 plus the step gives 195, and 195 − 360 =
    // −165.
    const Case cases[] = {
        {"up 0.01", 2, 0.5L, 0, [](WaveBuilder& w) { change_amplitude(w, amplitude_step); }, 0.51L,
         0},
        {"down past 0", 2, 0.05L, 0,
         [](WaveBuilder& w) { change_amplitude(w, -amplitude_big_step); }, 0, 0},
        {"up past 4", 2, 3.95L, 0, [](WaveBuilder& w) { change_amplitude(w, amplitude_big_step); },
         4, 0},
        {"a function's amplitude onto the grid", 3, 0.424413181578387562L, 0,
         [](WaveBuilder& w) { change_amplitude(w, amplitude_step); }, 0.43L, 0},
        {"phase past 180", 1, 1, 180, [](WaveBuilder& w) { change_phase(w, phase_step); }, 1, -165},
        {"phase past -180", 1, 1, -180, [](WaveBuilder& w) { change_phase(w, -phase_step); }, 1,
         165},
        {"the direct component has no phase", 0, 0.5L, 0,
         [](WaveBuilder& w) { change_phase(w, phase_step); }, 0.5L, 0},
        {"zero", 5, 0.7L, 45, [](WaveBuilder& w) { set_amplitude(w, w.chosen, 0); }, 0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = std::make_unique<WaveBuilder>();
        w->chosen = c.chosen;
        set_harmonic(w->set, c.chosen, c.A, c.phi);
        c.step(*w);
        EXPECT_NEAR(w->set.A[c.chosen], c.A_after, 1E-18L);
        EXPECT_EQ(w->set.phi[c.chosen], c.phi_after);
    }
    // choose_harmonic keeps the chosen index within 0..30. Two steps down from 0 stay at 0, and
    // forty steps up stop at 30.
    auto w = std::make_unique<WaveBuilder>();
    choose_harmonic(*w, -1);
    choose_harmonic(*w, -1);
    EXPECT_EQ(w->chosen, 0);
    for (int k = 0; k < 40; ++k) choose_harmonic(*w, 1);
    EXPECT_EQ(w->chosen, 30);
}

TEST(WaveBuilder, APuzzleStartsEmptyAndItsSolutionSolvesIt) {
    auto w = std::make_unique<WaveBuilder>();
    const ViewState s = initial_view_state();
    // Starting a puzzle clears the wave being built. Checking that empty wave scores 100 and
    // leaves the puzzle unsolved. After reveal_puzzle, the second check counts as round 2, scores
    // 0 and leaves revealed set.
    start_puzzle(*w, 2, 4711, s);
    EXPECT_EQ(w->set, no_harmonics());
    EXPECT_EQ(w->target->name, "Rätsel 4711");
    check_puzzle(*w);
    EXPECT_EQ(*w->progress.score, 100);
    EXPECT_FALSE(w->progress.solved);
    reveal_puzzle(*w);
    check_puzzle(*w);
    EXPECT_EQ(w->progress.rounds, 2);
    EXPECT_EQ(*w->progress.score, 0);
    EXPECT_TRUE(w->progress.revealed);
}
