// SPDX-License-Identifier: GPL-3.0-or-later
// The grey frame the line spectrum and the convergence view share: the frame rectangle, the
// column divider, the line above the header and the line under the column titles.
#pragma once

#include "views/surface.h"

namespace views {

void draw_spectrum_frame(Surface& g);

} // namespace views
