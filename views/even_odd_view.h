// SPDX-License-Identifier: GPL-3.0-or-later
// The even/odd decomposition view: F(t) with its mirror image F(-t), the even part g and
// the odd part u in three stacked plots, each with the symmetries of its function.
#pragma once

#include "model/view_state.h"
#include "views/surface.h"

namespace views {

// Draws the view of the selected function. It reads only the function, argument mode and the
// colours of s; the picture is the same for every upper index, interval and
// single-harmonics setting. Leaves the surface with the font height it found, pen solid,
// width 2, pen and font colour black. Reached through views::draw.
void zeichne_ger_unger(const model::ViewState& s, Surface& surface);

} // namespace views
