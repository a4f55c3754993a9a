// Draws the selected view for welloskop-export, into a display list or an image, with the
// same view code as the window.
#pragma once

#include "model/convergence.h"
#include "model/signal_data.h"
#include "model/view_state.h"
#include "tools/export_options.h"

#include <QImage>
#include <string>

namespace tools {

// The --ops text of the selected view.
std::string render_ops(const ExportOptions& o, const model::ViewState& s, model::SignalData& d);

// The canvas left of the control panel, as the window shows it.
QImage render_png_image(const ExportOptions& o, const model::ViewState& s, model::SignalData& d);

// The caption the function view writes into the window's title label.
std::string title_caption(const model::ViewState& s, const model::SignalData& d);

// The convergence figures of the prepared function.
model::ConvergenceFigures convergence_of(const model::ViewState& s, const model::SignalData& d);

// The WAVE item the window plays for display number fktnr.
std::string sound_item_bytes(int fktnr);

const char* option_name(Output kind);

} // namespace tools
