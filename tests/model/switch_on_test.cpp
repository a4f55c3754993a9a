// SPDX-License-Identifier: GPL-3.0-or-later
// The switch-on from rest against an RK4 integration of each circuit's state equations
// (capacitor voltage, coil current) from empty energy stores, driven by the same partial sum
// summed here on its own; and the samples against the response they come from.
#include "model/switch_on.h"

#include "model/catalogue.h"
#include "model/coefficients.h"
#include "model/constants.h"
#include "model/run_time_errors.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using model::CoefficientArray;
using model::LinearSystem;
using model::SystemKind;

namespace {

constexpr long double pi = model::pi;

// The driving partial sum with time t measured in periods, so harmonic k has phase 2π·k·t; at(t)
// includes a[0] and the terms up to n.
struct Input {
    CoefficientArray a{}, b{};
    int n = 0;
    long double at(long double t) const {
        long double x = a[0];
        for (int k = 1; k <= n; ++k)
            x += a[k] * std::cos(2 * pi * k * t) + b[k] * std::sin(2 * pi * k * t);
        return x;
    }
};

// Coefficients of the catalogue function fktnr, mapped through fkt_typ and cut off at n.
Input input_of(int fktnr, int n) {
    Input in;
    model::fill_coefficients(model::fkt_typ(fktnr), in.a, in.b);
    in.n = n;
    return in;
}

// The circuit with time in periods: RC with τ = 1/ω0 (state v, the capacitor's voltage);
// series R, L = 1, C = 1/ω0², R = ω0/Q (state i, v). Output v, x − v, v or R·i.
struct State {
    // v is the capacitor voltage; i is the coil current, which only second-order circuits change.
    long double v = 0, i = 0;
};

// First order: v′ = ω0·(x − v). Second order, with L = 1 and C = 1/ω0²: v′ = i/C = ω0²·i and i′ =
// x − R·i − v with R = ω0/Q. texts_of decides which case applies.
State derivative(const LinearSystem& s, const State& z, long double x) {
    const long double w0 = 2 * pi * s.fc;
    if (!model::texts_of(s.kind).second_order) return {(x - z.v) * w0, 0};
    return {w0 * w0 * z.i, x - w0 / s.q * z.i - z.v};
}

// The high-pass output is the voltage across R, x − v; the band-pass output is R·i = (ω0/Q)·i.
long double output_of(const LinearSystem& s, const State& z, long double x) {
    switch (s.kind) {
    case SystemKind::lowpass1:
    case SystemKind::lowpass2:
        return z.v;
    case SystemKind::highpass1:
        return x - z.v;
    case SystemKind::bandpass:
        return 2 * pi * s.fc / s.q * z.i;
    }
    // Reached only for a kind outside the four cases.
    return 0;
}

// Advances the state by h along slope d, giving the intermediate states of RK4.
State add(const State& z, const State& d, long double h) {
    return {z.v + h * d.v, z.i + h * d.i};
}

} // namespace

TEST(SwitchOn, AgreesWithRk4OfTheCircuit) {
    struct Row {
        const char* name;
        LinearSystem system;
        int fktnr, n;
    };
    const Row rows[] = {
        {"RC low-pass, fg = 0.3 f1, half-wave cosine", {SystemKind::lowpass1, 0.3L, 0.707L}, 2, 9},
        {"RC high-pass, fg = 1 f1, even pulse", {SystemKind::highpass1, 1, 0.707L}, 10, 9},
        {"LC low-pass, f0 = 2 f1, Q = 5", {SystemKind::lowpass2, 2, 5}, 10, 7},
        {"LC low-pass, critically damped", {SystemKind::lowpass2, 1.5L, 0.5L}, 2, 7},
        {"band-pass, f0 = 3 f1, Q = 10", {SystemKind::bandpass, 3, 10}, 10, 7},
        {"band-pass, critically damped", {SystemKind::bandpass, 0.7L, 0.5L}, 2, 7},
    };
    // h = 1/4000 of a period; 8001 steps cover two periods, and a check every 200 steps compares
    // 41 points, one each 0.05 period.
    constexpr int steps_per_period = 4000, periods = 2, check_every = 200;
    constexpr long double h = 1.0L / steps_per_period;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Input in = input_of(row.fktnr, row.n);
        // The input must be nonzero at t = 0, so the response starts with a jump from rest.
        ASSERT_GT(std::fabs(in.at(0)), 0.1L); // the jump at t = 0 is part of the test
        const model::SwitchOn response(row.system, in.a, in.b, row.n);
        State z;
        for (int step = 0; step <= periods * steps_per_period; ++step) {
            const long double t = step * h;
            // The check comes before the step, so at step 0 it compares against the resting state.
            if (step % check_every == 0) {
                const long double x = in.at(t);
                EXPECT_TRUE(near(response.input(t), x, 1E-12L));
                EXPECT_TRUE(near(response.output(t), output_of(row.system, z, x), 1E-6L))
                    << "at t/T = " << static_cast<double>(t);
            }
            // Classic RK4, with the input evaluated at t, t + h/2 and t + h.
            const State k1 = derivative(row.system, z, in.at(t));
            const State k2 = derivative(row.system, add(z, k1, h / 2), in.at(t + h / 2));
            const State k3 = derivative(row.system, add(z, k2, h / 2), in.at(t + h / 2));
            const State k4 = derivative(row.system, add(z, k3, h), in.at(t + h));
            z = {z.v + h / 6 * (k1.v + 2 * k2.v + 2 * k3.v + k4.v),
                 z.i + h / 6 * (k1.i + 2 * k2.i + 2 * k3.i + k4.i)};
        }
    }
}

// Long after the switch-on only the steady state is left; at t = 0 the low-passes start at 0.
TEST(SwitchOn, StartsAtRestAndSettles) {
    const Input in = input_of(2, 12);
    for (const LinearSystem& s : {LinearSystem{SystemKind::lowpass1, 0.5L, 0.707L},
                                  LinearSystem{SystemKind::lowpass2, 1, 2}}) {
        const model::SwitchOn response(s, in.a, in.b, in.n);
        // The low-pass outputs are capacitor voltages, which are zero at rest.
        EXPECT_TRUE(near(response.output(0), 0, 1E-15L));
        // At 60.25 periods the output must equal the steady state at phase 0.25, since the steady
        // state repeats every period.
        EXPECT_TRUE(near(response.output(60.25L), response.steady(0.25L), 1E-12L));
    }
}

TEST(SwitchOn, SamplesFollowTheResponse) {
    const Input in = input_of(10, 11);
    const model::SwitchOn response({SystemKind::bandpass, 3, 2}, in.a, in.b, in.n);
    const model::SwitchOnSamples s = model::switch_on_samples(response, 3);
    constexpr int per = model::switch_on_samples_per_period;
    // per samples per period plus one for the end point t = 3.
    ASSERT_EQ(s.output.size(), static_cast<std::size_t>(3 * per + 1));
    // The indices cover both ends, a period boundary and points inside periods.
    for (int i : {0, 1, 77, per, 2 * per + 13, 3 * per}) {
        SCOPED_TRACE(i);
        const long double t = static_cast<long double>(i) / per;
        EXPECT_TRUE(near(s.input[i], response.input(t), 1E-14L));
        EXPECT_TRUE(near(s.steady[i], response.steady(t), 1E-14L));
        EXPECT_TRUE(near(s.output[i], response.output(t), 1E-14L));
    }
    // Period counts of 0 and 101 are rejected, and the constructor rejects n = 31.
    EXPECT_THROW(model::switch_on_samples(response, 0), model::RangeError);
    EXPECT_THROW(model::switch_on_samples(response, 101), model::RangeError);
    EXPECT_THROW(model::SwitchOn({}, in.a, in.b, 31), model::RangeError);
}

TEST(SwitchOn, StepsOfThePeriods) {
    // Stepping goes from 7 to 10 up and to 5 down, and stays put at max_periods and min_periods.
    EXPECT_EQ(model::next_periods(model::start_periods, 1), 10);
    EXPECT_EQ(model::next_periods(model::start_periods, -1), 3);
    EXPECT_EQ(model::next_periods(7, 1), 10);
    EXPECT_EQ(model::next_periods(7, -1), 5);
    EXPECT_EQ(model::next_periods(model::max_periods, 1), model::max_periods);
    EXPECT_EQ(model::next_periods(model::min_periods, -1), model::min_periods);
}
