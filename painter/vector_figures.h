// SPDX-License-Identifier: GPL-3.0-or-later
// A figure as a vector file: SVG and PDF painted from the same drawing operations as the
// PNG, lines as lines and texts as text, one page of the picture's size.
#pragma once

#include "painter/figure.h"

#include <string>

namespace painter {

// SVG of 751 × 714 user units (pixels), its size given for 96 dpi; the title line (without
// its leading and trailing blanks) as its title.
std::string svg_bytes(const Figure& figure);

// PDF of one page of 751 × 714 points, one pixel to the point; the title line as its title.
std::string pdf_bytes(const Figure& figure);

} // namespace painter
