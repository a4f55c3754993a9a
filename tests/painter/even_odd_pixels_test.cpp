// SPDX-License-Identifier: GPL-3.0-or-later
// The even/odd view painted into an image: nothing under the control panel, and the
// curves in the colours of the scheme.
#include "painter/painter_surface.h"
#include "views/canvas.h"
#include "views/even_odd_support.h"

#include <gtest/gtest.h>

using namespace even_odd_test;

TEST(EvenOddPixels, NothingUnderThePanelAndCurvesInTheSchemeColours) {
    QImage image(views::client_width, views::client_height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    painter::PainterSurface surface(image);
    model::ViewState s = model::initial_view_state();
    draw_even_odd(17, s, surface);
    surface.finish();
    // Under the control panel only the window colour of the erase: nothing is drawn there.
    for (int y = 0; y < views::client_height; y += 7)
        for (int x = views::control_panel.x; x < views::client_width; x += 5)
            ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x << ' ' << y;
    // Scheme 2: the F(t) curve yellow, the odd part lime, on black.
    EXPECT_EQ(image.pixel(5, 300), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(x0 + 100, 146 - 75), qRgb(255, 255, 0)); // F(t): 76 sin 100
    EXPECT_EQ(image.pixel(x0 + 100, 566 - 37), qRgb(0, 255, 0));   // u: 38 sin 100
}
