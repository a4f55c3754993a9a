// SPDX-License-Identifier: GPL-3.0-or-later
// The built wave: its sum against the formula, a function's coefficients against the
// function view's partial sum, and the RMS difference from a target.
#include "model/synthesis.h"
#include "model/synthesis_sound.h"

#include "model/catalogue.h"
#include "model/convergence.h"
#include "prepared_function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

using namespace model;
using prepared_function::Prepared;

namespace {

// A harmonic set with a label for SCOPED_TRACE.
struct NamedSet {
    const char* name;
    HarmonicSet h;
};

// Builds a set from {n, A, φ} triples; n arrives as a long double and is cast back to int.
HarmonicSet with(std::initializer_list<std::array<long double, 3>> harmonics) {
    HarmonicSet h;
    for (const auto& [n, A, phi] : harmonics) set_harmonic(h, static_cast<int>(n), A, phi);
    return h;
}

} // namespace

TEST(Synthesis, SumFollowsTheFormulaAtEveryGridPoint) {
    const NamedSet sets[] = {
        {"nothing", no_harmonics()},
        {"one sine", one_sine()},
        {"direct component and odd harmonics", with({{0, 0.5L, 0}, {1, 1, 0}, {3, 0.333L, 0}})},
        {"phases", with({{1, 0.7L, 37.5L}, {2, 1.2L, -120}, {7, 0.25L, 90}, {30, 4, 181}})},
    };
    const ViewState s = view_state_of({});
    auto d = std::make_unique<SignalData>();
    for (const NamedSet& c : sets) {
        SCOPED_TRACE(c.name);
        prepare_sum(c.h, s, *d);
        // Every 7th grid point must match synthesis_value within 1e-15.
        for (int i = 0; i < grid_size; i += 7)
            EXPECT_NEAR(d->psumme[i], synthesis_value(c.h, d->x[i]), 1E-15L) << i;
        // The last grid point lies at 2π, so the grid spans one whole period including its end.
        EXPECT_NEAR(d->x[grid_size - 1], two_pi, 1E-15L); // one period
    }
}

TEST(Synthesis, QuarterTurnsGiveExactCoefficients) {
    // The expected values mean φ is in degrees with a = A·sin φ and b = A·cos φ: 90° gives a =
    // 0.5, 180° gives b = −0.5, −90° gives a = −0.5 and 360° gives b = 0.5. Exact equality
    // requires these quarter turns to carry no rounding. top is the highest harmonic set, here 4.
    const HarmonicSet h = with({{1, 0.5L, 90}, {2, 0.5L, 180}, {3, 0.5L, -90}, {4, 0.5L, 360}});
    EXPECT_EQ(h.a[1], 0.5L);
    EXPECT_EQ(h.b[1], 0);
    EXPECT_EQ(h.b[2], -0.5L);
    EXPECT_EQ(h.a[3], -0.5L);
    EXPECT_EQ(h.b[4], 0.5L);
    EXPECT_EQ(h.top, 4);
}

// The coefficients of a function put in give the function view's partial sum bit for bit.
TEST(Synthesis, FromAFunctionIsItsPartialSumToTheLastBit) {
    auto d = std::make_unique<SignalData>();
    for (int nr = 1; nr <= function_count; ++nr)
        for (int n : {0, 7, 30}) {
            SCOPED_TRACE(testing::Message() << "F" << nr << " n = " << n);
            const Prepared p({.function = nr, .n = n});
            prepare_sum(from_coefficients(p.d->a, p.d->b, n), p.s, *d);
            // memcmp over the whole psumme array demands equality bit for bit, not within a
            // tolerance.
            EXPECT_EQ(std::memcmp(d->psumme.data(), p.d->psumme.data(), sizeof d->psumme), 0);
            for (int k = 0; k <= n; ++k) {
                EXPECT_EQ(d->A[k], p.d->A[k]) << k;
                EXPECT_EQ(d->phi[k], p.d->phi[k]) << k;
            }
        }
}

TEST(Synthesis, RandomPhasesKeepTheAmplitudesAndFollowTheSeed) {
    const Prepared p({.function = 1, .n = 9});
    HarmonicSet h = from_coefficients(p.d->a, p.d->b, 9), again = h;
    // Applying the same seed to equal sets must give equal results.
    random_phases(h, 4711);
    random_phases(again, 4711);
    EXPECT_EQ(h, again);
    int changed = 0;
    for (int n = 1; n <= 9; ++n) {
        // Each amplitude must stay within 1e-15 of A[n], and each phase must lie in [−180, 180).
        EXPECT_NEAR(std::hypot(h.a[n], h.b[n]), p.d->A[n], 1E-15L) << n;
        EXPECT_GE(h.phi[n], -180);
        EXPECT_LT(h.phi[n], 180);
        if (h.phi[n] != p.d->phi[n]) ++changed;
    }
    // More than 3 of the 9 phases must differ, so the seed really moves them.
    EXPECT_GT(changed, 3);
}

TEST(Synthesis, RmsDifference) {
    const ViewState s = view_state_of({});
    const HarmonicSet target = with({{1, 1, 0}, {3, 0.5L, 90}});
    const SynthesisTarget t = set_target("Ziel", target, s);
    EXPECT_EQ(rms_difference_percent(target, t), 0);
    // A1 0.1 short: 0.1/√2 of an RMS value √(1/2 + 1/8).
    const HarmonicSet short_one = with({{1, 0.9L, 0}, {3, 0.5L, 90}});
    // The difference 0.1 in A1 has power 0.01/2 = 0.005 and the target has power 1/2 + 0.25/2 =
    // 0.625, so the result is 100·√0.008 ≈ 8.94 %.
    EXPECT_NEAR(rms_difference_percent(short_one, t), 100 * std::sqrt(0.005L / 0.625L), 1E-15L);
    // Against a function: the convergence view's relative RMS error of its partial sum.
    for (int nr : {1, 9, 17}) {
        SCOPED_TRACE(nr);
        const Prepared p({.function = nr, .n = 30});
        // The target is the catalogue function sampled on the grid x.
        const SynthesisTarget f = catalogue_target(nr, p.d->x);
        const ConvergenceFigures c = catalogue_convergence(fkt_typ(nr));
        for (int n : {0, 5, 30})
            EXPECT_NEAR(rms_difference_percent(from_coefficients(p.d->a, p.d->b, n), f),
                        c.rows[n].rms_error_rel, 1E-9L)
                << n;
        // The target values must equal function_value exactly.
        EXPECT_EQ(f.values[100], function_value(fkt_typ(nr), p.d->x[100]));
    }
    // A silent target: only silence matches it.
    const SynthesisTarget silent = set_target("Ziel", no_harmonics(), s);
    EXPECT_EQ(rms_difference_percent(no_harmonics(), silent), 0);
    // Against a target with zero RMS, any sound gives infinity.
    EXPECT_TRUE(std::isinf(rms_difference_percent(one_sine(), silent)));
}

TEST(SynthesisSound, OneScaleUpToTheReferenceAndNeverClipped) {
    struct Case {
        const char* name;
        long double A1;
        std::int16_t peak;
    };
    // The peak grows in proportion to A1 until A1 = 2 maps to 32767; a larger A1 is scaled down to
    // that same peak.
    const Case cases[] = {
        {"A1 = 0.5", 0.5L, 8192}, // round(32767 / 4)
        {"A1 = 1", 1, 16384},     // twice as loud
        {"A1 = 2", 2, 32767},     // the reference
        {"A1 = 4: scaled down", 4, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HarmonicSet h;
        // a[0] = 3 is not heard, so the peak depends only on A1.
        set_harmonic(h, 0, 3, 0); // not heard
        set_harmonic(h, 1, c.A1, 90);
        const auto one = synthesis_period(h);
        EXPECT_EQ(one[0], c.peak); // cos 0
        // Index 80 is half of the 160-sample period that index 160·599 below relies on, so the
        // cosine there is −1.
        EXPECT_EQ(one[80], -c.peak);
        const std::vector<std::int16_t> all = synthesis_sound_samples(h);
        ASSERT_EQ(all.size(), 96000u);
        // The start of the last of 600 periods equals the start of the first.
        EXPECT_EQ(all[160 * 599], one[0]);
    }
}
