// SPDX-License-Identifier: GPL-3.0-or-later
// The grey outline the line spectrum and the convergence view share: the chart and table box, the
// column divider, the line above the header and the line under the column titles.
#pragma once

#include "views/surface.h"

namespace views {

void draw_chart_table_outline(Surface& g);

} // namespace views
