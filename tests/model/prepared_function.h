// SPDX-License-Identifier: GPL-3.0-or-later
// A function prepared for a test as the window prepares it: the view state made from the
// few settings a test changes (function number, n, halvings, argument, single harmonics,
// colour scheme) and the data fkt_daten leaves for it. Every layer's tests use it.
#pragma once

#include "model/fkt_daten.h"
#include "model/view_settings.h"

#include <cstdint>
#include <memory>

namespace prepared_function {

// The state and the data of function s.fktnr. The data is large: it lives on the heap.
struct Prepared {
    model::ViewState s;
    std::unique_ptr<model::SignalData> d = std::make_unique<model::SignalData>();

    explicit Prepared(const model::ViewState& state) : s(state) { prepare(); }
    // What a test sets; everything else is the start-up state.
    explicit Prepared(const model::ViewSettings& c = {}) : Prepared(model::view_state_of(c)) {}

    // Prepares again, after the test changed s.
    void prepare() { model::fkt_daten(static_cast<std::uint8_t>(s.fktnr), s, *d); }
};

} // namespace prepared_function
