// SPDX-License-Identifier: GPL-3.0-or-later
// The settings applied to the start-up state with the state's own commands.
#include "model/view_settings.h"

namespace model {

ViewState view_state_of(const ViewSettings& settings) {
    ViewState s = initial_view_state();
    s.fktnr = settings.function;
    s.summind = settings.n;
    for (int k = 0; k < settings.halvings; ++k) xmax_halb(s);
    s.arg_t = settings.arg_t;
    s.einzel = settings.single;
    apply_colour_scheme(s, settings.scheme);
    s.spectrum_form = settings.form;
    return s;
}

} // namespace model
