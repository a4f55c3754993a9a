// SPDX-License-Identifier: GPL-3.0-or-later
// Numerical integration over one period 0..2π for the tests: Gauss–Legendre of order 8 on
// equal cells. Every jump and kink of the functions integrated must lie on a cell edge; 384
// cells put edges at every multiple of 2π/96 (T/96), where all catalogue jumps lie.
#pragma once

#include "model/constants.h"

#include <array>
#include <cmath>

namespace period_integral_detail {

struct GaussRule {
    std::array<long double, 8> nodes{}, weights{};
};

// Nodes are the roots of the Legendre polynomial P8, found by Newton's method.
inline const GaussRule& gauss8() {
    static const GaussRule rule = [] {
        GaussRule r;
        const int order = 8;
        for (int i = 0; i < order; ++i) {
            long double x = std::cos(model::pi * (i + 0.75L) / (order + 0.5L));
            long double derivative = 0;
            for (int step = 0; step < 100; ++step) {
                long double p0 = 1, p1 = x;
                for (int k = 2; k <= order; ++k) {
                    const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                derivative = order * (x * p1 - p0) / (x * x - 1);
                const long double dx = p1 / derivative;
                x -= dx;
                if (std::fabs(dx) < 1e-19L) break;
            }
            r.nodes[i] = x;
            r.weights[i] = 2 / ((1 - x * x) * derivative * derivative);
        }
        return r;
    }();
    return rule;
}

} // namespace period_integral_detail

// Calls visit(x, w) at every node x of the rule with its weight w: Σ w·f(x) ≈ ∫ f dx.
template <class Visit> void period_quadrature(Visit visit, int cells = 384) {
    const auto& rule = period_integral_detail::gauss8();
    const long double h = 2 * model::pi / cells;
    for (int c = 0; c < cells; ++c) {
        const long double mid = (c + 0.5L) * h;
        for (int j = 0; j < 8; ++j) visit(mid + rule.nodes[j] * h / 2, rule.weights[j] * h / 2);
    }
}

// ∫ f(x) dx over 0..2π.
template <class F> long double period_integral(F f, int cells = 384) {
    long double sum = 0;
    period_quadrature([&](long double x, long double w) { sum += w * f(x); }, cells);
    return sum;
}
