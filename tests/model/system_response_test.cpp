// SPDX-License-Identifier: GPL-3.0-or-later
// The output of a system against computations that share nothing with it: the periodic
// steady state of the circuit's differential equation, solved with RK4 from the function's
// definition; the RC low-pass's exponential charging curve; the ripple of the rectified
// cosine from the textbook series of |cos|; and the harmonics scaled and shifted one by one.
#include "model/system_response.h"

#include "model/catalogue.h"
#include "model/coefficients.h"
#include "model/constants.h"
#include "model/run_time_errors.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>

using model::CoefficientArray;
using model::LinearSystem;
using model::SystemKind;

namespace {

constexpr long double pi = model::pi;
constexpr int n_max = 30;

struct Coefficients {
    CoefficientArray a{}, b{};
};

Coefficients of_function(int nr) {
    Coefficients c;
    model::fill_coefficients(model::fkt_typ(nr), c.a, c.b);
    return c;
}

long double x_of(int i) {
    return 2 * pi * i / (model::grid_size - 1);
}

// The largest possible |y − y_30| anywhere: Σ_{n>30} |H(n)|·A(n) with the amplitudes A(n) of
// the function's textbook series, summed until the rest (terms below C/n²) is below 1E-5.
long double truncation_bound(const LinearSystem& s, const std::function<long double(int)>& amp) {
    long double sum = 1E-5L;
    for (int n = n_max + 1; n < 200000; ++n) sum += std::abs(model::transfer(s, n)) * amp(n);
    return sum;
}

// The circuit's equation in the angle x = ω1·t, as a first-order system in (y, y').
// RC low-pass: y' = fg·(u − y). LC low-pass: y'' = f0²·(u − y) − (f0/Q)·y'.
std::array<long double, 2> slope(const LinearSystem& s, long double u,
                                 const std::array<long double, 2>& y) {
    if (s.kind == SystemKind::lowpass1) return {s.fc * (u - y[0]), 0};
    return {y[1], s.fc * s.fc * (u - y[0]) - s.fc / s.q * y[1]};
}

// The periodic steady state at x_i, i = 0..710: RK4 with 10 steps a sample, period after
// period until the state at the start of a period repeats. The input's jumps lie on steps;
// each stage reads F just inside its step, so a jump never falls inside one.
std::array<long double, model::grid_size> steady_state(const LinearSystem& s, int entry) {
    constexpr int per_sample = 10, steps = per_sample * (model::grid_size - 1);
    constexpr long double h = 2 * pi / steps, inside = 1E-9L;
    const auto u = [&](int k, long double c) {
        return model::function_value(entry, (k + std::clamp(c, inside, 1 - inside)) * h);
    };
    std::array<long double, 2> y{0, 0};
    std::array<long double, model::grid_size> out{};
    for (int period = 0; period < 400; ++period) {
        const std::array<long double, 2> start = y;
        for (int k = 0; k < steps; ++k) {
            if (k % per_sample == 0) out[k / per_sample] = y[0];
            const auto add = [](const std::array<long double, 2>& v,
                                const std::array<long double, 2>& d, long double f) {
                return std::array<long double, 2>{v[0] + f * d[0], v[1] + f * d[1]};
            };
            const auto k1 = slope(s, u(k, 0), y);
            const auto k2 = slope(s, u(k, 0.5L), add(y, k1, h / 2));
            const auto k3 = slope(s, u(k, 0.5L), add(y, k2, h / 2));
            const auto k4 = slope(s, u(k, 1), add(y, k3, h));
            for (int j = 0; j < 2; ++j) y[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
        }
        out.back() = y[0];
        if (std::fabs(y[0] - start[0]) < 1E-14L && std::fabs(y[1] - start[1]) < 1E-14L) break;
    }
    return out;
}

// Textbook amplitudes of the functions the tests send through.
long double square_amplitude(int n) { // F9, ±1
    return n % 2 ? 4 / (n * pi) : 0;
}
long double pulse_amplitude(int n) { // F12, 0 and 1, half the period
    return 2 * std::fabs(std::sin(n * pi / 2)) / (n * pi);
}
long double triangle_amplitude(int n) { // F4
    return n % 2 ? 8 / (pi * pi * n * n) : 0;
}
long double rectified_amplitude(int n) { // F8, |cos|
    return n % 2 ? 0 : 4 / (pi * (static_cast<long double>(n) * n - 1));
}

} // namespace

// The output partial sum at n = 30 and the steady state of the circuit agree everywhere to
// within what the harmonics above 30 can add.
TEST(SystemResponse, SteadyStateOfTheCircuitsEquation) {
    struct Row {
        const char* name;
        int nr;
        LinearSystem system;
        long double (*amplitude)(int);
    };
    const Row rows[] = {
        {"F9 square wave, RC low-pass fg = f1", 9, {SystemKind::lowpass1, 1, 0}, square_amplitude},
        {"F12 pulse, RC low-pass fg = 2 f1", 12, {SystemKind::lowpass1, 2, 0}, pulse_amplitude},
        {"F4 triangle, RC low-pass fg = 0.5 f1",
         4,
         {SystemKind::lowpass1, 0.5L, 0},
         triangle_amplitude},
        {"F9 square wave, LC low-pass f0 = f1, Q = 0.707",
         9,
         {SystemKind::lowpass2, 1, 0.707L},
         square_amplitude},
        {"F9 square wave, LC low-pass f0 = 3 f1, Q = 5",
         9,
         {SystemKind::lowpass2, 3, 5},
         square_amplitude},
        {"F8 rectified cosine, LC low-pass f0 = 0.5 f1, Q = 1",
         8,
         {SystemKind::lowpass2, 0.5L, 1},
         rectified_amplitude},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Coefficients in = of_function(row.nr);
        const model::SystemResponse r = model::system_response(row.system, in.a, in.b);
        const model::PeriodSamples y = model::period_samples(r.a, r.b, n_max);
        const auto ode = steady_state(row.system, model::fkt_typ(row.nr));
        const long double bound = truncation_bound(row.system, row.amplitude);
        long double worst = 0;
        for (int i = 0; i < model::grid_size; ++i)
            worst = std::max(worst, std::fabs(y[i] - ode[i]));
        EXPECT_LE(worst, bound);
        // Not a loose bound met by chance: a wrong phase or gain misses it by far more.
        EXPECT_LT(bound, 0.03L);
    }
}

// F9 through the RC low-pass at fg = f1: on the high half the capacitor charges towards 1,
// y = 1 − (1 + Y)·e^(−x) from −Y, with Y = tanh(π/2); the low half is its mirror image.
TEST(SystemResponse, SquareWaveChargesTheRcLowPassExponentially) {
    const LinearSystem rc{SystemKind::lowpass1, 1, 0};
    const Coefficients in = of_function(9);
    const model::SystemResponse r = model::system_response(rc, in.a, in.b);
    const model::PeriodSamples y = model::period_samples(r.a, r.b, n_max);
    const long double top = std::tanh(pi / 2);
    const long double bound = truncation_bound(rc, square_amplitude);
    for (int i = 0; i < model::grid_size; ++i) {
        const long double x = x_of(i);
        const long double charging =
            x <= pi ? 1 - (1 + top) * std::exp(-x) : -(1 - (1 + top) * std::exp(-(x - pi)));
        EXPECT_TRUE(near(y[i], charging, bound)) << "i = " << i;
    }
    // The largest minus the smallest value: 2Y, as the charging curve has it.
    const model::PartialSumFigures f = model::partial_sum_figures(r.a, r.b, n_max);
    EXPECT_TRUE(near(f.ripple, 2 * top, 2 * bound));
    EXPECT_TRUE(near(f.mean, 0, 1E-18L));
}

// The full-wave rectified cosine F8 behind the LC low-pass: the ripple of the output against
// the one of |cos x| = 2/π + Σ (−1)^(k+1)·4/(π(4k² − 1))·cos(2kx), each harmonic taken
// through H on its own, found on a grid that misses the extremes by less than
// h²/8·max|y''| < 1E-8.
TEST(SystemResponse, RippleOfTheRectifiedCosineBehindTheLcLowPass) {
    const LinearSystem rows[] = {{SystemKind::lowpass2, 0.5L, 0.707L},
                                 {SystemKind::lowpass2, 1, 1},
                                 {SystemKind::lowpass2, 0.2L, 0.5L}};
    const Coefficients in = of_function(8);
    for (const LinearSystem& lc : rows) {
        SCOPED_TRACE(testing::Message() << "f0 = " << static_cast<double>(lc.fc)
                                        << ", Q = " << static_cast<double>(lc.q));
        constexpr int points = 40000;
        long double low = 1E9L, high = -1E9L;
        for (int j = 0; j < points; ++j) {
            const long double x = 2 * pi * j / points;
            long double v = 2 / pi;
            for (int k = 1; 2 * k <= n_max; ++k) {
                const std::complex<long double> h = model::transfer(lc, 2 * k);
                const long double amplitude = (k % 2 ? 4 : -4) / (pi * (4.0L * k * k - 1));
                v += std::abs(h) * amplitude * std::cos(2 * k * x + std::arg(h));
            }
            low = std::min(low, v);
            high = std::max(high, v);
        }
        const model::SystemResponse r = model::system_response(lc, in.a, in.b);
        const model::PartialSumFigures f = model::partial_sum_figures(r.a, r.b, n_max);
        EXPECT_TRUE(near(f.ripple, high - low, 1E-8L));
        EXPECT_TRUE(near(f.mean, 2 / pi, 1E-18L)); // the low-pass passes the direct voltage
    }
}

// Harmonic n of the output is harmonic n of the input, scaled by |H(n)| and shifted by
// arg H(n): A_out = |H|·A_in, and the sine form's phase moves by arg H.
TEST(SystemResponse, EachHarmonicScaledAndShifted) {
    const LinearSystem systems[] = {{SystemKind::lowpass1, 0.7L, 0},
                                    {SystemKind::highpass1, 5, 0},
                                    {SystemKind::lowpass2, 2, 10},
                                    {SystemKind::bandpass, 3, 20}};
    for (int nr : {1, 11, 16, 17}) {
        const Coefficients in = of_function(nr);
        for (const LinearSystem& s : systems) {
            SCOPED_TRACE(testing::Message()
                         << "F" << nr << ", system " << static_cast<int>(s.kind));
            const model::SystemResponse r = model::system_response(s, in.a, in.b);
            for (int n = 0; n <= n_max; ++n) {
                const std::complex<long double> h = model::transfer(s, n);
                EXPECT_TRUE(near(r.h_abs[n], std::abs(h), 1E-18L));
                for (long double x : {0.3L, 2.0L, 4.5L}) {
                    const long double shifted = n * x + std::arg(h);
                    const long double expected =
                        std::abs(h) * (in.a[n] * std::cos(shifted) + in.b[n] * std::sin(shifted));
                    const long double got = r.a[n] * std::cos(n * x) + r.b[n] * std::sin(n * x);
                    EXPECT_TRUE(near(got, expected, 1E-15L)) << "n = " << n;
                }
            }
        }
    }
}

// Textbook figures: a sine through the RC low-pass at fg = f1 comes out 3 dB down and 45°
// late; a high-pass takes the direct component away; n = 0 leaves only the direct
// component, and no distortion factor.
TEST(SystemResponse, FiguresOfThePartialSum) {
    struct Row {
        const char* name;
        int nr, n;
        LinearSystem system;
        model::PartialSumFigures expected;
    };
    const long double nan = std::nanl("");
    const Row rows[] = {
        {"sine, RC low-pass", 5, 30, {SystemKind::lowpass1, 1, 0}, {0, 0.5L, std::sqrt(2.0L), 0}},
        {"pulse, RC high-pass", 12, 0, {SystemKind::highpass1, 1, 0}, {0, 0, 0, nan}},
        {"pulse, RC low-pass, n = 0", 12, 0, {SystemKind::lowpass1, 1, 0}, {0.5L, 0.5L, 0, nan}},
        {"cosine, band-pass on it",
         6,
         30,
         {SystemKind::bandpass, 1, 5},
         {0, std::sqrt(0.5L), 2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Coefficients in = of_function(row.nr);
        const model::SystemResponse r = model::system_response(row.system, in.a, in.b);
        const model::PartialSumFigures f = model::partial_sum_figures(r.a, r.b, row.n);
        EXPECT_TRUE(near(f.mean, row.expected.mean, 1E-15L));
        EXPECT_TRUE(near(f.rms, row.expected.rms, 1E-15L));
        EXPECT_TRUE(near(f.ripple, row.expected.ripple, 1E-12L));
        if (std::isnan(row.expected.k))
            EXPECT_TRUE(std::isnan(f.k));
        else
            EXPECT_TRUE(near(f.k, row.expected.k, 1E-6L));
    }
    EXPECT_THROW(model::partial_sum_figures(CoefficientArray{}, CoefficientArray{}, 31),
                 model::RangeError);
}
