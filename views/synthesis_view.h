// SPDX-License-Identifier: GPL-3.0-or-later
// The view "Welle aufbauen": the sum of the harmonics over one period on the function view's
// scale and pixel rules, the target in its own colour with the RMS difference, and below them
// the bars of the amplitudes A_n and phases φ_n (n = 0 … 30), the chosen harmonic framed.
#pragma once

#include "model/view_state.h"
#include "model/wave_builder.h"
#include "views/surface.h"

#include <optional>

namespace views {

void draw_synthesis(const model::WaveBuilder& w, const model::ViewState& s, Surface& surface);

// Where the bars are, for the mouse and the finger: the harmonic whose bars stand at column
// x; the amplitude or phase a bar's top dragged to row y sets (none outside its rows).
std::optional<int> harmonic_at(int x);
std::optional<long double> amplitude_at(int y);
std::optional<long double> phase_at(int y);

} // namespace views
