// SPDX-License-Identifier: GPL-3.0-or-later
// The maximum of S_n is searched in two steps. A grid of 1024 points over the period takes
// S_n from S_{n−1} by one harmonic per point, with cos and sin of k·x_j read from one table
// (k·j mod 1024), so all 31 grids cost one pass each. The grid misses the true maximum by at
// most h²/8 · max|S_n''| ≤ h²/8 · Σ k²·A[k]; every grid peak within that margin of the
// highest is then refined by Newton's method on S_n' between its two neighbours.
#include "model/convergence.h"

#include "model/run_time_errors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace model {

namespace {

constexpr int grid = 1024; // a power of 2: phases wrap by a mask
constexpr long double grid_step = 2 * pi / grid;
constexpr int newton_steps = 40; // bisection alone would shrink the bracket below 1E-12 rad
constexpr long double newton_tolerance = 1E-12L;
// Below this share of the range a jump is rounding, and in % of it the overshoot absurd.
constexpr long double least_jump_share = 1E-9L;

struct GridTrig {
    std::array<long double, grid> cos{}, sin{};
};

const GridTrig& grid_trig() {
    static const GridTrig table = [] {
        GridTrig t;
        for (int j = 0; j < grid; ++j) {
            t.cos[j] = std::cos(j * grid_step);
            t.sin[j] = std::sin(j * grid_step);
        }
        return t;
    }();
    return table;
}

// S_n(x) and its first two derivatives, the harmonics turned on from (cos x, sin x).
struct PartialSumAt {
    long double value, slope, curvature;
};

PartialSumAt partial_sum_at(const CoefficientArray& a, const CoefficientArray& b, int n,
                            long double x) {
    const long double c1 = std::cos(x), s1 = std::sin(x);
    long double c = c1, s = s1;
    PartialSumAt r{a[0], 0, 0};
    for (int k = 1; k <= n; ++k) {
        const long double even = a[k] * c + b[k] * s, odd = b[k] * c - a[k] * s;
        r.value += even;
        r.slope += k * odd;
        r.curvature -= static_cast<long double>(k) * k * even;
        const long double next_c = c * c1 - s * s1;
        s = s * c1 + c * s1;
        c = next_c;
    }
    return r;
}

// The peak of S_n near the grid peak x, between its neighbours x − h and x + h: Newton's
// method on S_n', kept inside the shrinking bracket by bisection where S_n is not concave.
long double peak_near(const CoefficientArray& a, const CoefficientArray& b, int n, long double x,
                      long double h) {
    long double lo = x - h, hi = x + h;
    PartialSumAt at = partial_sum_at(a, b, n, x);
    for (int step = 0; step < newton_steps && at.slope != 0; ++step) {
        (at.slope > 0 ? lo : hi) = x;
        long double next = (lo + hi) / 2;
        if (at.curvature < 0) {
            const long double newton = x - at.slope / at.curvature;
            if (newton > lo && newton < hi) next = newton;
        }
        const bool settled = std::fabs(next - x) < newton_tolerance;
        x = next;
        at = partial_sum_at(a, b, n, x);
        if (settled) break;
    }
    return at.value;
}

// The maximum of S_n from its values on an even grid of the period, whose highest is highest:
// every grid peak within h²/8 · curvature of it refined.
long double refined_maximum(const CoefficientArray& a, const CoefficientArray& b, int n,
                            std::span<const long double> values, long double highest,
                            long double curvature) {
    const int size = static_cast<int>(values.size());
    const long double step = 2 * pi / size;
    const long double floor = highest - curvature * step * step / 8;
    long double best = highest;
    for (int j = 0; j < size; ++j) {
        const long double v = values[j];
        // Strict on one side, so that a flat stretch gives no peaks at all.
        if (v >= floor && v > values[(j + size - 1) % size] && v >= values[(j + 1) % size])
            best = std::max(best, peak_near(a, b, n, j * step, step));
    }
    return best;
}

// S_n on the grid, raised one harmonic at a time.
class MaximumSearch {
  public:
    MaximumSearch(const CoefficientArray& a, const CoefficientArray& b)
        : a_(a), b_(b), values_(grid, a[0]) {}

    // Adds harmonic n (the next one) to the grid and returns max S_n.
    long double add_harmonic(int n) {
        const GridTrig& t = grid_trig();
        const long double an = a_[n], bn = b_[n];
        long double highest = -std::numeric_limits<long double>::infinity();
        for (unsigned j = 0, phase = 0; j < grid; ++j, phase = (phase + n) & (grid - 1)) {
            values_[j] += an * t.cos[phase] + bn * t.sin[phase];
            highest = std::max(highest, values_[j]);
        }
        curvature_ += static_cast<long double>(n) * n * std::hypot(an, bn);
        return maximum(n, highest);
    }

    long double constant() const { return a_[0]; }

  private:
    long double maximum(int n, long double highest) const {
        return refined_maximum(a_, b_, n, values_, highest, curvature_);
    }

    const CoefficientArray& a_;
    const CoefficientArray& b_;
    std::vector<long double> values_;
    long double curvature_ = 0; // Σ k²·A[k], a bound of |S_n''|
};

long double percent(long double part, long double whole) {
    return whole > 0 ? 100 * part / whole : 0;
}

} // namespace

bool is_jump(long double jump, long double range) {
    return std::fabs(jump) > least_jump_share * range;
}

long double partial_sum_maximum(const CoefficientArray& a, const CoefficientArray& b, int n,
                                std::span<const long double> values) {
    if (n < 0 || n > max_summind || values.size() < 3) throw RangeError();
    long double curvature = 0;
    for (int k = 1; k <= n; ++k)
        curvature += static_cast<long double>(k) * k * std::hypot(a[k], b[k]);
    return refined_maximum(a, b, n, values, *std::max_element(values.begin(), values.end()),
                           curvature);
}

long double distortion_factor(const CoefficientArray& a, const CoefficientArray& b,
                              long double mean_square) {
    const long double alternating = mean_square - a[0] * a[0];
    if (!(alternating > 0)) return std::numeric_limits<long double>::quiet_NaN();
    const long double fundamental = (a[1] * a[1] + b[1] * b[1]) / 2;
    return std::sqrt(std::max(0.0L, 1 - fundamental / alternating));
}

ConvergenceFigures convergence_figures(const CoefficientArray& a, const CoefficientArray& b,
                                       const FunctionBounds& f) {
    ConvergenceFigures out;
    out.rms = std::sqrt(f.mean_square);
    out.has_jump = is_jump(f.largest_jump, f.sup - f.inf);
    out.overshoot_reference = out.has_jump ? f.largest_jump : f.sup - f.inf;
    out.k_computed = distortion_factor(a, b, f.mean_square);

    MaximumSearch search(a, b);
    long double power = a[0] * a[0];
    for (int n = 0; n < coefficient_count; ++n) {
        if (n > 0) power += (a[n] * a[n] + b[n] * b[n]) / 2;
        const long double highest = n == 0 ? search.constant() : search.add_harmonic(n);
        ConvergenceRow& row = out.rows[n];
        row.n = n;
        row.power = power;
        row.power_share = f.mean_square > 0 ? percent(power, f.mean_square) : 100;
        row.rms_error = std::sqrt(std::max(0.0L, f.mean_square - power));
        row.rms_error_rel = percent(row.rms_error, out.rms);
        row.overshoot = percent(highest - f.sup, out.overshoot_reference);
    }
    return out;
}

ConvergenceFigures catalogue_convergence(int e) {
    CoefficientArray a, b;
    fill_coefficients(e, a, b);
    return convergence_figures(a, b, catalogue_bounds(e));
}

} // namespace model
