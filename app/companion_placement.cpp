// SPDX-License-Identifier: GPL-3.0-or-later
// Each place is a rectangle of the companion's size, level with the main window's top (or
// its left for the place below), pushed into the work area; it is taken if it then lies
// wholly in the work area and clear of the picture.
#include "app/companion_placement.h"

#include <algorithm>
#include <optional>

namespace app {

namespace {

constexpr double zoom_step = 0.05;

int pushed_into(int at, int length, int low, int high) {
    return std::max(low, std::min(at, high - length + 1));
}

std::optional<QPoint> place_in(const QRect& area, const QRect& picture, QPoint wanted, QSize size) {
    const QRect r(QPoint(pushed_into(wanted.x(), size.width(), area.left(), area.right()),
                         pushed_into(wanted.y(), size.height(), area.top(), area.bottom())),
                  size);
    if (!area.contains(r) || r.intersects(picture)) return std::nullopt;
    return r.topLeft();
}

} // namespace

CompanionPlace companion_place(const QRect& available, const QRect& main_frame,
                               const QRect& picture, double zoom,
                               const std::function<QSize(double)>& frame_at) {
    const QSize size = frame_at(zoom);
    const QPoint beside[] = {
        {main_frame.right() + 1, main_frame.top()},
        {main_frame.left() - size.width(), main_frame.top()},
        {main_frame.left(), main_frame.bottom() + 1},
    };
    for (const QPoint wanted : beside)
        if (const auto at = place_in(available, main_frame, wanted, size)) return {*at, zoom};
    // Over the control panel: the work area right of the picture.
    const QRect panel_side(QPoint(picture.right() + 1, available.top()), available.bottomRight());
    for (double z = zoom; z >= zoom / 2 - 1e-9; z -= zoom_step) {
        const QSize smaller = frame_at(z);
        if (const auto at =
                place_in(panel_side, picture, {panel_side.left(), main_frame.top()}, smaller))
            return {*at, z};
    }
    return {{pushed_into(available.right(), size.width(), available.left(), available.right()),
             pushed_into(main_frame.top(), size.height(), available.top(), available.bottom())},
            zoom};
}

} // namespace app
