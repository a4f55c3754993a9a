// SPDX-License-Identifier: GPL-3.0-or-later
// A stroke drawn by hand over the own function's period, made into a few corner points.
#pragma once

#include "model/own_function.h"

#include <span>
#include <vector>

namespace model {

// The steps of the grid a stroke is measured in: the editor's drawn grid, T/24 across and
// 0.25 up.
struct GridSteps {
    long double t = 1.0L / 24, y = 0.25L;
};

// The corners of a polyline that stays within half a grid step of every point of the stroke
// (Ramer–Douglas–Peucker, distances in grid steps). The stroke is first made a function of
// t: points clamped into the period and its value range, and a point that goes back in t
// dropped. Never more than own_max_points corners; at most two at one t.
std::vector<PeriodCorner> simplified_stroke(std::span<const PeriodCorner> stroke,
                                            GridSteps steps = {});

// The points with the polyline in place of those within its t span; the polyline's ends
// stay, an old point at the same t as one of them goes. Empty where the result would not be
// a valid list.
std::vector<PeriodCorner> with_polyline(std::span<const PeriodCorner> points,
                                        std::span<const PeriodCorner> polyline);

} // namespace model
