// SPDX-License-Identifier: GPL-3.0-or-later
// Where a companion window (the own function's editor) goes beside the main window: never
// over the picture where the screen has room, and at a smaller zoom where it has too little.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

namespace app {

struct CompanionPlace {
    QPoint top_left; // of the companion's frame
    double zoom = 1;
};

// available: the screen's work area; main_frame: the main window's frame; picture: the
// picture on the screen; zoom: the main window's; frame_at(z): the companion's frame size at
// zoom z. Tried in turn at the main window's zoom: right of the main window, left of it,
// below it; then over the control panel (right of the picture), at the largest zoom down to
// half the main window's that fits there; else at the right edge of the work area.
CompanionPlace companion_place(const QRect& available, const QRect& main_frame,
                               const QRect& picture, double zoom,
                               const std::function<QSize(double)>& frame_at);

} // namespace app
