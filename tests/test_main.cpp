// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: a QGuiApplication on the offscreen platform (unless told otherwise),
// so that fonts and painting work without a display; and a settings folder of the run's own,
// so that what the user's desktop remembers (the zoom) neither changes a test nor is changed
// by one, also in the programs the tests start.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QTemporaryDir config;
    if (!config.isValid()) return 2;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
