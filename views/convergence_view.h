// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence view: how fast the partial sum approaches its function for n = 0..30.
// Three charts over n (the relative RMS error on a logarithmic scale, the power share, the
// overshoot with the limit at a jump), a table of the figures around the current n, and the
// RMS value and distortion factor beside the catalogue's texts.
#pragma once

#include "model/convergence.h"
#include "model/signal_data.h"
#include "model/view_state.h"
#include "views/surface.h"

namespace views {

// Draws the whole view from the figures f of the prepared function, marking n = s.summind;
// the texts of the last preparation in d (k_text, eff_text) stand beside the computed
// values. Computes no figures and changes nothing but the surface's pen and font attributes.
void draw_convergence(const model::ConvergenceFigures& f, const model::ViewState& s,
                      const model::SignalData& d, Surface& surface);

// The figures of the catalogue entry that s selects, from the coefficients d holds.
model::ConvergenceFigures convergence_of(const model::ViewState& s, const model::SignalData& d);

} // namespace views
