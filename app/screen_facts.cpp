// SPDX-License-Identifier: GPL-3.0-or-later
// Screen facts from Qt's primary screen.
#include "app/screen_facts.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace app {

ScreenFacts primary_screen_facts() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the defaults come back: sizes 0, 96 dpi, and available width 0 for
    // not known.
    if (!screen) return {};
    const QRect g = screen->geometry();
    const QRect a = screen->availableGeometry();
    // The logical resolution is rounded to the nearest whole number, so 95.6 becomes 96.
    return {g.width(), g.height(), static_cast<int>(std::lround(screen->logicalDotsPerInchX())),
            a.x(),     a.y(),      a.width(),
            a.height()};
}

} // namespace app
