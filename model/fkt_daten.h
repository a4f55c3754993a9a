// Preparation of the selected function: entry texts, coefficients and their forms, the
// samples of every harmonic up to the upper index, the partial sum and the vertical range.
#pragma once

#include "model/signal_data.h"
#include "model/view_state.h"

#include <cstdint>

namespace model {

// The term of harmonic m at one sample: a[m]·cos(m·x) + b[m]·sin(m·x).
inline long double berechne_term(long double am, long double bm, long double cos_mx,
                                 long double sin_mx) {
    return am * cos_mx + bm * sin_mx;
}

// nr is the display number 1..22. Writes s.dx and all of d but the harm rows above
// s.summind.
void fkt_daten(std::uint8_t nr, ViewState& s, SignalData& d);

} // namespace model
