// SPDX-License-Identifier: GPL-3.0-or-later
// Extended-precision constants shared by the model and the views.
#pragma once

namespace model {

// Written out: some standard libraries give pi_v<long double> only to double precision.
inline constexpr long double pi = 3.141592653589793238462643383279502884L;
// 2π as the program writes it, not 2·pi: the two may differ in the last bit.
inline constexpr long double two_pi = 6.283185307179586477L;

// Shape parameters of catalogue entries 8, 17 and 21.
inline constexpr long double trapez_rampe = pi / 3;
inline constexpr long double halbwelle_ab = pi / 3;
inline constexpr long double anschnitt_ab = pi / 2;

inline constexpr int coefficient_count = 31; // coefficients n = 0..30
inline constexpr int max_summind = coefficient_count - 1;
inline constexpr int grid_size = 711; // samples i = 0..710
inline constexpr int function_count = 22;

} // namespace model
