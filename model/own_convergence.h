// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence figures of the own function FE: those of any function, except that where FE
// has jumps the overshoot is measured at them, as the Gibbs overshoot in % of the jump. An
// own function's highest value need not lie at a jump, so max S_n − sup F, which the
// catalogue's square waves show, would hide the ringing there.
#pragma once

#include "model/convergence.h"
#include "model/own_function.h"

#include <span>
#include <vector>

namespace model {

// A jump of FE at t (in periods, 0 <= t < 1) from the value just before to the one after.
struct OwnJump {
    long double t, before, after;
};

// FE's jumps in the order of t; a jump at the period's end is at t = 0.
std::vector<OwnJump> own_jumps(std::span<const PeriodCorner> points);

// The figures of FE with coefficients a, b. With jumps, the overshoot of S_n is the largest
// max (S_n − F) on the higher side of each largest jump, in % of that jump; the higher side
// reaches halfway to the next jump there; a step too small for is_jump is no jump. Points
// that fail check_points are a range error.
ConvergenceFigures own_convergence_figures(std::span<const PeriodCorner> points,
                                           const CoefficientArray& a, const CoefficientArray& b);

} // namespace model
