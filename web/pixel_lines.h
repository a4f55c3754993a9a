// SPDX-License-Identifier: GPL-3.0-or-later
// One-pixel aliased lines as the desktop's raster engine steps them: 26.6 fixed point, square
// caps at the ends of an open chain, joins without doubled or missing pixels, dash patterns
// that run on along a chain.
#pragma once

#include <functional>
#include <vector>

namespace web {

struct Point {
    int x, y;
};

// Dash pattern in pixels, alternately on and off; empty: solid.
using DashPattern = std::vector<int>;

class PixelLines {
  public:
    using Plot = std::function<void(int x, int y)>;

    PixelLines(DashPattern pattern, Plot plot);

    // An open chain through the points, square caps at both ends.
    void chain(const std::vector<Point>& points);
    // One line with square caps; a line of no length is its one pixel.
    void line(Point a, Point b);

  private:
    enum Direction { none = 0, down = 1, up = 2, right = 4, left = 8 };
    enum Caps { cap_begin = 1, cap_end = 2 };

    void start();
    void step(Point a, Point b, int caps);
    bool dash_on(bool reverse, int start, int stop);

    std::vector<int> pattern_, reverse_pattern_; // running sums in 1/64 pixel
    int pattern_length_ = 0, pattern_offset_ = 0;
    Plot plot_;
    Point last_pixel_{};
    bool has_last_ = false;
    int last_direction_ = none;
    bool last_axis_aligned_ = false;
};

} // namespace web
