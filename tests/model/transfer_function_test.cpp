// SPDX-License-Identifier: GPL-3.0-or-later
// The four transfer functions at a few points against values worked out by hand from their
// formulas, and the steps of fc and Q.
#include "model/transfer_function.h"

#include "tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

using model::LinearSystem;
using model::SystemKind;

// Each row's expected value is worked by hand from the complex fraction in its name. For example,
// the LC low-pass at 2 f0 with Q = 0.5 is 1/(−3 + 4j); multiplying by the conjugate gives (−3 −
// 4j)/25 = −0.12 − 0.16j.
TEST(TransferFunction, ValuesAtAFewFrequencies) {
    struct Row {
        const char* name;
        LinearSystem system;
        long double f;
        long double re, im;
    };
    // At its resonance the LC low-pass gives −jQ, so Q = 10 makes the expected imaginary part −10.
    // The band-pass gives 1 at f0 whatever Q is.
    const long double q = 10;
    const Row rows[] = {
        {"RC low-pass at dc", {SystemKind::lowpass1, 1, 0}, 0, 1, 0},
        {"RC low-pass at fg: 1/(1 + j)", {SystemKind::lowpass1, 2, 0}, 2, 0.5L, -0.5L},
        {"RC low-pass at 3 fg: (1 - 3j)/10", {SystemKind::lowpass1, 0.5L, 0}, 1.5L, 0.1L, -0.3L},
        {"RC high-pass at dc", {SystemKind::highpass1, 1, 0}, 0, 0, 0},
        {"RC high-pass at fg: j/(1 + j)", {SystemKind::highpass1, 3, 0}, 3, 0.5L, 0.5L},
        {"RC high-pass at 2 fg: (4 + 2j)/5", {SystemKind::highpass1, 1, 0}, 2, 0.8L, 0.4L},
        {"LC low-pass at dc", {SystemKind::lowpass2, 1, q}, 0, 1, 0},
        {"LC low-pass at f0: -j Q", {SystemKind::lowpass2, 5, q}, 5, 0, -q},
        {"LC low-pass at 2 f0, Q = 0.5: 1/(-3 + 4j)",
         {SystemKind::lowpass2, 1, 0.5L},
         2,
         -0.12L,
         -0.16L},
        {"band-pass at dc", {SystemKind::bandpass, 3, q}, 0, 0, 0},
        {"band-pass at f0", {SystemKind::bandpass, 3, q}, 3, 1, 0},
        {"band-pass at 2 f0, Q = 2: 1/(1 + 3j)", {SystemKind::bandpass, 1, 2}, 2, 0.1L, -0.3L},
        {"band-pass at f0/2, Q = 2: 1/(1 - 3j)", {SystemKind::bandpass, 2, 2}, 1, 0.1L, 0.3L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::complex<long double> h = model::transfer(row.system, row.f);
        // The real and imaginary parts are checked separately, so a value with the right magnitude
        // but the wrong phase still fails.
        EXPECT_TRUE(near(h.real(), row.re, 1E-17L));
        EXPECT_TRUE(near(h.imag(), row.im, 1E-17L));
    }
}

// Far from fc each system behaves as its asymptote: −20 dB a decade for the first order,
// −40 dB for the LC low-pass, 1/(Q·f/f0) above the band-pass's resonance.
TEST(TransferFunction, Asymptotes) {
    // At f = 1E6 each system is a million times past its fc. Multiplying |H| by f, by f² or by
    // Q·f/f0 undoes the expected fall, so each product must come to 1 within 1E-9. The high-pass
    // instead tends to 1 on its own.
    const long double f = 1E6L;
    EXPECT_TRUE(near(std::abs(model::transfer({SystemKind::lowpass1, 1, 0}, f)) * f, 1, 1E-9L));
    EXPECT_TRUE(near(std::abs(model::transfer({SystemKind::highpass1, 1, 0}, f)), 1, 1E-9L));
    EXPECT_TRUE(
        near(std::abs(model::transfer({SystemKind::lowpass2, 1, 0.707L}, f)) * f * f, 1, 1E-9L));
    EXPECT_TRUE(near(std::abs(model::transfer({SystemKind::bandpass, 1, 5}, f)) * 5 * f, 1, 1E-9L));
}

TEST(TransferFunction, StepsOfFcAndQ) {
    // The RC low-pass's ladder has 15 values from fc_min to fc_max in rising order, and the
    // next_step rows below move along it.
    const auto fc = model::fc_steps(SystemKind::lowpass1);
    ASSERT_EQ(fc.size(), 15u);
    EXPECT_EQ(fc.front(), model::fc_min);
    EXPECT_EQ(fc.back(), model::fc_max);
    EXPECT_TRUE(std::is_sorted(fc.begin(), fc.end()));
    // The band-pass reaches every harmonic, and the common steps too.
    const auto band = model::fc_steps(SystemKind::bandpass);
    EXPECT_TRUE(std::is_sorted(band.begin(), band.end()));
    // Every whole number from 1 to 30 must be an exact member of the ladder, so the band-pass can
    // be set right on any of the 30 harmonics.
    for (int n = 1; n <= 30; ++n)
        EXPECT_NE(std::find(band.begin(), band.end(), n), band.end()) << n;
    for (long double v : fc) EXPECT_NE(std::find(band.begin(), band.end(), v), band.end());

    struct Row {
        const char* name;
        long double from;
        int direction;
        long double to;
    };
    // From a value between two steps, such as 4 between 3 and 5, next_step goes to the
    // neighbouring step in that direction. At 30 and 0.1, the ends of this ladder, it returns the
    // value unchanged.
    const Row rows[] = {
        {"up from a step", 1, 1, 1.5L},     {"down from a step", 1, -1, 0.7L},
        {"up from between steps", 4, 1, 5}, {"down from between steps", 4, -1, 3},
        {"stays at the top", 30, 1, 30},    {"stays at the bottom", 0.1L, -1, 0.1L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(model::next_step(fc, row.from, row.direction), row.to);
    }
    // On the Q ladder, 0.707 lies between 0.5 below and 1 above.
    EXPECT_EQ(model::next_step(model::q_steps(), 0.707L, 1), 1);
    EXPECT_EQ(model::next_step(model::q_steps(), 0.707L, -1), 0.5L);
}

TEST(TransferFunction, SystemsFollowOneAnotherInACircle) {
    SystemKind k = SystemKind::lowpass1;
    // After system_count calls to next_system the kind is lowpass1 again, so the kinds form one
    // cycle. Along the way only lowpass2 and bandpass are marked second order.
    for (int i = 0; i < model::system_count; ++i) {
        EXPECT_EQ(model::texts_of(k).second_order,
                  k == SystemKind::lowpass2 || k == SystemKind::bandpass);
        k = model::next_system(k);
    }
    EXPECT_EQ(k, SystemKind::lowpass1);
}
