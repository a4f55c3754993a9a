// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the Fourier series of a function converges, for every upper index n = 0..30:
// the power of the partial sum S_n and its share of F's power (Parseval), the RMS error
// F − S_n, the overshoot of S_n above F, and the distortion factor from the coefficients.
//
// P_n = a[0]² + Σ_{k=1..n} (a[k]² + b[k]²)/2, E_n = √(F_eff² − P_n). The overshoot is
// max S_n − sup F over the whole period, in % of the largest jump of F (of sup F − inf F
// where F has no jump); it is negative where S_n stays below sup F. A jump smaller than
// 1E-9 of sup F − inf F (the ends of a period a rounding apart) counts as none.
#pragma once

#include "model/coefficients.h"
#include "model/constants.h"
#include "model/function_bounds.h"

#include <array>
#include <span>

namespace model {

struct ConvergenceRow {
    int n = 0;
    long double power = 0;         // P_n
    long double power_share = 0;   // P_n / F_eff², in %
    long double rms_error = 0;     // E_n
    long double rms_error_rel = 0; // E_n / F_eff, in %
    long double overshoot = 0;     // in % of overshoot_reference
};

struct ConvergenceFigures {
    long double rms = 0;                 // F_eff
    long double overshoot_reference = 0; // the largest jump, or sup F − inf F without one
    bool has_jump = false;
    std::array<ConvergenceRow, coefficient_count> rows{}; // rows[n] for n = 0..30
    long double k_computed = 0; // a fraction (the catalogue's texts show it in %)
};

// Whether a step of size |jump| in a function whose values span range counts as a jump.
bool is_jump(long double jump, long double range);

// The figures of a function with coefficients a, b and bounds f.
ConvergenceFigures convergence_figures(const CoefficientArray& a, const CoefficientArray& b,
                                       const FunctionBounds& f);

// The figures of catalogue entry e (1..22); a range error outside.
ConvergenceFigures catalogue_convergence(int e);

// The largest value of the partial sum S_n (n = 0..30) over the period, found as the
// overshoot's maximum is, from S_n at the points x_j = 2π·j / values.size() (at least 3)
// of one period, its end left out; a range error outside.
long double partial_sum_maximum(const CoefficientArray& a, const CoefficientArray& b, int n,
                                std::span<const long double> values);

// k = √(1 − (A[1]²/2) / (F_eff² − a[0]²)), the share of the harmonics above the fundamental
// in the alternating part; not a number where F has no alternating part.
long double distortion_factor(const CoefficientArray& a, const CoefficientArray& b,
                              long double mean_square);

} // namespace model
