// SPDX-License-Identifier: GPL-3.0-or-later
// The system view: the partial sum of a function sent through a linear system. One period
// of the input's and the output's partial sum on one scale; below it the amplitudes of input
// and output side by side for n = 0..30 with |H| as a curve over the same axis, and a table
// of the output's direct component, RMS value, ripple and distortion factor beside the
// input's, with gain and phase of the fundamental.
#pragma once

#include "model/signal_data.h"
#include "model/system_response.h"
#include "model/view_state.h"
#include "views/surface.h"

#include <optional>
#include <string_view>

namespace views {

// Draws the whole view from c, the comparison at n = s.summind of the prepared function,
// whose amplitudes d.A are the input's; function names it ("F9", "FE"). Computes no Fourier
// data and changes nothing but the surface's pen and font attributes.
void draw_system(const model::SystemComparison& c, const model::SignalData& d,
                 std::string_view function, const model::ViewState& s, Surface& surface);

// The same view with gain and phase at harmonic m (1..30) below the table's remarks, where
// m is given; a range error for another m.
void draw_system(const model::SystemComparison& c, const model::SignalData& d,
                 std::string_view function, const model::ViewState& s, Surface& surface,
                 std::optional<int> m);

// A gain in dB with two decimals, or as many more (up to six) as it takes to show that it
// is not 0: never "-0.00"; "0.00" only for 0 dB or less than 0.0000005 dB from it.
std::string decibel_text(long double gain);

} // namespace views
