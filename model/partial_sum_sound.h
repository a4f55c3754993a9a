// SPDX-License-Identifier: GPL-3.0-or-later
// The partial sum S_n as a sound: the harmonics 1..n of a function (its constant part is
// not heard) with a 300 Hz fundamental, 2.0 s of 16-bit mono at 48 000 Hz, so that all 30
// harmonics (9 kHz) lie below half the sample rate.
//
// One period is 160 samples: sample j is round(32767 · (S_n(x_j) − a[0]) / M) with
// x_j = 2πj/160 and M the largest |S_n(x_j) − a[0]| of the period; the period repeats 600
// times. n = 0 is silence, and so is a sum whose harmonics are only rounding residues (M
// below 1E-12 of the RMS value of all 30 harmonics), which scaled up would be loud noise.
#pragma once

#include "model/coefficients.h"

#include <array>
#include <cstdint>
#include <vector>

namespace model {

inline constexpr int partial_sound_rate = 48000;
inline constexpr int partial_sound_period = 160;
inline constexpr int partial_sound_periods = 600;

// S_n(x_j) − a[0] at the 160 points x_j of one period, for upper index n (0..30; a range
// error outside).
std::array<long double, partial_sound_period> partial_sum_period(const CoefficientArray& a,
                                                                 const CoefficientArray& b, int n);

// The samples for upper index n (0..30; a range error outside).
std::vector<std::int16_t> partial_sum_samples(const CoefficientArray& a, const CoefficientArray& b,
                                              int n);

} // namespace model
