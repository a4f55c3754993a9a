// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: a QGuiApplication on the offscreen platform (unless told otherwise),
// so that fonts and painting work without a display.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
