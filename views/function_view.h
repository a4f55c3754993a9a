// SPDX-License-Identifier: GPL-3.0-or-later
// The function view: framed plot of F, its single harmonics and the partial sum.
#pragma once

#include "model/catalogue.h"
#include "model/signal_data.h"
#include "model/view_state.h"
#include "views/surface.h"

#include <span>
#include <string>
#include <string_view>

namespace views {

// Draws the view of the selected function from the prepared data. Returns the caption of
// the title label.
std::string zeichne_fkt(const model::ViewState& s, const model::SignalData& d, Surface& surface);

// The title label's caption for the selected function with the prepared texts.
std::string fkt_text_caption(const model::ViewState& s, const model::SignalData& d);

// The view of a function outside the catalogue: label is its name in the texts ("FE"), curve
// its ideal curve over one period, drawn as the straight-line entries' curves.
std::string zeichne_fkt(std::string_view label, std::span<const model::RadianCorner> curve,
                        const model::ViewState& s, const model::SignalData& d, Surface& surface);

// The title label's caption for the function named label ("F9", "FE").
std::string fkt_text_caption(std::string_view label, const model::ViewState& s,
                             const model::SignalData& d);

} // namespace views
