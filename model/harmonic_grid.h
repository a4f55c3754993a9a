// SPDX-License-Identifier: GPL-3.0-or-later
// cos(m·x_i) and sin(m·x_i) of every harmonic at every grid point, kept from one preparation
// to the next while the grid stays where long double is slow.
#pragma once

#include "model/constants.h"
#include "model/long_double_format.h"

#include <array>
#include <vector>

namespace model {

using GridValues = std::array<long double, grid_size>;

// cos(m·x) and sin(m·x) of one harmonic m at one grid point x.
struct Turn {
    long double cos_mx, sin_mx;
};
using TurnColumn = std::array<Turn, coefficient_count>; // harmonics 0..30 at one grid point

// The next harmonic's turn from this one's by the step (cos x, sin x): angle addition.
inline Turn turned(const Turn& t, const Turn& step) {
    return {t.cos_mx * step.cos_mx - t.sin_mx * step.sin_mx,
            t.sin_mx * step.cos_mx + t.cos_mx * step.sin_mx};
}

// The steps (cos x_i, sin x_i) of the grid points, from which each harmonic's turn is turned
// on from the one before, within a few units in the last place of cosl and sinl at every
// point; only the grid step decides them. Where long double is IEEE quad in software (the
// browser), turning them on was most of a preparation's time: there the grid keeps the
// columns of turns, and a preparation on the same grid reuses them. Elsewhere the preparation
// turns them on as it goes, which is cheaper than keeping 700 kB; both give the same bits.
class HarmonicGrid {
  public:
    HarmonicGrid() = default;
    explicit HarmonicGrid(bool keep_columns) : keep_columns_(keep_columns) {}

    // Readies the steps of the grid x of step dx and, where columns are kept, column(i)[0..top].
    void cover(long double dx, const GridValues& x, int top);
    bool keeps_columns() const { return keep_columns_; }
    const Turn& step(int i) const { return steps_[static_cast<std::size_t>(i)]; }
    const TurnColumn& column(int i) const { return columns_[static_cast<std::size_t>(i)]; }

  private:
    bool keep_columns_ = slow_long_double;
    long double dx_ = 0;
    int made_ = 0;                    // the kept columns' highest harmonic
    std::vector<Turn> steps_;         // empty: no grid yet
    std::vector<TurnColumn> columns_; // columns_[i][m], where kept
};

} // namespace model
