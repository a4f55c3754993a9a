// SPDX-License-Identifier: GPL-3.0-or-later
// The curves of the even/odd view for the functions made of straight pieces: fixed vertex
// lists per entry, drawn as one chain of lines each.
#pragma once

#include "views/even_odd_curve.h"
#include "views/surface.h"

namespace views {

// Draws curve c of entry e about the zero line y0 of its row, in the pen already set.
// A range error for an entry that is not straight-line.
void draw_line_curve(int e, Curve c, int y0, Surface& surface);

} // namespace views
