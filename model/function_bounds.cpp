// SPDX-License-Identifier: GPL-3.0-or-later
// Mean squares, bounds and jumps of the catalogue entries, worked out from their definitions.
// A straight piece from y1 to y2 contributes (y1² + y1·y2 + y2²)/3 of its length to ∫F²; a
// sine piece from α to β contributes (β − α)/2 − (sin 2β − sin 2α)/4.
#include "model/function_bounds.h"

#include "model/constants.h"
#include "model/run_time_errors.h"

#include <cmath>

namespace model {

namespace {

// ∫ sin²x dx from alpha to beta.
long double sine_square(long double alpha, long double beta) {
    return (beta - alpha) / 2 - (std::sin(2 * beta) - std::sin(2 * alpha)) / 4;
}

} // namespace

FunctionBounds catalogue_bounds(int e) {
    switch (e) {
    case 1: // one ramp from −1 to 1 over the period
        return {1 / 3.0L, 1, -1, 2};
    case 2:
    case 3:
        return {1, 1, -1, 2};
    case 4:
    case 13:
        return {0.5L, 1, -1, 1};
    case 5: // a quarter period of cos² on either side of 0
    case 18:
        return {0.25L, 1, 0, 0};
    case 6:
        return {0.5L, 1, 0, 0};
    case 7: // ramps between −1 and 1
        return {1 / 3.0L, 1, -1, 0};
    case 8: // 10/3 of r = π/3 out of 2π: ramps (r/3 each, 2r/3 across), flats r each
        return {5 / 9.0L, 1, -1, 0};
    case 9:
        return {0.5L, 1, 0, 1};
    case 10:
        return {0.25L, 1, 0, 1};
    case 11:
        return {0.125L, 1, 0, 1};
    case 12:
        return {0.0625L, 1, 0, 1};
    case 14:
    case 15:
        return {0.5L, 1, -1, 0};
    case 16: { // ∫ e^(−2x/π) = π/2 (1 − e^(−4)); jump from e^(−2) back to 1 at 2π
        const long double low = std::exp(-2.0L);
        return {(1 - low * low) / 4, 1, low, 1 - low};
    }
    case 17: // jump from 0 to sin α at α
        return {sine_square(halbwelle_ab, pi) / (2 * pi), 1, 0, std::sin(halbwelle_ab)};
    case 19:
        return {0.25L, 1, -1, 1};
    case 20:
        return {0.125L, 1, 0, 1};
    case 21: // jumps from 0 to ±sin α at α and π + α
        return {2 * sine_square(anschnitt_ab, pi) / (2 * pi), 1, -1, std::sin(anschnitt_ab)};
    case 22: // entry 1 shifted by −1/2: 1/3 + 1/4
        return {7 / 12.0L, 0.5L, -1.5L, 2};
    default:
        throw RangeError();
    }
}

} // namespace model
