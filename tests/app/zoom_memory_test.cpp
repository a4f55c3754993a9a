// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom kept between runs, in the test's own settings folder.
#include "app/program_settings.h"
#include "app/zoom_memory.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace app;

TEST(ZoomMemory, KeepsAStepAndForgetsAnythingElse) {
    QStandardPaths::setTestModeEnabled(true);
    remember_zoom(1.5);
    EXPECT_EQ(remembered_zoom(), 1.5);
    remember_zoom(2.5);
    EXPECT_EQ(remembered_zoom(), 2.5);
    // A value no step has, or no number at all, counts as zoom 1.
    remember_zoom(7);
    EXPECT_EQ(remembered_zoom(), 1);
    app::program_settings().setValue(QStringLiteral("window/zoom"), QStringLiteral("groß"));
    EXPECT_EQ(remembered_zoom(), 1);
    app::program_settings().clear();
    EXPECT_EQ(remembered_zoom(), 1);
    QStandardPaths::setTestModeEnabled(false);
}
