// SPDX-License-Identifier: GPL-3.0-or-later
// A function prepared for a test as the window prepares it: the view state made from the
// few settings a test changes (function number, n, halvings, argument, single harmonics,
// colour scheme) and the data fkt_daten leaves for it. Every layer's tests use it.
#pragma once

#include "model/fkt_daten.h"
#include "model/view_state.h"

#include <cstdint>
#include <memory>

namespace prepared_function {

// What a test sets; everything else is the start-up state.
struct Setting {
    int nr = 1; // display number 1..22
    int n = model::initial_view_state().summind;
    int halvings = 0; // times the interval is halved
    bool arg_t = true;
    bool einzel = true;
    int scheme = 0; // colour scheme 1..3; 0 keeps the start-up's
};

inline model::ViewState state_of(const Setting& c) {
    model::ViewState s = model::initial_view_state();
    s.fktnr = c.nr;
    s.summind = c.n;
    for (int k = 0; k < c.halvings; ++k) model::xmax_halb(s);
    s.arg_t = c.arg_t;
    s.einzel = c.einzel;
    if (c.scheme != 0) model::apply_colour_scheme(s, c.scheme);
    return s;
}

// The state and the data of function s.fktnr. The data is large: it lives on the heap.
struct Prepared {
    model::ViewState s;
    std::unique_ptr<model::SignalData> d = std::make_unique<model::SignalData>();

    explicit Prepared(const model::ViewState& state) : s(state) { prepare(); }
    explicit Prepared(const Setting& c = {}) : Prepared(state_of(c)) {}

    // Prepares again, after the test changed s.
    void prepare() { model::fkt_daten(static_cast<std::uint8_t>(s.fktnr), s, *d); }
};

} // namespace prepared_function
