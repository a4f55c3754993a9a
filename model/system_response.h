// SPDX-License-Identifier: GPL-3.0-or-later
// A periodic function sent through a linear system: harmonic n passes with the factor
// H(n·f1), so the output is again a Fourier series. In the complex form c[n] = a[n] − j·b[n]
// the output's c is H(n)·c; that is, harmonic n is scaled by |H(n)| and shifted by arg H(n).
// Everything is computed from the closed-form coefficients; the samples are for drawing.
#pragma once

#include "model/coefficients.h"
#include "model/constants.h"
#include "model/transfer_function.h"

#include <array>

namespace model {

// Samples of a partial sum over one period, at x_i = 2π·i/710, i = 0..710.
using PeriodSamples = std::array<long double, grid_size>;

// What the view's table shows of a partial sum S_n.
struct PartialSumFigures {
    long double mean = 0;   // direct component a[0]
    long double rms = 0;    // √(a[0]² + Σ_{k=1..n} A[k]²/2)
    long double ripple = 0; // max S_n − min S_n
    long double k = 0;      // distortion factor, a fraction; not a number without alternating part
};

struct SystemResponse {
    CoefficientArray h_abs{}, h_arg{}; // |H(n)| and arg H(n) in degrees, −180 < arg ≤ 180
    CoefficientArray a{}, b{};         // the output's coefficients
    CoefficientArray A{}, phi{};       // their amplitude and phase, as koeff_formen gives them
};

// Input and output of a system side by side at upper index n: what the system view shows.
struct SystemComparison {
    LinearSystem system;
    int n = 0;
    SystemResponse response;
    PartialSumFigures input, output;
    PeriodSamples input_samples{}, output_samples{};
};

// The output of system s for the input with coefficients a, b.
SystemResponse system_response(const LinearSystem& s, const CoefficientArray& a,
                               const CoefficientArray& b);

// The figures of S_n for n = 0..30; a range error outside.
PartialSumFigures partial_sum_figures(const CoefficientArray& a, const CoefficientArray& b, int n);

// S_n sampled over one period for n = 0..30; a range error outside.
PeriodSamples period_samples(const CoefficientArray& a, const CoefficientArray& b, int n);

// Sends the function with coefficients a, b through s and compares the partial sums up to n.
SystemComparison compare_through(const LinearSystem& s, const CoefficientArray& a,
                                 const CoefficientArray& b, int n);

} // namespace model
