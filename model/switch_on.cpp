// SPDX-License-Identifier: GPL-3.0-or-later
// The output from rest as steady state plus the free response fitted to the initial state.
#include "model/switch_on.h"

#include "model/constants.h"
#include "model/run_time_errors.h"
#include "model/system_response.h"

#include <algorithm>
#include <cmath>

namespace model {

// Gets the output series from system_response, then the steady state's value y0 and slope at t =
// 0, and fits the free response's constants so that the output (steady + free) starts at the state
// at rest of the chosen circuit.
SwitchOn::SwitchOn(const LinearSystem& s, const CoefficientArray& a, const CoefficientArray& b,
                   int n)
    : n_(n), a_(a), b_(b) {
    if (n < 0 || n > max_summind) throw RangeError();
    const SystemResponse r = system_response(s, a, b);
    out_a_ = r.a;
    out_b_ = r.b;
    // Time counts periods, so the corner rate ω0 is in radians per period: t = 1 is one period.
    const long double omega0 = 2 * pi * s.fc; // per period
    const long double x0 = input(0);
    // The steady state and its slope at t = 0.
    const long double y0 = series(out_a_, out_b_, n, 0);
    // Derivative of a_k cos(2πkt) + b_k sin(2πkt) at t = 0: the cosine terms give 0 and each sine
    // term gives 2πk·b_k.
    long double slope0 = 0;
    for (int k = 1; k <= n; ++k) slope0 += 2 * pi * k * out_b_[k];
    switch (s.kind) {
    case SystemKind::lowpass1:
    case SystemKind::highpass1: {
        // First order: free(0) = c0, so output(0) = y0 + c0 meets the start value when c0 = start
        // − y0.
        sigma_ = omega0;
        const long double start = s.kind == SystemKind::highpass1 ? x0 : 0;
        c0_ = start - y0;
        return;
    }
    case SystemKind::lowpass2:
    case SystemKind::bandpass: {
        second_order_ = true;
        // ζ = 1/(2Q); for example Q = 2 gives ζ = 0.25 and ωd = ω0·√0.9375 ≈ 0.968·ω0, while Q =
        // 0.5 gives ζ = 1 and ωd = 0, the critically damped branch.
        const long double zeta = 1 / (2 * s.q);
        sigma_ = zeta * omega0;
        omega_d_ = zeta < 1 ? omega0 * std::sqrt(1 - zeta * zeta) : 0;
        const long double start_slope = s.kind == SystemKind::bandpass ? omega0 / s.q * x0 : 0;
        // d0 and d1 are the value and slope the free response must add at t = 0. With ωd > 0,
        // free(0) = c0 and free'(0) = −σc0 + ωd·c1, so c1 = (d1 + σd0)/ωd. With ωd = 0, free'(0) =
        // −σc0 + c1, so c1 = d1 + σd0.
        const long double d0 = -y0, d1 = start_slope - slope0;
        c0_ = d0;
        c1_ = omega_d_ > 0 ? (d1 + sigma_ * d0) / omega_d_ : d1 + sigma_ * d0;
        return;
    }
    }
    // Reached only for a kind that no case above handles.
    throw RangeError();
}

// a[0] plus harmonics 1..n, each at phase 2πkt.
long double SwitchOn::series(const CoefficientArray& a, const CoefficientArray& b, int n,
                             long double t) {
    long double y = a[0];
    for (int k = 1; k <= n; ++k) {
        const long double x = two_pi * k * t;
        y += a[k] * std::cos(x) + b[k] * std::sin(x);
    }
    return y;
}

long double SwitchOn::input(long double t) const {
    return series(a_, b_, n_, t);
}

long double SwitchOn::steady(long double t) const {
    return series(out_a_, out_b_, n_, t);
}

// Takes the same branch the constructor chose: exponential, damped oscillation, or (c0 +
// c1·t)·e^(−σt).
long double SwitchOn::free(long double t) const {
    const long double decay = std::exp(-sigma_ * t);
    if (!second_order_) return c0_ * decay;
    if (omega_d_ > 0) return decay * (c0_ * std::cos(omega_d_ * t) + c1_ * std::sin(omega_d_ * t));
    return decay * (c0_ + c1_ * t);
}

long double SwitchOn::output(long double t) const {
    return steady(t) + free(t);
}

// upper_bound finds the first step strictly above k: k = 4 gives 5, k = 5 gives 10, k = 100 stays
// 100. lower_bound finds the first step not below k, and the one before it is strictly below: k =
// 5 or 4 gives 3, k = 1 stays 1.
int next_periods(int k, int direction) {
    if (direction > 0) {
        const auto above = std::upper_bound(period_steps.begin(), period_steps.end(), k);
        return above == period_steps.end() ? k : *above;
    }
    const auto below = std::lower_bound(period_steps.begin(), period_steps.end(), k);
    return below == period_steps.begin() ? k : *(below - 1);
}

SwitchOnSamples switch_on_samples(const SwitchOn& response, int periods) {
    if (periods < min_periods || periods > max_periods) throw RangeError();
    constexpr int per_period = switch_on_samples_per_period;
    std::vector<long double> one_input(per_period), one_steady(per_period);
    // Input and steady state are evaluated over one period only and reused by index mod 200.
    for (int i = 0; i < per_period; ++i) {
        const long double t = static_cast<long double>(i) / per_period;
        one_input[i] = response.input(t);
        one_steady[i] = response.steady(t);
    }
    SwitchOnSamples s;
    s.periods = periods;
    // The +1 puts a last sample at t = periods exactly: 5 periods give 1001 samples, the last at i
    // = 1000.
    const int count = periods * per_period + 1;
    s.input.resize(count);
    s.steady.resize(count);
    s.output.resize(count);
    for (int i = 0; i < count; ++i) {
        const int within = i % per_period;
        s.input[i] = one_input[within];
        s.steady[i] = one_steady[within];
        // The free response decays rather than repeats, so it is evaluated at every sample's own
        // time.
        s.output[i] = s.steady[i] + response.free(static_cast<long double>(i) / per_period);
    }
    return s;
}

} // namespace model
