// SPDX-License-Identifier: GPL-3.0-or-later
// Each place tried is a rectangle of the companion's size whose corner lies on an edge of the
// work area, the main window, the picture or a control kept clear, pushed into the work area;
// it counts if it then lies wholly in the work area and clear of those controls.
#include "app/companion_placement.h"

#include <algorithm>
#include <optional>

namespace app {

namespace {

constexpr double zoom_step = 0.05;

int pushed_into(int at, int length, int low, int high) {
    return std::max(low, std::min(at, high - length + 1));
}

QRect pushed_into(const QRect& area, QPoint wanted, QSize size) {
    return {QPoint(pushed_into(wanted.x(), size.width(), area.left(), area.right()),
                   pushed_into(wanted.y(), size.height(), area.top(), area.bottom())),
            size};
}

long long area_of(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// The edges a place may start at, across (x) and down (y), for a companion of this size.
std::vector<QPoint> corners(const QRect& available, const QRect& main_frame, const QRect& picture,
                            const std::vector<QRect>& kept_clear, QSize size) {
    std::vector<int> xs{main_frame.right() + 1, main_frame.left() - size.width(),
                        picture.right() + 1,    picture.left() - size.width(),
                        available.left(),       available.right() - size.width() + 1};
    std::vector<int> ys{main_frame.top(),
                        main_frame.bottom() + 1,
                        picture.top(),
                        picture.bottom() + 1,
                        picture.top() - size.height(),
                        available.top(),
                        available.bottom() - size.height() + 1};
    for (const QRect& c : kept_clear) {
        xs.insert(xs.end(), {c.right() + 1, c.left() - size.width()});
        ys.insert(ys.end(), {c.bottom() + 1, c.top() - size.height()});
    }
    std::vector<QPoint> all;
    for (int y : ys)
        for (int x : xs) all.emplace_back(x, y);
    return all;
}

struct Candidate {
    QPoint top_left;
    double zoom;
    long long covered; // of the picture
};

} // namespace

CompanionPlace companion_place(const QRect& available, const QRect& main_frame,
                               const QRect& picture, const std::vector<QRect>& kept_clear,
                               double zoom, const std::function<QSize(double)>& frame_at) {
    const QSize size = frame_at(zoom);
    const QPoint beside[] = {
        {main_frame.right() + 1, main_frame.top()},
        {main_frame.left() - size.width(), main_frame.top()},
        {main_frame.left(), main_frame.bottom() + 1},
    };
    for (const QPoint wanted : beside) {
        const QRect r = pushed_into(available, wanted, size);
        if (available.contains(r) && !r.intersects(main_frame)) return {r.topLeft(), zoom};
    }
    const auto clear = [&kept_clear](const QRect& r) {
        return std::ranges::none_of(kept_clear, [&r](const QRect& c) { return r.intersects(c); });
    };
    std::optional<Candidate> best;
    for (double z = zoom; z >= zoom / 2 - 1e-9; z -= zoom_step) {
        const QSize smaller = frame_at(z);
        for (const QPoint wanted : corners(available, main_frame, picture, kept_clear, smaller)) {
            const QRect r = pushed_into(available, wanted, smaller);
            if (!available.contains(r) || !clear(r)) continue;
            const long long covered = area_of(r & picture);
            if (!best || covered < best->covered) best = Candidate{r.topLeft(), z, covered};
        }
    }
    if (best) return {best->top_left, best->zoom};
    return {{pushed_into(available.right(), size.width(), available.left(), available.right()),
             pushed_into(main_frame.top(), size.height(), available.top(), available.bottom())},
            zoom};
}

} // namespace app
