// SPDX-License-Identifier: GPL-3.0-or-later
// Convergence figures against independent numbers: numerical integration of F² and of
// (F − S_n)² from the catalogue definitions, the partial sums' maxima on a dense grid, the
// square wave's first peak in closed form, and the catalogue's fixed k texts.
#include "model/catalogue.h"
#include "model/convergence.h"
#include "model/number_format.h"
#include "period_integral.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

using namespace model;

namespace {

// S_n(x) for every n at once, sums[n], with cos kx and sin kx by the Chebyshev recurrence.
std::array<long double, coefficient_count> partial_sums(const CoefficientArray& a,
                                                        const CoefficientArray& b, long double x) {
    std::array<long double, coefficient_count> sums{};
    const long double c1 = std::cos(x), s1 = std::sin(x);
    long double c_prev = 1, s_prev = 0, c = c1, s = s1;
    sums[0] = a[0];
    for (int k = 1; k < coefficient_count; ++k) {
        sums[k] = sums[k - 1] + a[k] * c + b[k] * s;
        const long double c_next = 2 * c1 * c - c_prev, s_next = 2 * c1 * s - s_prev;
        c_prev = c;
        s_prev = s;
        c = c_next;
        s = s_next;
    }
    return sums;
}

struct Integrals {
    long double mean_square = 0;                        // 1/(2π) ∫ F²
    std::array<long double, coefficient_count> error{}; // 1/(2π) ∫ (F − S_n)²
    long double a1 = 0, b1 = 0;                         // 1/π ∫ F cos x, 1/π ∫ F sin x
};

Integrals integrate_entry(int e) {
    CoefficientArray a, b;
    fill_coefficients(e, a, b);
    Integrals r;
    period_quadrature([&](long double x, long double w) {
        const long double f = function_value(e, x);
        const auto sums = partial_sums(a, b, x);
        r.mean_square += w * f * f;
        for (int n = 0; n < coefficient_count; ++n) r.error[n] += w * (f - sums[n]) * (f - sums[n]);
        r.a1 += w * f * std::cos(x);
        r.b1 += w * f * std::sin(x);
    });
    r.mean_square /= 2 * pi;
    for (long double& v : r.error) v /= 2 * pi;
    r.a1 /= pi;
    r.b1 /= pi;
    return r;
}

// max S_n on a grid of 24000 points: at most h²/8 · Σ k²A[k] ≈ 1E-5 below the true maximum.
std::array<long double, coefficient_count> dense_grid_maxima(int e) {
    CoefficientArray a, b;
    fill_coefficients(e, a, b);
    std::array<long double, coefficient_count> highest;
    highest.fill(-1e100L);
    const int points = 24000;
    for (int j = 0; j < points; ++j) {
        const auto sums = partial_sums(a, b, 2 * pi * j / points);
        for (int n = 0; n < coefficient_count; ++n) highest[n] = std::max(highest[n], sums[n]);
    }
    return highest;
}

} // namespace

TEST(Convergence, ParsevalMatchesIntegrationOfEveryEntry) {
    for (int e = 1; e <= function_count; ++e) {
        const ConvergenceFigures f = catalogue_convergence(e);
        const Integrals r = integrate_entry(e);
        EXPECT_TRUE(near(f.rms * f.rms, r.mean_square, 1e-16L)) << "entry " << e;
        for (int n = 0; n < coefficient_count; ++n) {
            const ConvergenceRow& row = f.rows[n];
            EXPECT_EQ(row.n, n);
            EXPECT_TRUE(near(row.rms_error * row.rms_error, r.error[n], 1e-16L))
                << "entry " << e << " n " << n;
            EXPECT_TRUE(near(row.power_share, 100 * (1 - r.error[n] / r.mean_square), 1e-13L))
                << "entry " << e << " n " << n;
            EXPECT_TRUE(near(row.rms_error_rel, 100 * std::sqrt(r.error[n] / r.mean_square), 1e-9L))
                << "entry " << e << " n " << n;
            if (n > 0) {
                EXPECT_GE(row.power, f.rows[n - 1].power) << "entry " << e << " n " << n;
            }
        }
    }
}

TEST(Convergence, OvershootMatchesADenseGridForEveryEntry) {
    for (int e = 1; e <= function_count; ++e) {
        const ConvergenceFigures f = catalogue_convergence(e);
        const FunctionBounds bounds = catalogue_bounds(e);
        const auto highest = dense_grid_maxima(e);
        for (int n = 0; n < coefficient_count; ++n) {
            const long double grid = 100 * (highest[n] - bounds.sup) / f.overshoot_reference;
            // The search may only find more than the grid, and by less than 0.01 points.
            EXPECT_GE(f.rows[n].overshoot, grid - 1e-12L) << "entry " << e << " n " << n;
            EXPECT_LE(f.rows[n].overshoot, grid + 0.01L) << "entry " << e << " n " << n;
        }
    }
}

TEST(Convergence, SquareWaveOvershootSettlesAtTheGibbsLimit) {
    const ConvergenceFigures f = catalogue_convergence(2);
    EXPECT_TRUE(f.has_jump);
    EXPECT_EQ(f.overshoot_reference, 2);
    EXPECT_TRUE(near(f.rows[0].overshoot, -50, 1e-15L)); // S_0 = 0 lies 1 below sup F
    EXPECT_TRUE(near(f.rows[1].overshoot, 100 * (4 / pi - 1) / 2, 1e-15L));
    // With the odd harmonics up to N·2 − 1 the highest peak is at x = π/(2N).
    for (int n = 3; n <= 29; n += 2) {
        const int terms = (n + 1) / 2;
        long double peak = 0;
        for (int k = 1; k <= n; k += 2) peak += 4 * std::sin(k * pi / (2 * terms)) / (k * pi);
        EXPECT_TRUE(near(f.rows[n].overshoot, 100 * (peak - 1) / 2, 1e-9L)) << n;
        EXPECT_EQ(f.rows[n + 1].overshoot, f.rows[n].overshoot) << n; // b[n+1] is 0
        EXPECT_LT(f.rows[n].overshoot, f.rows[n - 2].overshoot) << n;
    }
    // 100·(Si(π)/π − 1/2): the Wilbraham–Gibbs limit, approached from above.
    const long double gibbs = 8.948987223608362L;
    EXPECT_GT(f.rows[30].overshoot, gibbs);
    EXPECT_LT(f.rows[30].overshoot, gibbs + 0.02L);
}

TEST(Convergence, FunctionsWithoutJumpsMeasureAgainstTheirRange) {
    struct Case {
        int e;
        long double reference;
    };
    for (const Case& c : {Case{5, 1}, Case{6, 1}, Case{7, 2}, Case{8, 2}, Case{14, 2}}) {
        const ConvergenceFigures f = catalogue_convergence(c.e);
        EXPECT_FALSE(f.has_jump) << c.e;
        EXPECT_EQ(f.overshoot_reference, c.reference) << c.e;
    }
    // The pure sine is its own partial sum from n = 1 on: no error, no overshoot.
    const ConvergenceFigures sine = catalogue_convergence(14);
    for (int n = 1; n < coefficient_count; ++n) {
        EXPECT_TRUE(near(sine.rows[n].overshoot, 0, 1e-15L)) << n;
        EXPECT_EQ(sine.rows[n].rms_error, 0) << n;
        EXPECT_EQ(sine.rows[n].power_share, 100) << n;
    }
}

TEST(Convergence, ComputedDistortionFactorAgainstIntegralsAndCatalogueTexts) {
    // Entries whose fixed text differs from the computed k in the first decimal, with the
    // computed value as the catalogue's texts would write it.
    const std::map<int, std::string> differing{
        {8, " 4.6"}, {17, "62.4"}, {19, "72.5"}, {21, "54.5"}};
    for (int e = 1; e <= function_count; ++e) {
        const long double k = catalogue_convergence(e).k_computed;
        const Integrals r = integrate_entry(e);
        const long double fundamental = (r.a1 * r.a1 + r.b1 * r.b1) / 2;
        CoefficientArray a, b;
        fill_coefficients(e, a, b);
        const long double expected =
            std::sqrt(std::max(0.0L, 1 - fundamental / (r.mean_square - a[0] * a[0])));
        EXPECT_TRUE(near(k, expected, 1e-7L)) << "entry " << e;

        const std::string text(catalogue_entry(EntryNumber(e)).k_text);
        if (text == "k entfällt, da Grundwelle fehlt") {
            EXPECT_EQ(k, 1) << "entry " << e;
        } else if (text == "k = 0, da ohne Verzerrung") {
            EXPECT_EQ(k, 0) << "entry " << e;
        } else {
            const std::string computed = fixed(100 * k, 4, 1);
            const auto known = differing.find(e);
            if (known == differing.end()) {
                EXPECT_EQ("k = " + computed + " %", text) << "entry " << e;
            } else {
                EXPECT_EQ(computed, known->second) << "entry " << e;
                EXPECT_NE("k = " + computed + " %", text) << "entry " << e;
            }
        }
    }
}

TEST(Convergence, ZeroFunctionGivesFiniteFiguresAndNoDistortionFactor) {
    const CoefficientArray zero{};
    const ConvergenceFigures f = convergence_figures(zero, zero, FunctionBounds{});
    EXPECT_TRUE(std::isnan(f.k_computed));
    EXPECT_FALSE(f.has_jump);
    for (const ConvergenceRow& row : f.rows) {
        EXPECT_EQ(row.power_share, 100);
        EXPECT_EQ(row.rms_error, 0);
        EXPECT_EQ(row.rms_error_rel, 0);
        EXPECT_EQ(row.overshoot, 0);
    }
}
