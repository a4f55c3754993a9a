// SPDX-License-Identifier: GPL-3.0-or-later
// The Bode view: |H| in dB over a logarithmic frequency axis from 0.1 to 100 f1, decades
// marked, with the asymptotes dashed and the characteristic frequency marked; arg H in
// degrees below it on the same axis; the input's harmonics 1..n as points on both curves.
// The axis reads in multiples of f1 and in Hz (f1 = 300 Hz, the sound's fundamental).
#pragma once

#include "model/signal_data.h"
#include "model/transfer_function.h"
#include "model/view_state.h"
#include "views/surface.h"

#include <string_view>

namespace views {

// Draws the whole view of system for the prepared function d at n = s.summind; function
// names it ("F9", "FE"). Changes nothing but the surface's pen and font attributes.
void draw_bode(const model::LinearSystem& system, const model::SignalData& d,
               std::string_view function, const model::ViewState& s, Surface& surface);

} // namespace views
