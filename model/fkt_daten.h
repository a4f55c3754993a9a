// SPDX-License-Identifier: GPL-3.0-or-later
// Preparation of the selected function: entry texts, coefficients and their forms, the
// samples of every harmonic up to the upper index, the partial sum and the vertical range.
#pragma once

#include "model/signal_data.h"
#include "model/view_state.h"

#include <cstdint>
#include <string>

namespace model {

// The term of harmonic m at one sample: a[m]·cos(m·x) + b[m]·sin(m·x).
inline long double berechne_term(long double am, long double bm, long double cos_mx,
                                 long double sin_mx) {
    return am * cos_mx + bm * sin_mx;
}

// nr is the display number 1..22. Writes s.dx and all of d but the harm rows above
// s.summind.
void fkt_daten(std::uint8_t nr, ViewState& s, SignalData& d);

// A function from outside the catalogue (the own function), set up like an entry.
struct FunctionEntry {
    std::string fkt_name, k_text;
    std::string eff_text;            // complete, with its prefix: "FE eff = 0.5774"
    long double ymin = -1, ymax = 1; // vertical-range preset for the whole period
    CoefficientArray a{}, b{};
};

// As above, with the texts, preset and coefficients of f in place of a catalogue entry's.
void fkt_daten(const FunctionEntry& f, ViewState& s, SignalData& d);

} // namespace model
