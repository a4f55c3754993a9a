// SPDX-License-Identifier: GPL-3.0-or-later
// Fourier coefficients in closed form for every catalogue entry.
//
// Series convention: F(x) ≈ a[0] + Σ_{n=1..N} ( a[n]·cos(n·x) + b[n]·sin(n·x) ), with
// a[0] = 1/(2π)∫F, a[n] = 1/π∫F·cos(nx), b[n] = 1/π∫F·sin(nx) over one period.
#pragma once

#include "model/constants.h"

#include <array>

namespace model {

using CoefficientArray = std::array<long double, coefficient_count>;

// Sets a and b to 0, then fills the coefficients that entry e (1..22) names. Formulas that
// are 0 in theory are still evaluated and keep their tiny rounding residue.
void fill_coefficients(int e, CoefficientArray& a, CoefficientArray& b);

} // namespace model
