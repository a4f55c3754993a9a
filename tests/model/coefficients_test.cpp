// SPDX-License-Identifier: GPL-3.0-or-later
// Closed-form coefficients: documented values, and an independent check by numerical
// integration of every definition, piece by piece between its jumps and kinks.
#include "model/catalogue.h"
#include "model/coefficients.h"
#include "model/constants.h"
#include "model/number_format.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace model;

namespace {

// Jumps and kinks of each entry within (0, 2π), as multiples of π, written from the
// definitions.
std::vector<long double> breakpoints(int e) {
    // Entries with no case here, 14 to 16, are integrated as one piece over the whole period.
    // Every other entry is cut at its points so that no Gauss node straddles a jump.
    switch (e) {
    case 1:
    case 2:
    case 22:
        return {1};
    case 3:
        return {0.5L, 1.5L};
    case 4:
        return {0.5L, 1, 1.5L};
    case 5:
        return {0.5L, 1.5L};
    case 6:
        return {0.5L, 1.5L};
    case 7:
        return {0.5L, 1.5L};
    case 8:
        return {1 / 3.0L, 2 / 3.0L, 4 / 3.0L, 5 / 3.0L};
    case 9:
        return {0.5L, 1.5L};
    case 10:
        return {0.25L, 1.75L};
    case 11:
        return {0.125L, 1.875L};
    case 12:
        return {0.0625L, 1.9375L};
    case 13:
        return {0.25L, 0.75L, 1.25L, 1.75L};
    case 17:
        return {1 / 3.0L, 1};
    case 18:
        return {1};
    case 19:
        return {0.25L, 1, 1.25L};
    case 20:
        return {0.25L};
    case 21:
        return {0.5L, 1, 1.5L};
    default:
        return {};
    }
}

// ∫ F(x)·w(x) dx over one period by 5-point Gauss–Legendre on 64 panels per piece.
template <class Weight> long double integrate(int e, Weight w) {
    // These are the standard 5-point Gauss–Legendre nodes on [−1, 1], and their weights sum to 2.
    // The rule is exact for polynomials up to degree 9 on each panel.
    static const long double nodes[] = {0, -0.538469310105683091036L, 0.538469310105683091036L,
                                        -0.906179845938663992798L, 0.906179845938663992798L};
    static const long double weights[] = {0.568888888888888888889L, 0.478628670499366468041L,
                                          0.478628670499366468041L, 0.236926885056189087514L,
                                          0.236926885056189087514L};
    // For entry 3 the edges become 0, π/2, 3π/2 and 2π, giving three pieces.
    std::vector<long double> edges{0};
    for (long double b : breakpoints(e)) edges.push_back(b * pi);
    edges.push_back(2 * pi);
    long double sum = 0;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const int panels = 64;
        const long double h = (edges[k + 1] - edges[k]) / panels;
        for (int p = 0; p < panels; ++p) {
            const long double mid = edges[k] + (p + 0.5L) * h;
            for (int j = 0; j < 5; ++j) {
                // This maps a node from [−1, 1] onto the panel [mid − h/2, mid + h/2]. The weight
                // is scaled by h/2 to match.
                const long double x = mid + nodes[j] * h / 2;
                sum += weights[j] * h / 2 * function_value(e, x) * w(x);
            }
        }
    }
    return sum;
}

} // namespace

TEST(Coefficients, MatchNumericalIntegrationOfEveryDefinition) {
    for (int e = 1; e <= model::function_count; ++e) {
        CoefficientArray a, b;
        fill_coefficients(e, a, b);
        // a[0] is the mean over the period, so the integral is divided by 2π. The a[n] and b[n]
        // below divide by π instead.
        EXPECT_TRUE(near(a[0], integrate(e, [](long double) { return 1.0L; }) / (2 * pi), 1e-6))
            << "entry " << e << " a[0]";
        EXPECT_EQ(b[0], 0) << "entry " << e;
        for (int n = 1; n <= 30; ++n) {
            const long double an =
                integrate(e, [n](long double x) { return std::cos(n * x); }) / pi;
            const long double bn =
                integrate(e, [n](long double x) { return std::sin(n * x); }) / pi;
            EXPECT_TRUE(near(a[n], an, 1e-6)) << "entry " << e << " a[" << n << "]";
            EXPECT_TRUE(near(b[n], bn, 1e-6)) << "entry " << e << " b[" << n << "]";
        }
        // The RMS is the square root of the mean of F², and it must match the catalogue's text
        // once formatted the same way.
        const long double rms =
            std::sqrt(integrate(e, [e](long double x) { return function_value(e, x); }) / (2 * pi));
        EXPECT_EQ(fixed(rms, 6, 4), rms_text(e)) << "entry " << e;
    }
}

TEST(Coefficients, DocumentedValuesAndExactZeros) {
    struct Value {
        int e;
        char array; // 'a' or 'b'
        int n;
        long double expected;
    };
    const long double p = pi;
    const Value values[] = {
        {2, 'b', 1, 4 / p},         {2, 'b', 3, 4 / (3 * p)},
        {5, 'a', 0, 1 / p},         {5, 'a', 1, 0.5L},
        {5, 'a', 2, 2 / (3 * p)},   {5, 'a', 4, -2 / (15 * p)},
        {9, 'a', 0, 0.5L},          {9, 'a', 1, 2 / p},
        {9, 'a', 3, -2 / (3 * p)},  {16, 'a', 0, (1 - std::exp(-2.0L)) / 2},
        {17, 'a', 0, 3 / (4 * p)},  {17, 'a', 1, -3 / (8 * p)},
        {17, 'a', 2, -3 / (4 * p)}, {21, 'a', 1, -1 / p},
        {21, 'b', 1, 0.5L},         {21, 'a', 3, 1 / p},
        {22, 'a', 0, -0.5L},        {1, 'b', 2, -1 / p},
    };
    for (const Value& v : values) {
        CoefficientArray a, b;
        fill_coefficients(v.e, a, b);
        // array picks which of the two filled arrays the documented value is checked against.
        const long double got = v.array == 'a' ? a[v.n] : b[v.n];
        EXPECT_TRUE(near(got, v.expected, 1e-18)) << v.e << v.array << v.n;
    }

    CoefficientArray a, b;
    fill_coefficients(2, a, b);
    // For entry 2, b[2] must come out exactly 0, and every a[n] as well, not merely near it.
    EXPECT_EQ(b[2], 0.0L); // not named: exactly 0
    for (long double an : a) EXPECT_EQ(an, 0.0L);
    fill_coefficients(5, a, b);
    EXPECT_EQ(a[3], 0.0L);
    fill_coefficients(9, a, b);
    // For entry 9, a[2] is pinned as computed: it is not exactly zero, but it is below 1e-17.
    EXPECT_NE(a[2], 0.0L); // 0 in theory, but computed: a rounding residue
    EXPECT_LT(std::fabs(a[2]), 1e-17L);
    fill_coefficients(16, a, b);
    // For entry 16 the first sine coefficient is π times the cosine one, with a[1] close to 0.080.
    EXPECT_TRUE(near(b[1], pi * a[1], 1e-18));
    EXPECT_TRUE(near(a[1], 0.080, 1e-3));
    fill_coefficients(21, a, b);
    // For entry 21 every even-index cosine coefficient from 0 to 30 is exactly zero.
    for (int n = 0; n <= 30; n += 2) EXPECT_EQ(a[n], 0.0L) << n;
    CoefficientArray a1, b1;
    fill_coefficients(1, a1, b1);
    fill_coefficients(22, a, b);
    // The sine coefficients of entry 22 are identical, element by element, to those of entry 1.
    EXPECT_EQ(b, b1);
}
