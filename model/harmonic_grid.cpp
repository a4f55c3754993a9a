// SPDX-License-Identifier: GPL-3.0-or-later
// The harmonics' turns at the grid points: cosl/sinl at every 32nd point, a short Taylor step
// from there, and the angle-addition recurrence from harmonic to harmonic.
#include "model/harmonic_grid.h"

#include <cmath>

namespace model {

namespace {

constexpr int anchor_spacing = 32;

// Inverse factorial steps of the Taylor series of cos and sin, for Horner's scheme.
constexpr long double cos_steps[] = {1.0L / 2,  1.0L / 12,  1.0L / 30, 1.0L / 56,
                                     1.0L / 90, 1.0L / 132, 1.0L / 182};
constexpr long double sin_steps[] = {1.0L / 6,   1.0L / 20,  1.0L / 42, 1.0L / 72,
                                     1.0L / 110, 1.0L / 156, 1.0L / 210};

// cos and sin of every grid point: cosl/sinl at every 32nd point (the anchor), and the
// short step h from there by Taylor series (|h| < 32·dx <= 0.29, terms to h^15). h is
// exact, since an anchor is never below half of the points it serves.
void grid_trig(const GridValues& x, std::vector<Turn>& steps) {
    long double ca = 1, sa = 0, anchor = 0;
    for (int i = 0; i < grid_size; ++i) {
        Turn& step = steps[static_cast<std::size_t>(i)];
        if (i % anchor_spacing == 0) {
            anchor = x[i];
            ca = std::cos(anchor);
            sa = std::sin(anchor);
            step = {ca, sa};
            continue;
        }
        const long double h = x[i] - anchor, h2 = h * h;
        long double ch = 1, sh = 1;
        for (int k = 6; k >= 0; --k) {
            ch = 1 - h2 * cos_steps[k] * ch;
            sh = 1 - h2 * sin_steps[k] * sh;
        }
        sh *= h;
        step = {ca * ch - sa * sh, sa * ch + ca * sh};
    }
}

} // namespace

void HarmonicGrid::cover(long double dx, const GridValues& x, int top) {
    if (steps_.empty() || !(dx == dx_)) {
        dx_ = dx;
        steps_.resize(grid_size);
        grid_trig(x, steps_);
        made_ = 0;
        if (keep_columns_) {
            columns_.resize(grid_size);
            for (TurnColumn& column : columns_) column[0] = {1, 0};
        }
    }
    if (!keep_columns_ || top <= made_) return;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        for (int m = made_; m < top; ++m)
            columns_[i][static_cast<std::size_t>(m) + 1] =
                turned(columns_[i][static_cast<std::size_t>(m)], steps_[i]);
    made_ = top;
}

} // namespace model
