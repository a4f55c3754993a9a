// SPDX-License-Identifier: GPL-3.0-or-later
// The even/odd decomposition view: F(t) with its mirror image F(-t), the even part g and
// the odd part u in three stacked plots, each with the symmetries of its function.
#pragma once

#include "model/view_state.h"
#include "views/even_odd_curve.h"
#include "views/surface.h"

#include <array>
#include <functional>
#include <string_view>

namespace views {

// Draws the view of the selected function. It reads only the function, argument mode and the
// colours of s; the picture is the same for every upper index, interval and
// single-harmonics setting. Leaves the surface with the font height it found, pen solid,
// width 2, pen and font colour black.
void zeichne_ger_unger(const model::ViewState& s, Surface& surface);

// The two lines of one symmetry box; an empty line is not written.
struct SymmetryBox {
    std::string_view line1, line2;
};

// Draws curve c about the zero line y0 of its row, in the pen already set.
using EvenOddCurveDrawer = std::function<void(Curve c, int y0, Surface& surface)>;

// The view of a function outside the catalogue: label is its name in the texts ("FE"),
// boxes the symmetry boxes of F, g and u, top the value at the upper grid line of each row
// (the catalogue's 1, or more for a function that reaches beyond); the value texts follow it.
void zeichne_ger_unger(std::string_view label, const std::array<SymmetryBox, 3>& boxes,
                       const EvenOddCurveDrawer& curve, long double top, const model::ViewState& s,
                       Surface& surface);

} // namespace views
