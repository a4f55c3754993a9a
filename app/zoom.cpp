// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom steps, fitting and the zoomed layout.
#include "app/zoom.h"

#include "app/control_layout.h"
#include "views/canvas.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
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

// The room of a label (geometry g at zoom 1) on its row at zoom 1, from the end of the control
// of its panel (siblings at zoom 1) before it to the start of the one after it, else from edge
// to edge of the panel.
std::pair<int, int> room_of(const QLabel& label, const QRect& g,
                            const std::map<QWidget*, QRect>& siblings_at_one,
                            int panel_width_at_one) {
    std::pair<int, int> room{0, panel_width_at_one};
    for (const auto& [other, o] : siblings_at_one) {
        if (other == &label || qobject_cast<const QLabel*>(other) || o.bottom() < g.top() ||
            o.top() > g.bottom())
            continue;
        if (o.left() >= g.left())
            room.second = std::min(room.second, o.left());
        else
            room.first = std::max(room.first, o.left() + o.width());
    }
    return room;
}

// Whether a button's caption fits its contents at the button's font.
bool caption_fits(const QAbstractButton& b) {
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(&b)
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_PushButtonContents;
    const QRect room = b.style()->subElementRect(contents, &option, &b);
    const QSize text = b.fontMetrics().size(Qt::TextShowMnemonic, b.text());
    return text.width() <= room.width() && text.height() <= std::max(room.height(), b.height());
}

// A caption that the font, rounded to whole pixels, makes wider than its box scaled: a label
// moves left as far as its room (left, right, in its panel at the zoom) allows; what still does
// not fit, a label or a button's or radio item's contents, takes the largest pixel size at
// which it fits.
void fit_caption(QWidget& w, std::pair<int, int> room) {
    auto* label = qobject_cast<QLabel*>(&w);
    const auto fits = [&w, label, room] {
        if (label) {
            if (label->x() + label->width() > room.second)
                label->move(std::max(room.first, room.second - label->width()), label->y());
            return label->x() + label->width() <= room.second;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(&w)) return caption_fits(*button);
        return true;
    };
    QFont font = w.font();
    while (!fits() && font.pixelSize() > 1) {
        font.setPixelSize(font.pixelSize() - 1);
        w.setFont(font);
        if (label) label->adjustSize();
    }
}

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
    // Once every control is in place, so that a radio item's fit is measured in its group. At
    // zoom 1 every caption is as the layout table has it.
    if (z == 1) return;
    for (const auto& [w, base] : base_) {
        if (base.font_pixels <= 0) continue;
        std::pair<int, int> room;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            std::map<QWidget*, QRect> siblings;
            for (QWidget* s :
                 label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (const auto it = base_.find(s); it != base_.end())
                    siblings.emplace(s, it->second.geometry);
            const int panel_width = base_.at(label->parentWidget()).geometry.width();
            const auto [left, right] = room_of(*label, base.geometry, siblings, panel_width);
            room = {zoomed(left, z), zoomed(right, z)};
        }
        fit_caption(*w, room);
    }
}

} // namespace app
