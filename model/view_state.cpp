// SPDX-License-Identifier: GPL-3.0-or-later
// The view state's change rules.
#include "model/view_state.h"

#include "model/run_time_errors.h"

namespace model {

using namespace colours;

// Scheme k sits at index k−1. Its nine colours go to slots 1..9 of ViewState::farbe.
const std::array<ColourScheme, 3> colour_schemes{{
    {true, white, black, {fuchsia, red, navy, navy, red, red, purple, purple, green}},
    {false, black, white, {fuchsia, yellow, aqua, lime, yellow, yellow, fuchsia, fuchsia, lime}},
    {true, white, black, {black, black, black, black, black, black, black, black, black}},
}};

ViewState initial_view_state() {
    ViewState s;
    // xmax_rad must follow xmax; every function below that changes xmax recomputes it.
    s.xmax_rad = two_pi * s.xmax;
    // The start-up applies scheme 1 or 2 by `weiss` but leaves `weiss` itself alone.
    const bool weiss = s.weiss;
    // apply_colour_scheme overwrites weiss with the scheme's own value, so the start-up's value is
    // saved before the call and restored after it.
    apply_colour_scheme(s, start_up_scheme(s));
    s.weiss = weiss;
    return s;
}

int start_up_scheme(const ViewState& s) {
    return s.weiss ? 1 : 2;
}

void fktnr_zur(ViewState& s) {
    s.fktnr -= 1;
    // The function number wraps around: going back from 1 gives function_count, and going forward
    // from function_count gives 1.
    if (s.fktnr == 0) s.fktnr = function_count;
}

void fktnr_vor(ViewState& s) {
    s.fktnr += 1;
    if (s.fktnr > function_count) s.fktnr = 1;
}

void summind_min(ViewState& s) {
    s.summind -= 1;
    // Unlike fktnr, the upper index does not wrap: it stops at 0 at the bottom and at max_summind
    // at the top.
    if (s.summind == -1) s.summind = 0;
}

void summind_plu(ViewState& s) {
    s.summind += 1;
    if (s.summind > max_summind) s.summind = max_summind;
}

void xmax_halb(ViewState& s) {
    s.xmax /= 2;
    // Halving 2^-20 would give 2^-21, which is clamped back to xmax_min, so repeated halvings stop
    // there.
    if (s.xmax < xmax_min) s.xmax = xmax_min;
    s.xmax_rad = two_pi * s.xmax;
}

void xmax_dopp(ViewState& s) {
    s.xmax *= 2;
    // The interval never exceeds one period.
    if (s.xmax > 1) s.xmax = 1;
    s.xmax_rad = two_pi * s.xmax;
}

void apply_colour_scheme(ViewState& s, int k) {
    if (k < 1 || k > 3) throw RangeError();
    const ColourScheme& c = colour_schemes[k - 1];
    s.weiss = c.weiss;
    s.vg_farbe = c.vg_farbe;
    s.window_colour = c.window_colour;
    // Scheme entry i−1 goes to slot i; slot 0 is left untouched.
    for (int i = 1; i <= 9; ++i) s.farbe[i] = c.farbe[i - 1];
}

} // namespace model
