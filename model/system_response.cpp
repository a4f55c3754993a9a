// SPDX-License-Identifier: GPL-3.0-or-later
// The output coefficients, the figures of a partial sum and its samples over one period.
// cos and sin of k·x_i come from one table of the period (k·i mod 710), as the sound's do.
#include "model/system_response.h"

#include "model/coefficient_forms.h"
#include "model/convergence.h"
#include "model/run_time_errors.h"

#include <cmath>
#include <span>

namespace model {

namespace {

constexpr int period = grid_size - 1; // x_710 is the end of the period, x_0 again

struct PeriodTrig {
    std::array<long double, period> cos{}, sin{};
};

const PeriodTrig& period_trig() {
    static const PeriodTrig table = [] {
        PeriodTrig t;
        for (int i = 0; i < period; ++i) {
            t.cos[i] = std::cos(two_pi * i / period);
            t.sin[i] = std::sin(two_pi * i / period);
        }
        return t;
    }();
    return table;
}

void check_index(int n) {
    if (n < 0 || n > max_summind) throw RangeError();
}

// The figures of S_n with its samples y over one period: the extremes from the samples as
// grid, refined where a grid peak could hide a higher one.
PartialSumFigures figures_of(const CoefficientArray& a, const CoefficientArray& b, int n,
                             const PeriodSamples& y) {
    long double power = a[0] * a[0];
    for (int k = 1; k <= n; ++k) power += (a[k] * a[k] + b[k] * b[k]) / 2;
    CoefficientArray minus_a, minus_b;
    for (int k = 0; k < coefficient_count; ++k) {
        minus_a[k] = -a[k];
        minus_b[k] = -b[k];
    }
    std::array<long double, period> minus_y;
    for (int i = 0; i < period; ++i) minus_y[i] = -y[i];
    PartialSumFigures f;
    f.mean = a[0];
    f.rms = std::sqrt(power);
    f.ripple = partial_sum_maximum(a, b, n, std::span(y.data(), period)) +
               partial_sum_maximum(minus_a, minus_b, n, minus_y);
    f.k = distortion_factor(a, b, power);
    return f;
}

} // namespace

SystemResponse system_response(const LinearSystem& s, const CoefficientArray& a,
                               const CoefficientArray& b) {
    SystemResponse r;
    for (int n = 0; n < coefficient_count; ++n) {
        const std::complex<long double> h = transfer(s, n);
        r.h_abs[n] = std::abs(h);
        r.h_arg[n] = std::arg(h) * 180 / pi;
        // (hr + j·hi)·(a − j·b) = (hr·a + hi·b) − j·(hr·b − hi·a)
        r.a[n] = h.real() * a[n] + h.imag() * b[n];
        r.b[n] = n == 0 ? 0 : h.real() * b[n] - h.imag() * a[n];
        r.A[n] = std::sqrt(r.a[n] * r.a[n] + r.b[n] * r.b[n]);
        r.phi[n] = sine_phase(r.a[n], r.b[n]);
    }
    return r;
}

PartialSumFigures partial_sum_figures(const CoefficientArray& a, const CoefficientArray& b, int n) {
    return figures_of(a, b, n, period_samples(a, b, n));
}

PeriodSamples period_samples(const CoefficientArray& a, const CoefficientArray& b, int n) {
    check_index(n);
    const PeriodTrig& t = period_trig();
    PeriodSamples y;
    y.fill(a[0]);
    for (int k = 1; k <= n; ++k)
        for (int i = 0, phase = 0; i < period; ++i) {
            y[i] += a[k] * t.cos[phase] + b[k] * t.sin[phase];
            phase += k;
            if (phase >= period) phase -= period;
        }
    y[period] = y[0];
    return y;
}

SystemComparison compare_through(const LinearSystem& s, const CoefficientArray& a,
                                 const CoefficientArray& b, int n) {
    SystemComparison c;
    c.system = s;
    c.n = n;
    c.response = system_response(s, a, b);
    c.input_samples = period_samples(a, b, n);
    c.output_samples = period_samples(c.response.a, c.response.b, n);
    c.input = figures_of(a, b, n, c.input_samples);
    c.output = figures_of(c.response.a, c.response.b, n, c.output_samples);
    return c;
}

} // namespace model
