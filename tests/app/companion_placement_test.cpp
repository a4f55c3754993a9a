// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's place: beside the main window where the work area has room, else over the
// control panel at a zoom that fits there, never over the picture while some place is free.
#include "app/companion_placement.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

// The editor's frame at zoom z: 740 × 640 at zoom 1.
QSize editor_at(double z) {
    return {qRound(740 * z), qRound(640 * z)};
}

} // namespace

TEST(CompanionPlacement, BesideWhereThereIsRoomElseOverTheControlPanel) {
    struct Case {
        const char* name;
        QRect available, main_frame;
        double zoom;
        QPoint top_left;
        double placed_zoom;
    };
    const Case cases[] = {
        {"room on the right", {0, 0, 1920, 1080}, {0, 170, 1024, 740}, 1, {1024, 170}, 1},
        // The window at the right edge: left of it.
        {"room on the left", {0, 0, 1920, 1080}, {896, 170, 1024, 740}, 1, {156, 170}, 1},
        // A tall screen: below.
        {"room below", {0, 0, 1200, 1920}, {88, 0, 1024, 740}, 1, {88, 740}, 1},
        // 1920 × 1080, the window centred: 448 pixels on each side are too few.
        {"centred", {0, 0, 1920, 1080}, {448, 170, 1024, 740}, 1, {1199, 170}, 0.95},
        // 1366 × 728 at zoom 0.9: the picture 676 wide; over the control panel at 0.9.
        {"laptop", {0, 0, 1366, 728}, {0, 0, 922, 666}, 0.9, {676, 0}, 0.9},
        // At zoom 1 the editor only fits over the control panel at a smaller zoom.
        {"laptop at zoom 1", {0, 0, 1366, 728}, {0, 0, 1024, 740}, 1, {751, 0}, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect picture(c.main_frame.topLeft(),
                            QSize(qRound(751 * c.zoom), qRound(714 * c.zoom)));
        const CompanionPlace place =
            companion_place(c.available, c.main_frame, picture, c.zoom, editor_at);
        EXPECT_EQ(place.top_left, c.top_left);
        EXPECT_NEAR(place.zoom, c.placed_zoom, 1E-9);
        const QRect frame(place.top_left, editor_at(place.zoom));
        EXPECT_TRUE(c.available.contains(frame));
        EXPECT_FALSE(frame.intersects(picture));
    }
}

TEST(CompanionPlacement, AtTheRightEdgeWhereNothingFits) {
    const QRect available(0, 0, 800, 600), main_frame(0, 0, 800, 600), picture(0, 0, 780, 560);
    const CompanionPlace place = companion_place(available, main_frame, picture, 1, editor_at);
    EXPECT_EQ(place.top_left, QPoint(60, 0));
    EXPECT_EQ(place.zoom, 1);
}
