// SPDX-License-Identifier: GPL-3.0-or-later
// What the convergence figures need of a function F besides its coefficients: its mean
// square over one period (constant part included), its supremum and infimum, and the
// largest of its jumps; for the 22 catalogue entries, from their definitions.
#pragma once

namespace model {

struct FunctionBounds {
    long double mean_square = 0;  // 1/(2π) ∫ F² dx over one period, F_eff²
    long double sup = 0, inf = 0; // least upper and greatest lower bound of F
    long double largest_jump = 0; // largest |F(x+) − F(x−)|, 0 for a continuous F
};

// Entry e (1..22), in closed form; a range error outside.
FunctionBounds catalogue_bounds(int e);

} // namespace model
