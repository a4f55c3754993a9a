// SPDX-License-Identifier: GPL-3.0-or-later
// Liberation Sans's hinted metrics by pixel size, as QFontMetrics reports them.
#include "web/font_sizes.h"

#include <algorithm>
#include <array>

namespace web {

namespace {

// There is one row per pixel size, consecutive from 8 to 24, so a size's row is at index size − 8.
struct Metrics {
    int pixel_size, ascent, line_height;
};

// QFontMetrics of Liberation Sans, no antialiasing: ascent() and height() by pixel size.
constexpr std::array<Metrics, 17> metrics{{{8, 7, 9},
                                           {9, 8, 10},
                                           {10, 9, 11},
                                           {11, 10, 12},
                                           {12, 11, 14},
                                           {13, 12, 15},
                                           {14, 13, 16},
                                           {15, 14, 17},
                                           {16, 14, 17},
                                           {17, 15, 19},
                                           {18, 16, 20},
                                           {19, 17, 21},
                                           {20, 18, 22},
                                           {21, 19, 23},
                                           {22, 20, 25},
                                           {23, 21, 26},
                                           {24, 22, 27}}};

// The size is clamped to 8..24 before indexing. For example, size 30 reads row 24 and size 5 reads
// row 8.
const Metrics& metrics_of(int pixel_size) {
    const int clamped =
        std::clamp(pixel_size, metrics.front().pixel_size, metrics.back().pixel_size);
    return metrics[static_cast<std::size_t>(clamped - metrics.front().pixel_size)];
}

} // namespace

FontSize font_size_for_height(int height) {
    if (height < 0) return {-height, metrics_of(-height).ascent};
    int size = std::max(height, 1);
    while (size > metrics.front().pixel_size && metrics_of(size).line_height > height) --size;
    return {size, metrics_of(size).ascent};
}

} // namespace web
