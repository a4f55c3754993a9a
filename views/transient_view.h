// SPDX-License-Identifier: GPL-3.0-or-later
// The switch-on view: the output of a system from rest over the first K periods, thick,
// with the steady state thin beside it, the decay time of the free response marked; the
// input is the partial sum up to n switched on at t = 0.
#pragma once

#include "model/switch_on.h"
#include "model/transfer_function.h"
#include "model/view_state.h"
#include "views/surface.h"

#include <string_view>

namespace views {

// Draws the whole view from the samples of the switch-on of the partial sum up to
// s.summind of the function named function ("F9", "FE") into system. Changes nothing but
// the surface's pen and font attributes.
void draw_transient(const model::SwitchOnSamples& samples, const model::LinearSystem& system,
                    std::string_view function, const model::ViewState& s, Surface& surface);

} // namespace views
