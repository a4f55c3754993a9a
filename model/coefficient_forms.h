// SPDX-License-Identifier: GPL-3.0-or-later
// Amplitude/phase and complex forms of the coefficients.
#pragma once

#include "model/signal_data.h"

namespace model {

// Derives A, phi, c_re, c_im, c_betrag, c_phi at index n (0..30) from a[n], b[n] (and a[0]).
void koeff_formen(int n, SignalData& d);

// phi of a harmonic a·cos(nx) + b·sin(nx) = A·sin(nx + phi), in degrees, as koeff_formen
// gives it.
long double sine_phase(long double a, long double b);

} // namespace model
