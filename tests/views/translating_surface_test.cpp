// SPDX-License-Identifier: GPL-3.0-or-later
// The surface that hands on each text's English: the attributes stay with the surface behind.
#include "views/translating_surface.h"

#include "views/picture.h"

#include <gtest/gtest.h>

using views::Picture;

// The attributes set through the translating surface stay with the surface behind it.
TEST(TranslatingSurface, HandsItsAttributesBack) {
    Picture behind;
    behind.set_font_height(18);
    {
        views::TranslatingSurface english(behind);
        EXPECT_EQ(english.font_height(), 18);
        english.set_pen_width(3);
        english.set_font_colour(model::colours::grey);
        english.text_out(5, 6, "KEINE");
    }
    EXPECT_EQ(behind.pen().width, 3);
    EXPECT_EQ(behind.font_colour(), model::colours::grey);
    ASSERT_EQ(behind.ops().size(), 1U);
    EXPECT_EQ(behind.ops()[0].text, "NONE");
    EXPECT_EQ(behind.ops()[0].font_height, 18);
}
