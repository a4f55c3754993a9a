// SPDX-License-Identifier: GPL-3.0-or-later
// The line-spectrum view: the Fourier coefficients of the prepared function as two bar
// charts over a common index axis, a table of their values and a header line naming the form.
#pragma once

#include "model/signal_data.h"
#include "model/view_state.h"
#include "views/surface.h"

namespace views {

// Draws the whole view from the coefficients that the last preparation left in d, in the
// form s selects: the real series for n = 0..30 or the complex series for n = -30..30, each as its
// two parts or as magnitude and phase. Changes nothing but the surface's pen and font
// colour, width and style.
void zeichne_spek(const model::ViewState& s, const model::SignalData& d, Surface& surface);

} // namespace views
