// SPDX-License-Identifier: GPL-3.0-or-later
// The own function FE: a periodic function given by its corner points (t/T, y) over one
// period and joined by straight pieces. Two points at one t make a jump; where the last
// point lies before t = 1, the last piece runs on to the first point of the next period (the
// square wave is (0, 1), (0.5, 1), (0.5, −1), (1, −1)). Its coefficients, RMS value and
// distortion factor are exact integrals of the straight pieces.
#pragma once

#include "model/coefficients.h"
#include "model/corner.h"
#include "model/fkt_daten.h"
#include "model/function_bounds.h"
#include "model/own_function_name.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

inline constexpr int own_min_points = 2;
inline constexpr int own_max_points = 64;
inline constexpr long double own_y_limit = 1.5L;

struct OwnFunction {
    std::string name;
    std::vector<PeriodCorner> points; // values within ±own_y_limit
    friend bool operator==(const OwnFunction&, const OwnFunction&) = default;
};

// What may be wrong with a list of points. t = 0 and t = 1 are one instant of the period,
// so together they hold at most two points as well.
enum class PointFault {
    none,
    t_outside,
    t_decreasing,
    three_at_one_t,
    y_outside,
    too_few,
    too_many
};

struct PointCheck {
    PointFault fault = PointFault::none;
    int index = -1; // the point where the fault shows (the count for too_few); −1 for none
};

// The first fault in the order of the points.
PointCheck check_points(std::span<const PeriodCorner> points);

// The reason in German, for messages: "t liegt nicht zwischen 0 und 1", ...
std::string_view point_fault_text(PointFault fault);

// The functions below take points that pass check_points; others are a range error.

// a[0..30], b[0..30] in the series convention of the catalogue. A coefficient below
// own_residue is the rounding residue of terms that cancel (the cosine terms of an odd
// shape) and is 0, as the catalogue's closed forms give it.
inline constexpr long double own_residue = 1E-15L;
void own_coefficients(std::span<const PeriodCorner> points, CoefficientArray& a,
                      CoefficientArray& b);

// F_eff², sup, inf and the largest jump.
FunctionBounds own_bounds(std::span<const PeriodCorner> points);

// F(x) for the angle x, 0 <= x <= 2π (reduced into the period outside): right-continuous at
// a jump, and at x = 2π the value at the end of the last piece, as the catalogue's pieces.
long double own_value(std::span<const PeriodCorner> points, long double x);

// F at every x, into values (at least as long as x): the points are checked once.
void own_values(std::span<const PeriodCorner> points, std::span<const long double> x,
                std::span<long double> values);

// "EIGENE FUNKTION <name>" (a long name shortened as the title shows it), the k text in the
// catalogue's format ("k = 43.5 %", or "k entfällt, da Grundwelle fehlt"), "FE eff = 0.xxxx", the
// preset [−1, 1] widened to the points, and the coefficients: what fkt_daten needs to prepare FE
// like an entry.
FunctionEntry own_function_entry(const OwnFunction& f);

} // namespace model
