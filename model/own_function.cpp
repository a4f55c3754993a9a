// SPDX-License-Identifier: GPL-3.0-or-later
// A straight piece from (x1, y1) to (x2, y2), with h = x2 − x1, mid-point m, mean ȳ and rise
// dy, θ = n·h/2, integrates against cos and sin as
//   ∫ y·cos(nx) dx = h·( ȳ·cos(nm)·sin θ/θ − dy/2 · sin(nm)·J(θ) )
//   ∫ y·sin(nx) dx = h·( ȳ·sin(nm)·sin θ/θ + dy/2 · cos(nm)·J(θ) )
// with J(θ) = (sin θ − θ·cos θ)/θ². This form stays exact for steep, short pieces, where the
// textbook form divides a difference of cosines by a tiny h; J is summed as its Taylor
// series below θ = 1, where sin θ − θ·cos θ cancels.
#include "model/own_function.h"

#include "model/convergence.h"
#include "model/number_format.h"
#include "model/run_time_errors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace model {

namespace {

struct Piece {
    long double t0, dt; // start and length as parts of the period, dt > 0
    long double y0, y1;
};

// The straight pieces of a period, jumps left out; the last runs into the next period.
std::vector<Piece> pieces(std::span<const PeriodCorner> p) {
    if (check_points(p).fault != PointFault::none) throw RangeError();
    std::vector<Piece> out;
    for (std::size_t k = 0; k + 1 < p.size(); ++k)
        if (p[k + 1].t > p[k].t) out.push_back({p[k].t, p[k + 1].t - p[k].t, p[k].y, p[k + 1].y});
    const PeriodCorner& last = p.back();
    const long double wrap = 1 - last.t + p.front().t;
    if (wrap > 0) out.push_back({last.t, wrap, last.y, p.front().y});
    return out;
}

// Ratios of the terms of J's Taylor series, k to k + 1 (without −θ²): (k+1)/(k(2k+2)(2k+3)).
constexpr std::array<long double, 12> j_ratios = [] {
    std::array<long double, 12> r{};
    for (int k = 1; k <= 12; ++k) r[k - 1] = (k + 1.0L) / (k * (2.0L * k + 2) * (2.0L * k + 3));
    return r;
}();

// J(θ) = (sin θ − θ·cos θ)/θ² = Σ_{k>=1} (−1)^(k+1) · 2k · θ^(2k−1) / (2k+1)!; below θ = 1
// the series by Horner's scheme, its 13th term under 1E-24 of the first.
long double j_of(long double theta, long double sin_theta, long double cos_theta) {
    if (theta >= 1) return (sin_theta - theta * cos_theta) / (theta * theta);
    const long double t2 = theta * theta;
    long double sum = 0;
    for (int k = 12; k >= 1; --k) sum = 1 - t2 * j_ratios[k - 1] * sum;
    return sum * theta / 3;
}

bool negligible_fundamental(const CoefficientArray& a, const CoefficientArray& b,
                            long double mean_square) {
    const long double alternating = mean_square - a[0] * a[0];
    return !(alternating > 0) || (a[1] * a[1] + b[1] * b[1]) / 2 <= 1E-24L * alternating;
}

// F(x) of points that passed check_points.
long double value_at(std::span<const PeriodCorner> points, long double x) {
    long double t = x / two_pi;
    if (t < 0 || t > 1) t -= std::floor(t);
    const PeriodCorner& first = points.front();
    const PeriodCorner& last = points.back();
    // The piece from the last point to the first of the next period.
    const auto wrap = [&](long double s) {
        const long double length = 1 - last.t + first.t;
        return length > 0 ? last.y + (first.y - last.y) * (s - last.t) / length : last.y;
    };
    if (t < first.t) return wrap(t + 1);
    if (t >= last.t) return wrap(t);
    // The first point beyond t ends the piece: after a jump, the later of its two points.
    const auto end = std::upper_bound(points.begin(), points.end(), t,
                                      [](long double v, const PeriodCorner& p) { return v < p.t; });
    const PeriodCorner& p = *(end - 1);
    const PeriodCorner& q = *end;
    return p.y + (q.y - p.y) * (t - p.t) / (q.t - p.t);
}

} // namespace

PointCheck check_points(std::span<const PeriodCorner> points) {
    const int count = static_cast<int>(points.size());
    int at_period_start = 0; // points at t = 0 or t = 1
    for (int i = 0; i < count; ++i) {
        const PeriodCorner& p = points[i];
        if (i >= own_max_points) return {PointFault::too_many, i};
        if (!(p.t >= 0 && p.t <= 1)) return {PointFault::t_outside, i};
        if (!(std::fabs(p.y) <= own_y_limit)) return {PointFault::y_outside, i};
        if (i > 0 && p.t < points[i - 1].t) return {PointFault::t_decreasing, i};
        if (p.t == 0 || p.t == 1) ++at_period_start;
        if ((i > 1 && points[i - 2].t == p.t) || at_period_start > 2)
            return {PointFault::three_at_one_t, i};
    }
    if (count < own_min_points) return {PointFault::too_few, count};
    return {};
}

std::string_view point_fault_text(PointFault fault) {
    switch (fault) {
    case PointFault::none:
        return "";
    case PointFault::t_outside:
        return "t liegt nicht zwischen 0 und 1";
    case PointFault::t_decreasing:
        return "t ist kleiner als beim Punkt davor";
    case PointFault::three_at_one_t:
        return "mehr als zwei Punkte beim selben t (t = 0 und t = 1 zählen zusammen)";
    case PointFault::y_outside:
        return "Wert liegt nicht zwischen -1.5 und 1.5";
    case PointFault::too_few:
        return "zu wenige Punkte (mindestens 2)";
    case PointFault::too_many:
        return "zu viele Punkte (höchstens 64)";
    }
    return "";
}

void own_coefficients(std::span<const PeriodCorner> points, CoefficientArray& a,
                      CoefficientArray& b) {
    a.fill(0);
    b.fill(0);
    for (const Piece& piece : pieces(points)) {
        const long double h = two_pi * piece.dt;
        const long double mid = two_pi * (piece.t0 + piece.dt / 2);
        const long double mean = (piece.y0 + piece.y1) / 2, rise = piece.y1 - piece.y0;
        a[0] += piece.dt * mean;
        // cos and sin of n·mid and of θ = n·h/2, turned on from n = 1 to the next.
        const long double cm1 = std::cos(mid), sm1 = std::sin(mid);
        const long double ch1 = std::cos(h / 2), sh1 = std::sin(h / 2);
        long double cm = cm1, sm = sm1, ch = ch1, sh = sh1;
        for (int n = 1; n < coefficient_count; ++n) {
            const long double theta = n * h / 2;
            const long double sinc = sh / theta, j = j_of(theta, sh, ch);
            // h/π = 2·dt
            a[n] += 2 * piece.dt * (mean * cm * sinc - rise / 2 * sm * j);
            b[n] += 2 * piece.dt * (mean * sm * sinc + rise / 2 * cm * j);
            const long double next_cm = cm * cm1 - sm * sm1;
            sm = sm * cm1 + cm * sm1;
            cm = next_cm;
            const long double next_ch = ch * ch1 - sh * sh1;
            sh = sh * ch1 + ch * sh1;
            ch = next_ch;
        }
    }
    // Left as they are, residues would fill a chart of the spectrum scaled to them.
    for (CoefficientArray* c : {&a, &b})
        for (long double& v : *c)
            if (std::fabs(v) < own_residue) v = 0;
}

FunctionBounds own_bounds(std::span<const PeriodCorner> points) {
    FunctionBounds f;
    for (const Piece& piece : pieces(points))
        f.mean_square +=
            piece.dt * (piece.y0 * piece.y0 + piece.y0 * piece.y1 + piece.y1 * piece.y1) / 3;
    const auto [lo, hi] =
        std::minmax_element(points.begin(), points.end(),
                            [](const PeriodCorner& p, const PeriodCorner& q) { return p.y < q.y; });
    f.inf = lo->y;
    f.sup = hi->y;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        if (points[k + 1].t == points[k].t)
            f.largest_jump = std::max(f.largest_jump, std::fabs(points[k + 1].y - points[k].y));
    if (points.back().t == 1 && points.front().t == 0)
        f.largest_jump = std::max(f.largest_jump, std::fabs(points.front().y - points.back().y));
    return f;
}

long double own_value(std::span<const PeriodCorner> points, long double x) {
    long double value = 0;
    own_values(points, std::span(&x, 1), std::span(&value, 1));
    return value;
}

void own_values(std::span<const PeriodCorner> points, std::span<const long double> x,
                std::span<long double> values) {
    if (check_points(points).fault != PointFault::none || values.size() < x.size())
        throw RangeError();
    for (std::size_t i = 0; i < x.size(); ++i) values[i] = value_at(points, x[i]);
}

FunctionEntry own_function_entry(const OwnFunction& f) {
    FunctionEntry entry;
    own_coefficients(f.points, entry.a, entry.b);
    const FunctionBounds bounds = own_bounds(f.points);
    entry.fkt_name = "EIGENE FUNKTION " + shown_own_name(f.name);
    entry.k_text =
        negligible_fundamental(entry.a, entry.b, bounds.mean_square)
            ? "k entfällt, da Grundwelle fehlt"
            : "k = " + fixed(100 * distortion_factor(entry.a, entry.b, bounds.mean_square), 4, 1) +
                  " %";
    entry.eff_text = "FE eff = " + fixed(std::sqrt(bounds.mean_square), 6, 4);
    entry.ymin = std::min(-1.0L, bounds.inf);
    entry.ymax = std::max(1.0L, bounds.sup);
    return entry;
}

} // namespace model
