// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the selected view for welloskop-export, into a display list or an image, with the
// same view code as the window.
#pragma once

#include "model/signal_data.h"
#include "model/view_state.h"
#include "tools/export_options.h"

#include <QImage>
#include <string>

namespace tools {

// The views show the own function FE in place of function s.fktnr where o.own holds it.

// The --ops text of the selected view.
std::string render_ops(const ExportOptions& o, const model::ViewState& s,
                       const model::SignalData& d);

// Paints the selected view on device in client-area coordinates, clipped to the canvas;
// the title and info panels in the window colour or, with --panels yes, as the window
// shows them.
void paint_figure(QPaintDevice& device, const ExportOptions& o, const model::ViewState& s,
                  const model::SignalData& d);

// The canvas left of the control panel, as the window shows it, at --scale pixels per pixel.
QImage render_png_image(const ExportOptions& o, const model::ViewState& s,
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
