// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon comes from the program itself, also where no icon theme provides it.
#include "app/app_icon.h"
#include "app/main_window.h"
#include "recording_audio.h"
#include "recording_dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// No icon theme at all for the test's duration: no search path, no theme, no fallback.
class NoIconTheme : public ::testing::Test {
  protected:
    // The member initializers below have already captured the previous state by the time these
    // setters clear it.
    void SetUp() override {
        QIcon::setThemeSearchPaths({});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QString());
        QIcon::setFallbackThemeName(QString());
    }
    // Also restores the application's window icon, which MainWindowShowsTheProgramIcon replaces.
    void TearDown() override {
        QIcon::setThemeSearchPaths(search_paths_);
        QIcon::setFallbackSearchPaths(fallback_paths_);
        QIcon::setThemeName(theme_);
        QIcon::setFallbackThemeName(fallback_theme_);
        QApplication::setWindowIcon(window_icon_);
    }

  private:
    // Initialized when the fixture is constructed, before SetUp, so these hold the settings to put
    // back.
    const QStringList search_paths_ = QIcon::themeSearchPaths();
    const QStringList fallback_paths_ = QIcon::fallbackSearchPaths();
    const QString theme_ = QIcon::themeName();
    const QString fallback_theme_ = QIcon::fallbackThemeName();
    const QIcon window_icon_ = QApplication::windowIcon();
};

TEST_F(NoIconTheme, ProgramCarriesItsIconAt256Pixels) {
    // Guards the premise: if a theme still found the icon, the test would pass without exercising
    // the program's own icon.
    ASSERT_TRUE(QIcon::fromTheme(QStringLiteral("de.welloskop.Welloskop")).isNull())
        << "an icon theme still provides the icon";
    const QIcon icon = app::app_icon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
    // A 32-pixel pixmap must also be obtainable, not only the stored 256-pixel size.
    EXPECT_FALSE(icon.pixmap(32).isNull());
}

TEST_F(NoIconTheme, MainWindowShowsTheProgramIcon) {
    QApplication::setWindowIcon(app::app_icon());
    RecordingDialogs dialogs;
    RecordingAudio audio{true};
    // Built with recording fakes for dialogs and audio and fixed screen facts of 1280 × 1024 at 96
    // dpi, so no real device is touched.
    app::MainWindow window(dialogs, audio, [] { return app::ScreenFacts{1280, 1024, 96}; });
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Compares the 64-pixel renderings, so the window must show exactly the application icon.
    EXPECT_EQ(icon.pixmap(64).toImage(), app::app_icon().pixmap(64).toImage());
}

} // namespace
