// SPDX-License-Identifier: GPL-3.0-or-later
// The window's geometry in views/canvas.h, and the views' pictures inside the part of it
// that the panels leave free.
#include "model/fkt_daten.h"
#include "views/canvas.h"
#include "views/function_view.h"
#include "views/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

struct Box {
    int left, top, right, bottom;
};

bool operator==(const views::Rect& a, const views::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Where the frame rectangle of the function view lies.
Box function_frame(int nr) {
    model::ViewState s = model::initial_view_state();
    s.fktnr = nr;
    auto d = std::make_unique<model::SignalData>();
    model::fkt_daten(static_cast<std::uint8_t>(nr), s, *d);
    views::Picture picture;
    views::zeichne_fkt(s, *d, picture);
    const auto& ops = picture.ops();
    const auto rect = std::find_if(ops.begin(), ops.end(), [](const views::Op& op) {
        return op.kind == views::Op::Kind::rect;
    });
    if (rect == ops.end()) return {0, 0, 0, 0};
    return {rect->x1, rect->y1, rect->x2, rect->y2};
}

} // namespace

// Typed from the documents: client area 1016 × 714; Pschalter at 751, 0, 264 × 714;
// P_fkt_text at 0, 0, 752 × 34; P_Info_unten at 0, 678, 752 × 30.
TEST(Canvas, GeometryAsTheDocumentsLayItOut) {
    EXPECT_EQ(views::client_width, 1016);
    EXPECT_EQ(views::client_height, 714);
    EXPECT_TRUE((views::control_panel == views::Rect{751, 0, 264, 714}));
    EXPECT_TRUE((views::title_panel == views::Rect{0, 0, 752, 34}));
    EXPECT_TRUE((views::info_panel == views::Rect{0, 678, 752, 30}));
    EXPECT_TRUE((views::canvas == views::Rect{0, 0, views::control_panel.x, views::client_height}));
}

// The function view draws its frame between the title and the info panel and left of the
// control panel, so that no panel covers it. (The spectrum view's frame runs on under the
// control panel, as the documents draw it.)
TEST(Canvas, FunctionViewFrameLiesBetweenThePanels) {
    const Box f = function_frame(1);
    EXPECT_GE(f.top, views::title_panel.y + views::title_panel.height);
    EXPECT_LT(f.bottom, views::info_panel.y);
    EXPECT_GE(f.left, views::canvas.x);
    EXPECT_LT(f.right, views::control_panel.x);
    EXPECT_LT(f.left, f.right);
}
