// SPDX-License-Identifier: GPL-3.0-or-later
// The curves of the even/odd view for the functions that are not made of straight pieces:
// chains of short lines through the function's values at every whole degree of phase.
#pragma once

#include "views/even_odd_curve.h"
#include "views/surface.h"

#include <array>

namespace views {

// `fwert`: F at every whole degree k from -360 to 360, so that F(t) and F(-t) can both be
// read for k from -180 to 360. An index outside is a range error.
class Fwert {
  public:
    static constexpr int lowest = -360, highest = 360;

    long double& operator[](int k) { return values_[index(k)]; }
    long double operator[](int k) const { return values_[index(k)]; }

  private:
    static std::size_t index(int k);

    std::array<long double, highest - lowest + 1> values_{};
};

// Whether catalogue entry e is drawn from sampled values.
bool has_sampled_curves(int e);

// The table of entry e: every place 0, then the entry's values (entries 5, 6 and 14 to
// 18; entry 21 computes its values while drawing and leaves the table at 0).
Fwert fill_fwert(int e);

// Draws curve c of entry e about the zero line y0 of its row, in the pen already set,
// from the table fill_fwert(e) made. A range error for an entry without sampled curves.
void draw_sampled_curve(int e, Curve c, const Fwert& fwert, int y0, Surface& surface);

} // namespace views
