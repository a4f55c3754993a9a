// SPDX-License-Identifier: GPL-3.0-or-later
// The switch-on from rest: the partial sum x_n(t) of a function applied at t = 0 to a system
// whose energy stores are empty. The output is the steady state (the output series of the
// system view, up to n) plus the free response of the circuit's equation that meets the
// state at rest: for the RC low-pass y(0) = 0; for the RC high-pass y(0) = x_n(0) (the
// capacitor uncharged passes the jump); for the LC low-pass y(0) = y'(0) = 0; for the
// band-pass, whose output is the current through R, y(0) = 0 and y'(0) = (ω0/Q)·x_n(0).
// Time t is in periods T of f1; the free response is exact (exponential, damped cosine, or
// the critically damped (A + B t)·e^(−ω0 t) at Q = 0.5).
#pragma once

#include "model/coefficients.h"
#include "model/transfer_function.h"

#include <array>
#include <vector>

namespace model {

inline constexpr int min_periods = 1, max_periods = 100, start_periods = 5;
inline constexpr int switch_on_samples_per_period = 200;
// The steps of K in the window.
inline constexpr std::array<int, 8> period_steps{1, 2, 3, 5, 10, 20, 50, 100};

// The next step of K above k (direction +1) or below it (−1); k itself at the end.
int next_periods(int k, int direction);

class SwitchOn {
  public:
    // The partial sum up to n (0..30, else a range error) of the function with coefficients
    // a, b switched on at t = 0 into s.
    SwitchOn(const LinearSystem& s, const CoefficientArray& a, const CoefficientArray& b, int n);

    long double input(long double t) const;  // x_n(t)
    long double steady(long double t) const; // the periodic output y_n(t) of the system view
    long double free(long double t) const;   // the free response
    long double output(long double t) const; // steady + free: the output from rest

  private:
    static long double series(const CoefficientArray& a, const CoefficientArray& b, int n,
                              long double t);
    int n_;
    CoefficientArray a_{}, b_{}, out_a_{}, out_b_{};
    // The free response: c0·e^(−σ t) for the first order; e^(−σ t)·(c0 cos ωd t + c1 sin ωd t)
    // for the second, or e^(−σ t)·(c0 + c1 t) when ωd = 0.
    bool second_order_ = false;
    long double sigma_ = 0, omega_d_ = 0, c0_ = 0, c1_ = 0;
};

// The samples at t = i / switch_on_samples_per_period, i = 0 .. periods · that.
struct SwitchOnSamples {
    int periods = start_periods;
    std::vector<long double> input, steady, output;
};

// The samples over periods (1..100, else a range error) periods; input and steady state are
// computed over one period and repeated, as they are periodic.
SwitchOnSamples switch_on_samples(const SwitchOn& response, int periods);

} // namespace model
