// SPDX-License-Identifier: GPL-3.0-or-later
// A view state named by settings instead of clicks, as the exporter's options, the browser
// page and the tests give it.
#pragma once

#include "model/view_state.h"

namespace model {

struct ViewSettings {
    int function = 1; // display number 1..22
    int n = 5;        // upper index
    int halvings = 0; // of the interval, from one period
    bool arg_t = true;
    bool single = true; // the single harmonics drawn
    int scheme = 2;     // colour scheme 1..3
    SpectrumForm form = SpectrumForm::cos_sin;
};

// The start-up state with the settings applied as the window's commands would apply them.
ViewState view_state_of(const ViewSettings& settings);

} // namespace model
