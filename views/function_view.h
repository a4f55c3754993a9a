// The function view: framed plot of F, its single harmonics and the partial sum.
#pragma once

#include "model/signal_data.h"
#include "model/view_state.h"
#include "views/surface.h"

#include <cstdint>
#include <string>

namespace views {

// Draws the view of display number nr from the prepared data. May reset d.ymin and
// d.ymax (degenerate range) and writes d.x_arg while sampling F. Returns the caption of the
// title label.
std::string zeichne_fkt(std::uint8_t nr, const model::ViewState& s, model::SignalData& d,
                        Surface& surface);

// The title label's caption for display number nr with the prepared texts.
std::string fkt_text_caption(std::uint8_t nr, bool arg_t, const model::SignalData& d);

} // namespace views
