// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom steps, fitting and the zoomed layout.
#include "app/zoom.h"

#include "app/control_layout.h"
#include "views/canvas.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Frame and title bar around the client area, as the layout counts them.
constexpr int frame_width = outer_width - views::client_width;
constexpr int frame_height = outer_height - views::client_height;

// Room the old start-up leaves for the task bar under the window.
constexpr int task_bar = 28;

constexpr views::Rect whole_client{0, 0, views::client_width, views::client_height};

} // namespace

double larger_zoom(double z) {
    for (double step : zoom_steps)
        if (step > z) return step;
    return z;
}

double smaller_zoom(double z) {
    for (auto it = zoom_steps.rbegin(); it != zoom_steps.rend(); ++it)
        if (*it < z) return *it;
    return z;
}

int zoomed(int length, double z) {
    return static_cast<int>(std::nearbyint(length * z));
}

QRect zoomed(const QRect& r, double z) {
    const int left = zoomed(r.x(), z), top = zoomed(r.y(), z);
    return QRect(left, top, zoomed(r.x() + r.width(), z) - left,
                 zoomed(r.y() + r.height(), z) - top);
}

QSize client_size(double z) {
    return {zoomed(views::client_width, z), zoomed(views::client_height, z)};
}

QSize outer_size(double z) {
    return client_size(z) + QSize(frame_width, frame_height);
}

QRect available_area(const ScreenFacts& s) {
    if (s.available_width > 0 && s.available_height > 0)
        return QRect(s.available_x, s.available_y, s.available_width, s.available_height);
    return QRect(0, 0, s.width, s.height - task_bar);
}

std::optional<double> largest_fitting_zoom(const ScreenFacts& screen) {
    const QSize room = available_area(screen).size();
    for (auto it = zoom_steps.rbegin(); it != zoom_steps.rend(); ++it) {
        const QSize outer = outer_size(*it);
        if (outer.width() <= room.width() && outer.height() <= room.height()) return *it;
    }
    return std::nullopt;
}

ScreenFacts facts_for_display_check(const ScreenFacts& screen) {
    ScreenFacts checked = screen;
    if (largest_fitting_zoom(screen)) {
        checked.width = std::max(checked.width, 1024);
        checked.height = std::max(checked.height, 768);
    }
    return checked;
}

QPoint window_position(const ScreenFacts& screen, double z) {
    const QSize outer = outer_size(z);
    // div truncates toward zero, as at zoom 1.
    QPoint p((screen.width - outer.width()) / 2, (screen.height - task_bar - outer.height()) / 2);
    const QRect room = available_area(screen);
    if (outer.width() <= room.width() && outer.height() <= room.height()) {
        p.setX(std::clamp(p.x(), room.left(), room.left() + room.width() - outer.width()));
        p.setY(std::clamp(p.y(), room.top(), room.top() + room.height() - outer.height()));
    }
    return p;
}

double filling_zoom(QSize room, Fill fill) {
    const views::Rect& filled = fill == Fill::picture ? views::canvas : whole_client;
    return std::min(static_cast<double>(room.width()) / filled.width,
                    static_cast<double>(room.height()) / filled.height);
}

QPoint filling_origin(QSize room, double z, Fill fill) {
    const QSize filled = fill == Fill::picture ? QSize(zoomed(views::canvas.width, z),
                                                       zoomed(views::canvas.height, z))
                                               : client_size(z);
    return {(room.width() - filled.width()) / 2, (room.height() - filled.height()) / 2};
}

double window_zoom(QSize window) {
    for (double step : zoom_steps)
        if (client_size(step) == window) return step;
    return filling_zoom(window);
}

ZoomLayout::ZoomLayout(QWidget& window) : window_(window) {
    for (QWidget* w : window.findChildren<QWidget*>())
        base_.emplace(w, Base{w->geometry(), w->font().pixelSize()});
}

void ZoomLayout::apply(double z, QPoint origin) const {
    for (const auto& [w, base] : base_) {
        if (base.font_pixels > 0) {
            QFont font = w->font();
            font.setPixelSize(std::max(1, zoomed(base.font_pixels, z)));
            w->setFont(font);
        }
        QRect r = zoomed(base.geometry, z);
        if (w->parentWidget() == &window_) r.translate(origin);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->move(r.topLeft());
            label->adjustSize();
        } else {
            w->setGeometry(r);
        }
    }
}

} // namespace app
