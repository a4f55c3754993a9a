// SPDX-License-Identifier: GPL-3.0-or-later
// The attenuation heard: a function's partial sum S_n for 1 s, then the same partial sum sent
// through a system for 1 s, both on one scale, so that a weaker output sounds weaker. 16-bit
// mono at 48 000 Hz with a 300 Hz fundamental, as the partial sum's sound
// (model/partial_sum_sound.h): 300 periods of each.
//
// The scale is the input's peak: the largest |S_n(x_j) − a[0]| maps to 32767. Where the
// output's peak is higher (resonance, or phases that pile the harmonics up), its peak takes
// that place, so that nothing clips. Silence where the input's sum is silence.
#pragma once

#include "model/coefficients.h"

#include <cstdint>
#include <vector>

namespace model {

inline constexpr int input_output_periods = 300; // of each part

// The samples for upper index n (0..30; a range error outside): input a, b, then output
// out_a, out_b.
std::vector<std::int16_t> input_output_samples(const CoefficientArray& a, const CoefficientArray& b,
                                               const CoefficientArray& out_a,
                                               const CoefficientArray& out_b, int n);

} // namespace model
