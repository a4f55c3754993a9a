// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom: the steps, the largest zoom that fits a screen, where the window goes,
// and the layout scaled by a factor (positions, sizes, fonts) from its size at zoom 1.
#pragma once

#include "app/screen_facts.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <map>
#include <optional>

class QWidget;

namespace app {

inline constexpr std::array<double, 8> zoom_steps{0.75, 0.9, 1, 1.25, 1.5, 2, 2.5, 3};

// The next step up or down from z, or z itself at the end of the steps.
double larger_zoom(double z);
double smaller_zoom(double z);

// A rectangle of the layout at zoom z: its edges scaled and rounded half to even, so that
// controls that touch at zoom 1 touch at every zoom.
QRect zoomed(const QRect& r, double z);
int zoomed(int length, double z);

// The window's client size and outer size (with frame and title bar) at zoom z.
QSize client_size(double z);
QSize outer_size(double z);

// The area a window may take: the available area, or the screen less 28 pixels of task
// bar at the bottom where the facts do not tell it.
QRect available_area(const ScreenFacts& screen);

// The largest step at which the whole window, title bar included, fits the available area;
// none where even the smallest does not.
std::optional<double> largest_fitting_zoom(const ScreenFacts& screen);

// The screen as the start-up's display checks see it: where a zoom makes the window fit,
// large enough, so that only the resolution check is left.
ScreenFacts facts_for_display_check(const ScreenFacts& screen);

// The top-left corner of the window at zoom z: centred as at zoom 1, and where the window
// fits, moved into the available area.
QPoint window_position(const ScreenFacts& screen, double z);

// What fills a room (a full screen, a maximised or resized window): the whole client area,
// or the picture alone (the canvas left of the control panel, with its title and info lines).
enum class Fill { client_area, picture };

// The largest zoom at which what fills the room fits it, and where the client area's top-left
// corner then lies so that what fills the room is centred.
double filling_zoom(QSize room, Fill fill = Fill::client_area);
QPoint filling_origin(QSize room, double z, Fill fill = Fill::client_area);

// The zoom that follows a window of this client size: the step whose client area it is,
// else the largest zoom at which the client area fits.
double window_zoom(QSize window);

// Every widget below a window with its geometry and font size at zoom 1, read once, laid
// out again at any zoom. Labels that size themselves to their text keep doing so.
class ZoomLayout {
  public:
    explicit ZoomLayout(QWidget& window);
    // Lays every widget out at zoom z; the window's own children moved by origin.
    void apply(double z, QPoint origin) const;

  private:
    struct Base {
        QRect geometry;
        int font_pixels;
    };
    QWidget& window_;
    std::map<QWidget*, Base> base_;
};

} // namespace app
