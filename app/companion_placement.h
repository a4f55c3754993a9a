// SPDX-License-Identifier: GPL-3.0-or-later
// Where a companion window (the own function's editor) goes beside the main window: never
// over the controls it is used with, over as little of the picture as the screen allows, and
// at a smaller zoom where it must.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

namespace app {

struct CompanionPlace {
    QPoint top_left; // of the companion's frame
    double zoom = 1;
};

// available: the screen's work area; main_frame: the main window's frame; picture: the
// picture on the screen; kept_clear: the controls the companion is used with, on the screen;
// zoom: the main window's; frame_at(z): the companion's frame size at zoom z.
// Right of the main window, left of it or below it at the main window's zoom where the work
// area has room; else the place in the work area clear of kept_clear that covers the least of
// the picture, at the largest zoom down to half the main window's that covers that little;
// else (a work area too small for any) at its right edge.
CompanionPlace companion_place(const QRect& available, const QRect& main_frame,
                               const QRect& picture, const std::vector<QRect>& kept_clear,
                               double zoom, const std::function<QSize(double)>& frame_at);

} // namespace app
