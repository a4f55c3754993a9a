// SPDX-License-Identifier: GPL-3.0-or-later
// A wave built of harmonics: the amplitudes A_n and phases φ_n (n = 0 … 30) a student sets,
// and their sum s(x) = A0 + Σ_{n=1..30} A_n·sin(n·x + φ_n) on the function view's grid.
//
// Each harmonic keeps the cosine and sine coefficients its term is made of,
// a_n = A_n·sin φ_n and b_n = A_n·cos φ_n (the `|A|, phi` form of --data), and the sum is
// prepared by fkt_daten as a function's partial sum is: a set started from a function's
// coefficients gives that function's partial sum to the last bit. A0 is the direct
// component itself; it has no phase.
#pragma once

#include "model/coefficients.h"
#include "model/constants.h"
#include "model/own_function.h"
#include "model/signal_data.h"
#include "model/view_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace model {

inline constexpr long double synthesis_max_amplitude = 4;

struct HarmonicSet {
    CoefficientArray A{}, phi{}; // as set; phi in degrees, phi[0] unused
    CoefficientArray a{}, b{};   // the terms' coefficients
    int top = 0;                 // the sum runs over n = 0 … top
    friend bool operator==(const HarmonicSet&, const HarmonicSet&) = default;
};

// Sets harmonic n (0 … 30; a range error outside) to amplitude A and phase phi (degrees);
// raises top to n where A is not 0. Whole multiples of 90° give exact coefficients.
void set_harmonic(HarmonicSet& h, int n, long double A, long double phi);

// The starting sets: nothing; the fundamental alone (A1 = 1, φ1 = 0).
HarmonicSet no_harmonics();
HarmonicSet one_sine();

// The coefficients a, b exactly, up to n (0 … 30); A and phi as koeff_formen gives them
// (A0 the signed direct component a[0]).
HarmonicSet from_coefficients(const CoefficientArray& a, const CoefficientArray& b, int n);

// Every phase of n = 1 … top drawn at random in whole degrees −180 … 179 from seed; the
// amplitudes stay, so the sound stays.
void random_phases(HarmonicSet& h, std::uint32_t seed);

// s(x) by the formula, one sinl per harmonic: the check of the prepared sum.
long double synthesis_value(const HarmonicSet& h, long double x);

// The sum of h prepared on the grid of one period as the function view prepares a partial
// sum (s's window state, one period, n = h.top), into d: psumme the sum, harm its terms, A
// and phi of n >= 1 as set.
void prepare_sum(const HarmonicSet& h, const ViewState& s, SignalData& d);

// What the sum is compared with: a function's coefficients, its mean square (F_eff²), its
// values on the grid, and its name ("F9", "FE", "Rätsel 4711").
struct SynthesisTarget {
    std::string name;
    CoefficientArray a{}, b{};
    long double mean_square = 0;
    GridValues values{};
};

// Catalogue function nr (display number 1 … 22), FE, or a set of harmonics as target.
SynthesisTarget catalogue_target(int nr, const GridValues& x);
SynthesisTarget own_target(const OwnFunction& f, const GridValues& x);
SynthesisTarget set_target(std::string name, const HarmonicSet& h, const ViewState& s);

// The RMS value of s − F in % of F's RMS value, by Parseval: F's power above n = 30 plus
// the power of the differences of the coefficients. 0 where F is 0 and s is too; +inf
// where F is 0 and s is not.
long double rms_difference_percent(const HarmonicSet& h, const SynthesisTarget& t);

} // namespace model
