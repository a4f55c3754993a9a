// SPDX-License-Identifier: GPL-3.0-or-later
// Amplitude/phase and complex forms, including the 1E-10 divisor and the +180 convention.
#include "model/coefficient_forms.h"
#include "model/constants.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace model;

TEST(CoefficientForms, EdgeCases) {
    struct Case {
        long double a0, a, b; // a0 is a[0]; a, b are the pair at n (n = 1 unless a0 used)
        int n;
        long double A, phi, c_re, c_im, c_betrag, c_phi;
    };
    const long double p = pi;
    const long double eps = 1e-15L;
    const Case cases[] = {
        {0, 0, 0.7L, 1, 0.7L, 0, 0, -0.35L, 0.35L, -90},          // a = 0, b > 0
        {0, 0, -1 / p, 2, 1 / p, 180, 0, 0.5L / p, 0.5L / p, 90}, // b < 0: +180, not -180
        {0, 0.3L, 0, 1, 0.3L, 90, 0.15L, 0, 0.15L, 0},            // a > 0, b = 0
        {0, -0.3L, 0, 1, 0.3L, -90, -0.15L, 0, 0.15L, 180},       // a < 0, b = 0
        {0, 0, 0, 1, 0, 0, 0, 0, 0, 0},                           // a = b = 0
        {0, 0, 1, 1, 1, 0, 0, -0.5L, 0.5L, -90},                  // pure sine
        {0, 1, 0, 1, 1, 90, 0.5L, 0, 0.5L, 0},                    // pure cosine
        {0, -2 / (3 * p), 2 / (3 * p), 3, 2 * std::sqrt(2.0L) / (3 * p), -45, -1 / (3 * p),
         -1 / (3 * p), std::sqrt(2.0L) / (3 * p), -135},      // entry 4, n = 3
        {1 / p, 1 / p, 0, 0, 1 / p, 90, 1 / p, 0, 1 / p, 0},  // n = 0, a[0] = 1/π
        {-0.5L, -0.5L, 0, 0, 0.5L, -90, -0.5L, 0, 0.5L, 180}, // n = 0, a[0] = −1/2
    };
    for (const Case& c : cases) {
        auto d = std::make_unique<SignalData>();
        d->a[0] = c.a0;
        d->a[c.n] = c.a;
        d->b[c.n] = c.b;
        koeff_formen(c.n, *d);
        EXPECT_TRUE(near(d->A[c.n], c.A, eps)) << c.a << ' ' << c.b;
        EXPECT_TRUE(near(d->phi[c.n], c.phi, 1e-7)) << c.a << ' ' << c.b;
        EXPECT_TRUE(near(d->c_re[c.n], c.c_re, eps)) << c.a << ' ' << c.b;
        EXPECT_TRUE(near(d->c_im[c.n], c.c_im, eps)) << c.a << ' ' << c.b;
        EXPECT_TRUE(near(d->c_betrag[c.n], c.c_betrag, eps)) << c.a << ' ' << c.b;
        EXPECT_TRUE(near(d->c_phi[c.n], c.c_phi, 1e-7)) << c.a << ' ' << c.b;
        EXPECT_GT(d->phi[c.n], -180) << "phase range";
        EXPECT_LE(d->phi[c.n], 180) << "phase range";
    }
}
