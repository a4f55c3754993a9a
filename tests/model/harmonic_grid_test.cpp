// SPDX-License-Identifier: GPL-3.0-or-later
// The harmonics' turns at the grid points, kept and reused from grid to grid.
#include "model/constants.h"
#include "model/harmonic_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace model;

namespace {

struct Cover {
    long double dx;
    int top;
};

// The grid of step dx by repeated addition, as the preparation makes it.
GridValues grid_of(long double dx) {
    GridValues x{};
    long double at = -dx;
    for (long double& v : x) v = at += dx;
    return x;
}

void cover(HarmonicGrid& g, const Cover& c) {
    g.cover(c.dx, grid_of(c.dx), c.top);
}

// Whatever the grids it covered before, a grid that keeps its columns gives the turns of its
// last step bit for bit as one made for that step alone, and within 1e-15 of cosl and sinl.
TEST(HarmonicGrid, ReusedAsIfMadeAfresh) {
    const long double whole = two_pi / 710, half = whole / 2;
    struct Row {
        const char* name;
        std::vector<Cover> covers;
    };
    const Row rows[] = {
        {"made once", {{whole, 30}}},
        {"raised", {{whole, 4}, {whole, 30}}},
        {"lowered, then raised", {{whole, 30}, {whole, 2}, {whole, 30}}},
        {"another step", {{whole, 30}, {half, 30}}},
        {"another step, then back", {{whole, 30}, {half, 7}, {whole, 30}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HarmonicGrid reused(true);
        for (const Cover& c : row.covers) cover(reused, c);
        const Cover last = row.covers.back();
        HarmonicGrid alone(true);
        cover(alone, last);
        const GridValues x = grid_of(last.dx);
        long double worst = 0;
        for (int i = 0; i < grid_size; ++i)
            for (int m = 0; m <= last.top; ++m) {
                const Turn t = reused.column(i)[static_cast<std::size_t>(m)];
                const Turn a = alone.column(i)[static_cast<std::size_t>(m)];
                ASSERT_EQ(t.cos_mx, a.cos_mx) << i << ' ' << m;
                ASSERT_EQ(t.sin_mx, a.sin_mx) << i << ' ' << m;
                worst = std::max({worst, std::fabs(t.cos_mx - std::cos(m * x[i])),
                                  std::fabs(t.sin_mx - std::sin(m * x[i]))});
            }
        EXPECT_LE(worst, 1e-15L);
    }
}

} // namespace
