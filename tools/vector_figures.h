// SPDX-License-Identifier: GPL-3.0-or-later
// The selected view as a vector figure: SVG and PDF painted from the same drawing
// operations as the PNG, lines as lines and texts as text, one page of the picture's size.
#pragma once

#include "model/signal_data.h"
#include "model/view_state.h"
#include "tools/export_options.h"

#include <string>

namespace tools {

// SVG of 751 × 714 user units (pixels), its size given for 96 dpi.
std::string svg_bytes(const ExportOptions& o, const model::ViewState& s,
                      const model::SignalData& d);

// PDF of one page of 751 × 714 points, one pixel to the point.
std::string pdf_bytes(const ExportOptions& o, const model::ViewState& s,
                      const model::SignalData& d);

} // namespace tools
