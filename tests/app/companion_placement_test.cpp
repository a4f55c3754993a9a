// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's place: beside the main window where the work area has room, else clear of
// the controls it is used with, over as little of the picture as any place allows.
#include "app/companion_placement.h"
#include "app/zoom.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

// The editor's frame at zoom z: 740 × 640 at zoom 1.
QSize editor_at(double z) {
    return {qRound(740 * z), qRound(640 * z)};
}

// The function's, n's and the spectrum's controls of a window whose client area starts at
// origin, at zoom z (the control panel starts at 751, its rows as in the layout table).
std::vector<QRect> controls_at(QPoint origin, double z) {
    const QRect rows[] = {{763, 8, 240, 33},   {763, 120, 240, 25}, {763, 225, 240, 38},
                          {763, 375, 240, 25}, {763, 405, 241, 38}, {763, 450, 240, 38}};
    std::vector<QRect> on_screen;
    for (const QRect& r : rows) on_screen.push_back(zoomed(r, z).translated(origin));
    return on_screen;
}

long long covered(const QRect& r, const QRect& picture) {
    const QRect both = r & picture;
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

bool clear_of(const QRect& r, const std::vector<QRect>& controls) {
    for (const QRect& c : controls)
        if (r.intersects(c)) return false;
    return true;
}

// The least of the picture any place in the work area clear of the controls covers, at the
// zooms from z down to half of it, and the largest zoom at which it is reached: every pixel
// position tried.
std::pair<long long, double> least_covered(const QRect& available, const QRect& picture,
                                           const std::vector<QRect>& controls, double z) {
    std::pair<long long, double> least{-1, 0};
    for (double step = z; step >= z / 2 - 1e-9; step -= 0.05) {
        const QSize size = editor_at(step);
        for (int y = available.top(); y + size.height() - 1 <= available.bottom(); ++y)
            for (int x = available.left(); x + size.width() - 1 <= available.right(); ++x) {
                const QRect r(QPoint(x, y), size);
                if (!clear_of(r, controls)) continue;
                const long long c = covered(r, picture);
                if (least.first < 0 || c < least.first) least = {c, step};
            }
    }
    return least;
}

} // namespace

TEST(CompanionPlacement, BesideWhereThereIsRoom) {
    struct Case {
        const char* name;
        QRect available, main_frame;
        QPoint top_left;
    };
    const Case cases[] = {
        {"room on the right", {0, 0, 1920, 1080}, {0, 170, 1024, 740}, {1024, 170}},
        // The window at the right edge: left of it.
        {"room on the left", {0, 0, 1920, 1080}, {896, 170, 1024, 740}, {156, 170}},
        // A tall screen: below.
        {"room below", {0, 0, 1200, 1920}, {88, 0, 1024, 740}, {88, 740}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect picture(c.main_frame.topLeft(), QSize(751, 714));
        const CompanionPlace place =
            companion_place(c.available, c.main_frame, picture,
                            controls_at(c.main_frame.topLeft(), 1), 1, editor_at);
        EXPECT_EQ(place.top_left, c.top_left);
        EXPECT_EQ(place.zoom, 1);
    }
}

// Where no side has room: never over the function, n and spectrum controls, over as little of
// the picture as any place at any zoom down to half the window's, at the largest such zoom.
TEST(CompanionPlacement, NeverOverTheControlsAndOverTheLeastOfThePicture) {
    struct Case {
        const char* name;
        QRect available, main_frame;
        double zoom;
        double placed_zoom;
    };
    const Case cases[] = {
        // 448 pixels on each side are too few: below the controls, right of the picture.
        {"1920 x 1080, the window centred", {0, 0, 1920, 1080}, {448, 170, 1024, 740}, 1, 0.65},
        // 1366 × 728 at zoom 0.9: beside the window at a smaller zoom.
        {"laptop", {0, 0, 1366, 728}, {0, 0, 922, 666}, 0.9, 0.6},
        {"laptop with a panel at the top", {0, 32, 1366, 736}, {0, 32, 922, 666}, 0.9, 0.6},
        // No place clear of the picture: the smallest zoom, over a corner of it.
        {"laptop at zoom 1", {0, 0, 1366, 728}, {0, 0, 1024, 740}, 1, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect picture(c.main_frame.topLeft(),
                            QSize(qRound(751 * c.zoom), qRound(714 * c.zoom)));
        const std::vector<QRect> controls = controls_at(c.main_frame.topLeft(), c.zoom);
        const CompanionPlace place =
            companion_place(c.available, c.main_frame, picture, controls, c.zoom, editor_at);
        const QRect frame(place.top_left, editor_at(place.zoom));
        EXPECT_TRUE(c.available.contains(frame));
        EXPECT_TRUE(clear_of(frame, controls));
        const auto [least, at_zoom] = least_covered(c.available, picture, controls, c.zoom);
        EXPECT_EQ(covered(frame, picture), least);
        EXPECT_NEAR(place.zoom, at_zoom, 1E-9);
        EXPECT_NEAR(place.zoom, c.placed_zoom, 1E-9);
    }
}

TEST(CompanionPlacement, AtTheRightEdgeWhereNothingFits) {
    const QRect available(0, 0, 360, 300), main_frame(0, 0, 360, 300), picture(0, 0, 340, 280);
    const CompanionPlace place = companion_place(available, main_frame, picture, {}, 1, editor_at);
    EXPECT_EQ(place.top_left, QPoint(0, 0));
    EXPECT_EQ(place.zoom, 1);
}
