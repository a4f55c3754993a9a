// SPDX-License-Identifier: GPL-3.0-or-later
// The outline of the line spectrum and the convergence view (chart beside a table), as data.
#include "views/chart_table_outline.h"

#include "model/colour.h"

#include <array>

namespace views {

namespace {

struct Segment {
    int x1, y1, x2, y2;
};

constexpr int table_left = 480, table_right = 760;
constexpr Segment frame_box{-12, 36, 760, 667};
constexpr std::array<Segment, 3> frame_lines{{
    {table_left, 36, table_left, 636},
    {-12, 636, table_right, 636},
    {table_left, 61, table_right, 61},
}};

} // namespace

void draw_chart_table_outline(Surface& g) {
    g.set_pen_style(PenStyle::solid);
    g.set_pen_colour(model::colours::grey);
    g.set_pen_width(3);
    g.rectangle(frame_box.x1, frame_box.y1, frame_box.x2, frame_box.y2);
    for (const Segment& l : frame_lines) g.line(l.x1, l.y1, l.x2, l.y2);
}

} // namespace views
