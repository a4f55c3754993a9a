// SPDX-License-Identifier: GPL-3.0-or-later
// The selected view for welloskop-export, as a display list or a figure, drawn with the
// same view code as the window.
#pragma once

#include "model/signal_data.h"
#include "model/view_state.h"
#include "painter/figure.h"
#include "tools/export_options.h"

#include <string>

namespace tools {

// The views show the own function FE in place of function s.fktnr where o.own holds it.

// The --ops text of the selected view.
std::string render_ops(const ExportOptions& o, const model::ViewState& s,
                       const model::SignalData& d);

// The selected view as a figure, with the title line and the panels the options ask for.
painter::Figure figure_of(const ExportOptions& o, const model::ViewState& s,
                          const model::SignalData& d);

// The caption the function view writes into the window's title label; for FE where own is
// given.
std::string title_caption(const model::ViewState& s, const model::SignalData& d,
                          const model::OwnFunction* own = nullptr);

// The WAVE item the window plays for display number fktnr.
std::string sound_item_bytes(int fktnr);

// The sound the window plays for the own function f.
std::string own_sound_bytes(const model::OwnFunction& f);

} // namespace tools
