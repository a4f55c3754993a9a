// SPDX-License-Identifier: GPL-3.0-or-later
// The curves of the even/odd view for the catalogue's sampled entries: chains of short lines
// through the function's values at every whole degree of phase.
#pragma once

#include "views/even_odd_curve.h"
#include "views/surface.h"

#include <array>

namespace views {

// The table `fwert`: F at every whole degree k from -360 to 360, so that F(t) and F(-t)
// can both be read for k from -180 to 360. An index outside is a range error.
class DegreeTable {
  public:
    static constexpr int lowest = -360, highest = 360;

    long double& operator[](int k) { return values_[index(k)]; }
    long double operator[](int k) const { return values_[index(k)]; }

  private:
    static std::size_t index(int k);

    std::array<long double, highest - lowest + 1> values_{};
};

// The table of sampled entry e: the catalogue's F(x) at k = 0..360, and at k = -360..-1 the
// value a period later. (Entry 21 computes its values while drawing and reads no table.)
DegreeTable fill_fwert(int e);

// Draws curve c of entry e about the zero line y0 of its row, in the pen already set,
// from the table fill_fwert(e) made. A range error for an entry that is not sampled.
void draw_degree_curve(int e, Curve c, const DegreeTable& fwert, int y0, Surface& surface);

} // namespace views
