// SPDX-License-Identifier: GPL-3.0-or-later
// The Bode diagram's figures against values worked out by hand from the transfer functions,
// the asymptotes' slopes and their meeting with |H| far from fc, and the time constants.
#include "model/bode.h"

#include "model/constants.h"
#include "model/run_time_errors.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

using model::LinearSystem;
using model::SystemKind;

TEST(Bode, FrequenciesSpanThreeDecades) {
    EXPECT_TRUE(near(model::bode_frequency(0), 0.1L, 1E-18L));
    EXPECT_TRUE(near(model::bode_frequency(1), std::pow(10.0L, -1 + 3.0L / 200), 1E-18L));
    EXPECT_TRUE(
        near(model::bode_frequency(200 / 3), std::pow(10.0L, -1 + 3.0L * 66 / 200), 1E-17L));
    EXPECT_TRUE(near(model::bode_frequency(200), 100, 1E-15L));
    EXPECT_THROW(model::bode_frequency(201), model::RangeError);
    EXPECT_THROW(model::bode_frequency(-1), model::RangeError);
}

TEST(Bode, GainAndPhaseAtPoints) {
    struct Row {
        const char* name;
        LinearSystem system;
        long double f, db, degrees;
    };
    const long double half_power = -10 * std::log10(2.0L);
    const Row rows[] = {
        {"RC low-pass at fg: −3.01 dB, −45°",
         {SystemKind::lowpass1, 2, 0.707L},
         2,
         half_power,
         -45},
        {"RC low-pass at 10 fg",
         {SystemKind::lowpass1, 1, 0.707L},
         10,
         -10 * std::log10(101.0L),
         -std::atan(10.0L) * 180 / model::pi},
        {"RC high-pass at fg: −3.01 dB, +45°",
         {SystemKind::highpass1, 3, 0.707L},
         3,
         half_power,
         45},
        {"LC low-pass at f0: Q = 10 is +20 dB, −90°", {SystemKind::lowpass2, 5, 10}, 5, 20, -90},
        {"LC low-pass at 2 f0, Q = 0.5: 1/(−3 + 4j)",
         {SystemKind::lowpass2, 1, 0.5L},
         2,
         -20 * std::log10(5.0L),
         -180 + std::atan(4.0L / 3) * 180 / model::pi},
        {"band-pass at f0: 0 dB, 0°", {SystemKind::bandpass, 3, 10}, 3, 0, 0},
        {"band-pass at 2 f0, Q = 2: 1/(1 + 3j)",
         {SystemKind::bandpass, 1, 2},
         2,
         -10 * std::log10(10.0L),
         -std::atan(3.0L) * 180 / model::pi},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const model::BodePoint p = model::bode_point(row.system, row.f);
        EXPECT_TRUE(near(p.gain_db, row.db, 1E-15L));
        EXPECT_TRUE(near(p.phase, row.degrees, 1E-14L));
    }
    const auto curve = model::bode_curve({SystemKind::lowpass1, 1, 0.707L});
    EXPECT_EQ(curve[67].f, model::bode_frequency(67));
    EXPECT_TRUE(near(curve[200].gain_db, -10 * std::log10(1 + 1E4L), 1E-15L));
}

// Each piece rises or falls by its slope per decade, the pieces meet at fc, and far from fc
// |H| in dB comes as near to them as the neglected term allows.
TEST(Bode, AsymptoteSlopesAndMeeting) {
    struct Row {
        const char* name;
        LinearSystem system;
        int below, above;
    };
    const Row rows[] = {
        {"RC low-pass", {SystemKind::lowpass1, 1, 0.707L}, 0, -20},
        {"RC high-pass", {SystemKind::highpass1, 1, 0.707L}, 20, 0},
        {"LC low-pass", {SystemKind::lowpass2, 1, 0.707L}, 0, -40},
        {"band-pass, Q = 5", {SystemKind::bandpass, 1, 5}, 20, -20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto pieces = model::asymptotes(row.system);
        ASSERT_EQ(pieces.size(), 2U);
        EXPECT_EQ(pieces[0].slope, row.below);
        EXPECT_EQ(pieces[1].slope, row.above);
        EXPECT_EQ(pieces[0].f_to, row.system.fc);
        EXPECT_EQ(pieces[1].f_from, row.system.fc);
        EXPECT_TRUE(near(pieces[0].db_to(), pieces[1].db_from, 1E-15L));
        for (const model::AsymptotePiece& p : pieces) {
            const long double decades = std::log10(p.f_to / p.f_from);
            EXPECT_TRUE(near((p.db_to() - p.db_from) / decades, p.slope, 1E-15L));
        }
        // Two decades from fc the neglected terms are 1 in 100 at most: 0.1 dB.
        EXPECT_TRUE(near(model::bode_point(row.system, 0.1L).gain_db, pieces[0].db_from, 0.1L));
        EXPECT_TRUE(near(model::bode_point(row.system, 100).gain_db, pieces[1].db_to(), 0.1L));
    }
    // The band-pass's pieces meet at −20 lg Q; an fc at the end of the range leaves one piece.
    EXPECT_TRUE(near(model::asymptotes({SystemKind::bandpass, 3, 10})[1].db_from, -20, 1E-15L));
    EXPECT_EQ(model::asymptotes({SystemKind::lowpass1, 0.1L, 0.707L}).size(), 1U);
}

TEST(Bode, TimeConstants) {
    // fg = 300 Hz: τ = 1/(2π · 300 Hz) = 0.5305 ms.
    const auto tau = model::time_constant_ms({SystemKind::lowpass1, 1, 0.707L});
    ASSERT_TRUE(tau.has_value());
    EXPECT_TRUE(near(*tau, 0.530516476972984452L, 1E-15L));
    EXPECT_TRUE(near(*model::time_constant_ms({SystemKind::highpass1, 0.1L, 0.707L}),
                     5.30516476972984452L, 1E-14L));
    EXPECT_FALSE(model::time_constant_ms({SystemKind::lowpass2, 1, 0.707L}).has_value());
    EXPECT_TRUE(near(model::decay_time_periods({SystemKind::lowpass1, 2, 0.707L}),
                     1 / (4 * model::pi), 1E-18L));
    EXPECT_TRUE(near(model::decay_time_periods({SystemKind::bandpass, 2, 10}), 20 / (4 * model::pi),
                     1E-17L));
}
