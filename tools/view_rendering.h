// SPDX-License-Identifier: GPL-3.0-or-later
// A prepared program's view for welloskop-export, as a display list or a figure, and its
// sound, drawn and made with the same code as the window's.
#pragma once

#include "core/program.h"
#include "painter/figure.h"

#include <string>

namespace tools {

// The --ops text of the view on show.
std::string render_ops(const core::Program& p);

// The view on show as a figure, with the title line; the panels where asked for.
painter::Figure figure_of(const core::Program& p, bool panels);

// The WAVE bytes of the sound r asks for, as the window plays it.
std::string sound_bytes(const core::SoundRequest& r);

} // namespace tools
