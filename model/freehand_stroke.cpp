// SPDX-License-Identifier: GPL-3.0-or-later
// Ramer–Douglas–Peucker keeps the point farthest from the chord of a run while it lies more
// than the tolerance away, and splits the run there; the chord then stays within the
// tolerance of every point between its ends.
#include "model/freehand_stroke.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// The distance of p from the segment a–b, in grid steps.
long double distance_in_steps(PeriodCorner p, PeriodCorner a, PeriodCorner b, GridSteps s) {
    const long double px = p.t / s.t, py = p.y / s.y, ax = a.t / s.t, ay = a.y / s.y;
    const long double dx = b.t / s.t - ax, dy = b.y / s.y - ay;
    const long double length2 = dx * dx + dy * dy;
    const long double u =
        length2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0L, 1.0L) : 0;
    return std::hypot(px - ax - u * dx, py - ay - u * dy);
}

void keep_between(std::span<const PeriodCorner> p, std::size_t first, std::size_t last,
                  long double tolerance, GridSteps s, std::vector<bool>& kept) {
    long double farthest = 0;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i)
        if (const long double d = distance_in_steps(p[i], p[first], p[last], s); d > farthest) {
            farthest = d;
            at = i;
        }
    if (farthest <= tolerance) return;
    kept[at] = true;
    keep_between(p, first, at, tolerance, s, kept);
    keep_between(p, at, last, tolerance, s, kept);
}

// The stroke as a function of t, inside the period and the value range.
std::vector<PeriodCorner> monotone(std::span<const PeriodCorner> stroke) {
    std::vector<PeriodCorner> out;
    for (const PeriodCorner& raw : stroke) {
        const PeriodCorner p{std::clamp(raw.t, 0.0L, 1.0L),
                             std::clamp(raw.y, -own_y_limit, own_y_limit)};
        if (out.empty() || p.t >= out.back().t) out.push_back(p);
    }
    return out;
}

// Of three or more corners at one t, the first and the last.
std::vector<PeriodCorner> at_most_two_per_t(std::vector<PeriodCorner> p) {
    std::vector<PeriodCorner> out;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const bool inner =
            i > 0 && i + 1 < p.size() && p[i - 1].t == p[i].t && p[i + 1].t == p[i].t;
        if (!inner) out.push_back(p[i]);
    }
    return out;
}

} // namespace

std::vector<PeriodCorner> simplified_stroke(std::span<const PeriodCorner> stroke, GridSteps steps) {
    std::vector<PeriodCorner> p = monotone(stroke);
    if (p.size() < 2) return p;
    // Half a step, widened only where a stroke would need more corners than a function holds.
    for (long double tolerance = 0.5L;; tolerance *= 2) {
        std::vector<bool> kept(p.size(), false);
        kept.front() = kept.back() = true;
        keep_between(p, 0, p.size() - 1, tolerance, steps, kept);
        std::vector<PeriodCorner> corners;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (kept[i]) corners.push_back(p[i]);
        corners = at_most_two_per_t(std::move(corners));
        if (static_cast<int>(corners.size()) <= own_max_points) return corners;
    }
}

std::vector<PeriodCorner> with_polyline(std::span<const PeriodCorner> points,
                                        std::span<const PeriodCorner> polyline) {
    if (polyline.empty()) return {};
    const long double from = polyline.front().t, to = polyline.back().t;
    std::vector<PeriodCorner> out;
    for (const PeriodCorner& p : points)
        if (p.t < from) out.push_back(p);
    out.insert(out.end(), polyline.begin(), polyline.end());
    for (const PeriodCorner& p : points)
        if (p.t > to) out.push_back(p);
    if (check_points(out).fault != PointFault::none) return {};
    return out;
}

} // namespace model
