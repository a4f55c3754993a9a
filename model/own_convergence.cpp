// SPDX-License-Identifier: GPL-3.0-or-later
// S_n − F on the higher side of a jump is searched on a grid of at most 2π/4096 steps, S_n
// raised one harmonic at a time by turning cos and sin of k·x on; the best grid point is then
// refined by golden-section search between its neighbours, where S_n − F is smooth but for
// the corners of F, whose peak the search still brackets.
#include "model/own_convergence.h"

#include "model/constants.h"
#include "model/run_time_errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace model {

namespace {

constexpr long double largest_step = two_pi / 4096;
constexpr int golden_steps = 80; // the bracket shrinks below 1E-16 of its width
constexpr long double same_jump = 1E-12L;

// S_n(x) − F(x).
long double excess(std::span<const PeriodCorner> points, const CoefficientArray& a,
                   const CoefficientArray& b, int n, long double x) {
    const long double c1 = std::cos(x), s1 = std::sin(x);
    long double c = c1, s = s1, sum = a[0];
    for (int k = 1; k <= n; ++k) {
        sum += a[k] * c + b[k] * s;
        const long double next_c = c * c1 - s * s1;
        s = s * c1 + c * s1;
        c = next_c;
    }
    return sum - own_value(points, x);
}

// The maximum of excess between lo and hi around a grid peak.
long double refined_peak(std::span<const PeriodCorner> points, const CoefficientArray& a,
                         const CoefficientArray& b, int n, long double lo, long double hi) {
    const long double ratio = (std::sqrt(5.0L) - 1) / 2;
    long double x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo);
    long double e1 = excess(points, a, b, n, x1), e2 = excess(points, a, b, n, x2);
    for (int step = 0; step < golden_steps; ++step) {
        if (e1 < e2) {
            lo = x1, x1 = x2, e1 = e2;
            x2 = lo + ratio * (hi - lo);
            e2 = excess(points, a, b, n, x2);
        } else {
            hi = x2, x2 = x1, e2 = e1;
            x1 = hi - ratio * (hi - lo);
            e1 = excess(points, a, b, n, x1);
        }
    }
    return std::max(e1, e2);
}

// The higher side of one jump: from the jump (not included) a width w on one side.
struct Side {
    long double from, direction, width; // angles
    long double jump;
};

// max (S_n − F) on a side for every n, in % of its jump.
std::array<long double, coefficient_count> side_overshoot(std::span<const PeriodCorner> points,
                                                          const CoefficientArray& a,
                                                          const CoefficientArray& b,
                                                          const Side& side) {
    const int count = std::max(8, static_cast<int>(std::ceil(side.width / largest_step)));
    const long double step = side.width / count;
    std::vector<long double> x(count), f(count), sum(count, a[0]), c(count), s(count), c1(count),
        s1(count);
    for (int i = 0; i < count; ++i) {
        x[i] = side.from + side.direction * step * (i + 1);
        c1[i] = c[i] = std::cos(x[i]);
        s1[i] = s[i] = std::sin(x[i]);
    }
    std::vector<long double> reduced(x);
    for (long double& v : reduced) v -= two_pi * std::floor(v / two_pi);
    own_values(points, reduced, f);

    std::array<long double, coefficient_count> out{};
    for (int n = 0; n < coefficient_count; ++n) {
        int best = 0;
        for (int i = 0; i < count; ++i) {
            if (n > 0) {
                sum[i] += a[n] * c[i] + b[n] * s[i];
                const long double next_c = c[i] * c1[i] - s[i] * s1[i];
                s[i] = s[i] * c1[i] + c[i] * s1[i];
                c[i] = next_c;
            }
            if (sum[i] - f[i] > sum[best] - f[best]) best = i;
        }
        // Between the grid's neighbours of the best point, the jump itself left out.
        const long double near =
            side.from + side.direction * step * std::max<long double>(best, 1E-3L);
        const long double far = side.from + side.direction * step * std::min(best + 2, count);
        const long double peak =
            std::max(sum[best] - f[best],
                     refined_peak(points, a, b, n, std::min(near, far), std::max(near, far)));
        out[n] = 100 * peak / side.jump;
    }
    return out;
}

} // namespace

std::vector<OwnJump> own_jumps(std::span<const PeriodCorner> points) {
    if (check_points(points).fault != PointFault::none) throw RangeError();
    std::vector<OwnJump> out;
    // t = 1 is t = 0 of the next period.
    if (points.back().t == 1 && points.front().t == 0 && points.back().y != points.front().y)
        out.push_back({0, points.back().y, points.front().y});
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        if (points[k + 1].t == points[k].t && points[k + 1].y != points[k].y)
            out.push_back({points[k].t == 1 ? 0 : points[k].t, points[k].y, points[k + 1].y});
    std::stable_sort(out.begin(), out.end(),
                     [](const OwnJump& x, const OwnJump& y) { return x.t < y.t; });
    return out;
}

ConvergenceFigures own_convergence_figures(std::span<const PeriodCorner> points,
                                           const CoefficientArray& a, const CoefficientArray& b) {
    const FunctionBounds bounds = own_bounds(points);
    ConvergenceFigures out = convergence_figures(a, b, bounds);
    std::vector<OwnJump> jumps = own_jumps(points);
    // A step too small to count is no neighbour that ends a jump's higher side either.
    std::erase_if(jumps, [&](const OwnJump& j) {
        return !is_jump(j.after - j.before, bounds.sup - bounds.inf);
    });
    if (!out.has_jump || jumps.empty()) return out;
    for (int n = 0; n < coefficient_count; ++n)
        out.rows[n].overshoot = -std::numeric_limits<long double>::infinity();
    const std::size_t count = jumps.size();
    for (std::size_t j = 0; j < count; ++j) {
        const OwnJump& jump = jumps[j];
        const long double size = std::fabs(jump.after - jump.before);
        if (size < out.overshoot_reference - same_jump) continue;
        // Rising: the higher side is after the jump, up to halfway to the next one.
        const bool rising = jump.after > jump.before;
        const OwnJump& neighbour = jumps[rising ? (j + 1) % count : (j + count - 1) % count];
        long double gap = rising ? neighbour.t - jump.t : jump.t - neighbour.t;
        if (gap <= 0) gap += 1;
        const Side side{two_pi * jump.t, rising ? 1.0L : -1.0L, two_pi * gap / 2, size};
        const auto side_figures = side_overshoot(points, a, b, side);
        for (int n = 0; n < coefficient_count; ++n)
            out.rows[n].overshoot = std::max(out.rows[n].overshoot, side_figures[n]);
    }
    return out;
}

} // namespace model
