// SPDX-License-Identifier: GPL-3.0-or-later
// The zoomed window: the layout and fonts scaled, the picture at zoom times pixel ratio,
// the keys that zoom, full screen, and the zoom a screen starts at.
#include "app/control_layout.h"
#include "app/zoom.h"
#include "test_window.h"

#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace app;

namespace {

const ScreenFacts large_screen{3840, 2160, 96};

struct Window : TestWindow {
    explicit Window(ScreenFacts screen = large_screen) : TestWindow(screen) {}
};

// A row of the layout at zoom z, as the user would measure it: each edge times z, rounded
// half to even.
QRect times(const ControlSpec& c, double z) {
    const auto r = [z](int v) { return static_cast<int>(std::nearbyint(v * z)); };
    return QRect(QPoint(r(c.x), r(c.y)), QPoint(r(c.x + c.width) - 1, r(c.y + c.height) - 1));
}

} // namespace

TEST(Zoom, EveryControlAtOnePointFiveIsTheTableTimesOnePointFive) {
    Window win;
    win.w.use_zoom(1.5);
    EXPECT_EQ(win.w.zoom(), 1.5);
    EXPECT_EQ(win.w.size(), QSize(1524, 1071));
    for (const ControlSpec& c : control_layout) {
        QWidget* w = win.w.control(c.name);
        const QRect want = times(c, 1.5);
        if (c.name == "Label10") {
            // Its text at 20 pixels is wider than its room times 1.5: moved left, within it.
            EXPECT_EQ(w->y(), want.y());
            EXPECT_LT(w->x(), want.x());
            EXPECT_LE(w->x() + w->width(), win.w.control("Bko_phi")->x());
        } else if (qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(w->pos(), want.topLeft()) << c.name; // labels size to their text
        } else {
            EXPECT_EQ(w->geometry(), want) << c.name;
        }
        const int font = c.font == FontKind::B ? 16 : 20; // 11 and 13 pixels times 1.5
        EXPECT_EQ(w->font().pixelSize(), font) << c.name;
    }
    EXPECT_EQ(win.w.control("Bfkt")->geometry(), QRect(18, 180, 360, 38));
    // A label is as large as its text at the larger font.
    auto* label = qobject_cast<QLabel*>(win.w.control("Label3"));
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_GT(label->width(), 70);
    // The radio items grow with their group.
    const auto radios = win.w.control("Rbunt")->findChildren<QRadioButton*>();
    EXPECT_EQ(radios[0]->geometry(), QRect(12, 6, 282, 30));
}

TEST(Zoom, ThePictureIsDrawnAtTheZoom) {
    Window win;
    win.w.use_zoom(2);
    EXPECT_EQ(win.w.picture().size(), QSize(2032, 1428));
    EXPECT_EQ(win.w.picture().devicePixelRatio(), 2.0);
    EXPECT_EQ(win.w.picture().pixel(6, 80), qRgb(128, 128, 128)); // the frame, twice as far
    // Back at 1 the picture is the one of zoom 1 again, pixel for pixel.
    const Window fresh;
    win.w.use_zoom(1);
    EXPECT_EQ(win.w.picture(), fresh.w.picture());
    EXPECT_EQ(win.w.control("Bfkt")->geometry(), QRect(12, 120, 240, 25));
}

// The view shown stays the view shown when the zoom changes.
TEST(Zoom, TheViewShownIsDrawnAgain) {
    Window win;
    QTest::mouseClick(win.w.control("Bko_phi"), Qt::LeftButton);
    Window spectrum;
    QTest::mouseClick(spectrum.w.control("Bko_phi"), Qt::LeftButton);
    win.w.use_zoom(2.5);
    win.w.use_zoom(1);
    EXPECT_EQ(win.w.picture(), spectrum.w.picture());
}

TEST(Zoom, KeysStepThroughTheZoomsAndAreReported) {
    Window win;
    win.activate();
    QSignalSpy chosen(&win.w, &MainWindow::zoom_chosen);
    const std::pair<Qt::KeyboardModifiers, Qt::Key> keys[] = {
        {Qt::ControlModifier, Qt::Key_Plus},  {Qt::ControlModifier, Qt::Key_Plus},
        {Qt::ControlModifier, Qt::Key_Minus}, {Qt::ControlModifier, Qt::Key_0},
        {Qt::ControlModifier, Qt::Key_Minus}, {Qt::ControlModifier, Qt::Key_Minus},
        {Qt::ControlModifier, Qt::Key_Minus}};
    const double zooms[] = {1.25, 1.5, 1.25, 1, 0.9, 0.75, 0.75};
    for (std::size_t k = 0; k < std::size(keys); ++k) {
        QTest::keyClick(&win.w, keys[k].second, keys[k].first);
        EXPECT_EQ(win.w.zoom(), zooms[k]) << k;
        EXPECT_EQ(win.w.size(), client_size(zooms[k])) << k;
    }
    ASSERT_EQ(chosen.size(), 6); // the last key changed nothing
    EXPECT_EQ(chosen.last().at(0).toDouble(), 0.75);
    EXPECT_EQ(win.w.state().summind, 5); // Ctrl+- is not the minus of n
}

TEST(Zoom, NoZoomBeyondTheScreen) {
    Window win({1920, 1080, 96, 0, 0, 1920, 1040});
    win.w.use_zoom(3);
    EXPECT_EQ(win.w.zoom(), 1.25);
    EXPECT_GE(win.w.pos().y(), 0);
}

// F11: the largest zoom that fits the whole screen, the picture centred; F11 or Escape
// gives the window back as it was.
TEST(Zoom, FullScreenAndBack) {
    const Qt::Key leave_keys[] = {Qt::Key_F11, Qt::Key_Escape};
    for (Qt::Key leave : leave_keys) {
        Window win;
        win.activate();
        const QPoint before = win.w.pos();
        QTest::keyClick(&win.w, Qt::Key_F11);
        ASSERT_TRUE(win.w.isFullScreen());
        const QSize screen = win.w.screen()->geometry().size();
        EXPECT_TRUE(QTest::qWaitFor([&] { return win.w.size() == screen; }, 3000));
        const double z = filling_zoom(screen);
        EXPECT_DOUBLE_EQ(win.w.zoom(), z);
        const QPoint origin = filling_origin(screen, z);
        EXPECT_EQ(win.w.control("P_fkt_text")->pos(), origin);
        EXPECT_LE(win.w.control("Pschalter")->geometry().right(), screen.width());
        EXPECT_LE(win.w.control("Pschalter")->geometry().bottom(), screen.height());
        QTest::keyClick(&win.w, leave);
        EXPECT_FALSE(win.w.isFullScreen());
        EXPECT_TRUE(QTest::qWaitFor([&] { return win.w.size() == QSize(1016, 714); }, 3000));
        EXPECT_EQ(win.w.zoom(), 1);
        EXPECT_EQ(win.w.size(), QSize(1016, 714));
        EXPECT_EQ(win.w.pos(), before);
        EXPECT_EQ(win.w.control("P_fkt_text")->pos(), QPoint(0, 0));
    }
}

// Where zoom 1 does not fit, the window starts at the largest zoom that does, its title bar
// on the screen, and no dialog; where none fits, zoom 1 and the display check as ever.
TEST(Zoom, StartsAtTheZoomThatFits) {
    struct Case {
        ScreenFacts screen;
        double zoom;
        bool dialog;
    };
    const Case cases[] = {
        {{1280, 720, 96, 0, 0, 1280, 720}, 0.9, false}, // 1920 x 1080 at 150 %
        {{1366, 768, 96, 0, 0, 1366, 728}, 0.9, false}, // with a task bar
        {{1280, 1024, 96}, 1, false},                   // zoom 1 fits: the old start
        {{800, 600, 96}, 0.75, false},
        {{640, 480, 96}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width);
        Window win(c.screen);
        EXPECT_EQ(win.w.zoom(), c.zoom);
        EXPECT_EQ(win.dialogs.shown.size(), c.dialog ? 1u : 0u);
        if (c.dialog) continue;
        const QRect outer(win.w.pos(), outer_size(c.zoom));
        EXPECT_TRUE(available_area(c.screen).contains(outer)) << outer.x() << ',' << outer.y();
    }
}

TEST(Zoom, Steps) {
    EXPECT_EQ(larger_zoom(1), 1.25);
    EXPECT_EQ(larger_zoom(3), 3);
    EXPECT_EQ(larger_zoom(1.6), 2); // a full-screen zoom between steps
    EXPECT_EQ(smaller_zoom(1), 0.9);
    EXPECT_EQ(smaller_zoom(0.75), 0.75);
    EXPECT_EQ(zoomed(QRect(751, 0, 264, 714), 1.5), QRect(1126, 0, 396, 1071)); // 1126.5 -> 1126
}
