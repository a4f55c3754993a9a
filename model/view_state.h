// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows: selected function, upper index, interval, argument,
// single harmonics, spectrum form and colours, with the rules by which commands change it.
// It lives beside the model because the model and the views both read it.
#pragma once

#include "model/colour.h"
#include "model/constants.h"
#include "model/language.h"

#include <array>

namespace model {

// The line spectrum's form, in the order of the buttons Bre_cos, Bre_phi, Bko_re, Bko_phi:
// the real series as cosine and sine terms or as amplitude and phase, the complex series as
// real and imaginary parts or as magnitude and phase (spek_reell and spek_kart of the
// documents, as one value).
enum class SpectrumForm { cos_sin, amp_phase, re_im, mag_phase };

struct ViewState {
    int fktnr = 1;   // display number 1..22
    int summind = 5; // upper index 0..30
    long double xmax = 1.0L;
    long double xmax_rad = two_pi;
    long double dx = 0; // written by fkt_daten
    bool arg_t = true;
    bool einzel = true;
    bool weiss = false;
    SpectrumForm spectrum_form = SpectrumForm::cos_sin;
    Colour window_colour = colours::black;
    Colour vg_farbe = colours::white;
    std::array<Colour, 10> farbe{}; // slots 1..9; slot 0 is unused
    // The language of the pictures' texts.
    Language language = Language::german;
    friend bool operator==(const ViewState&, const ViewState&) = default;
};

// Deepest interval: one period / 2^20. Below it the value scale of an odd function's
// nearly flat partial sum would leave the 32-bit pixel range; at 2^-20 every label,
// coordinate and integer of every view stays well inside its range.
inline constexpr int max_halvings = 20;
inline constexpr long double xmax_min = 1.0L / (1L << max_halvings);

struct ColourScheme {
    bool weiss;
    Colour window_colour;
    Colour vg_farbe;
    std::array<Colour, 9> farbe; // farbe[1..9]
};

// Schemes 1..3 at index 0..2.
extern const std::array<ColourScheme, 3> colour_schemes;

// The state at program load, with the start-up's colour scheme and xmax_rad applied.
ViewState initial_view_state();

// The scheme the start-up applies: 1 when `weiss`, otherwise 2.
int start_up_scheme(const ViewState& s);

void fktnr_zur(ViewState& s);
void fktnr_vor(ViewState& s);
void summind_min(ViewState& s);
void summind_plu(ViewState& s);
void xmax_halb(ViewState& s);
void xmax_dopp(ViewState& s);
// k = 1..3; anything else is a range error.
void apply_colour_scheme(ViewState& s, int k);

} // namespace model
