// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's Liberation Sans at a surface's font height: the pixel size it picks and the
// font's ascent there, as Qt's hinted metrics give them (measured with QFontMetrics).
#pragma once

namespace web {

struct FontSize {
    int pixel_size, ascent;
};

// Negative height: the character height itself; positive: the largest font whose line
// height fits the cell.
FontSize font_size_for_height(int height);

} // namespace web
