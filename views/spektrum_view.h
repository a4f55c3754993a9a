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

// The magnitude chart of the forms | A | , phi and | c | , PHI on a linear scale (the form as
// specified) or in dB: 0 dB at the largest line down to -80 dB, with the slopes of -20 and
// -40 dB per decade dashed through the strongest harmonic.
enum class AmplitudeScale { linear, decibel };

inline constexpr int decibel_floor = -80;  // the bottom of the dB chart
inline constexpr int decibel_step = 20;    // its marks
inline constexpr int decibel_top_row = 59; // rows of 0 dB and of the floor
inline constexpr int decibel_floor_row = 323;

// The view with the magnitude chart on scale a; the other forms are drawn as zeichne_spek
// draws them whatever a.
void zeichne_spek(const model::ViewState& s, const model::SignalData& d, Surface& surface,
                  AmplitudeScale a);

// Whether form f has a magnitude chart that can be drawn in dB.
bool has_decibel_form(model::SpectrumForm f);

} // namespace views
