// SPDX-License-Identifier: GPL-3.0-or-later
// The window at the size of the screen it is on: the start on a laptop's work area, a window
// resized or maximised with the zoom following it, the zoom keys that cannot zoom, and the
// picture alone on the whole screen.
#include "app/control_layout.h"
#include "app/own_function_editor.h"
#include "app/startup_texts.h"
#include "app/zoom.h"
#include "expected_canvas.h"
#include "model/prepared_function.h"
#include "test_window.h"
#include "views/function_view.h"
#include "views/picture.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace app;

namespace {

const ScreenFacts laptop{1366, 768, 96, 0, 0, 1366, 728};              // with a task bar
const ScreenFacts projector{1920, 1080, 96, 0, 0, 1920, 1040};         // with a task bar
const QSize maximised_on_projector(1920, 1040 - (outer_height - 714)); // less the title bar

struct Window : TestWindow {
    explicit Window(ScreenFacts screen = standard_screen) : TestWindow(screen, Answer::nein) {
        activate();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&w, key, modifiers);
    }
};

// The colours the function view of the window's state draws with, and the window colour.
std::set<QRgb> colours_of_function_view(const model::ViewState& state) {
    const prepared_function::Prepared p(state);
    views::Picture picture;
    views::zeichne_fkt(p.s, *p.d, picture);
    std::set<QRgb> colours{
        qRgb(state.window_colour.r, state.window_colour.g, state.window_colour.b)};
    for (const views::Op& op : picture.ops()) {
        const model::Colour c = op.kind == views::Op::Kind::text ? op.colour : op.pen.colour;
        colours.insert(qRgb(c.r, c.g, c.b));
    }
    return colours;
}

// Whether the window's picture at its zoom shows the function view's grey box whole, on every
// row and column of its four edges, and only the view's own colours (aliased, sharp).
void expect_whole_and_sharp(const MainWindow& w) {
    const QImage& image = w.picture();
    const double z = image.devicePixelRatio();
    const auto at = [z](int v) { return static_cast<int>(std::nearbyint(v * z)); };
    const QRgb grey = qRgb(128, 128, 128);
    const auto grey_in = [&](QRect band) {
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (image.pixel(x, y) == grey) return true;
        return false;
    };
    int gaps = 0;
    for (int y = at(40); y < at(674); ++y)
        gaps += !grey_in(QRect(QPoint(at(1), y), QPoint(at(4), y))) +
                !grey_in(QRect(QPoint(at(748), y), QPoint(at(751) - 1, y)));
    for (int x = at(6); x < at(746); ++x)
        gaps += !grey_in(QRect(QPoint(x, at(35)), QPoint(x, at(38)))) +
                !grey_in(QRect(QPoint(x, at(675)), QPoint(x, at(678) - 1)));
    EXPECT_EQ(gaps, 0);
    const std::set<QRgb> allowed = colours_of_function_view(w.state());
    int strangers = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) strangers += !allowed.contains(image.pixel(x, y));
    EXPECT_EQ(strangers, 0);
}

} // namespace

// The most common student laptop: zoom 0.9, the whole window on the work area, the whole
// picture in it.
TEST(MainWindowZoom, ALaptopStartsWithTheWholeWindowAndPicture) {
    Window win(laptop);
    EXPECT_EQ(win.w.zoom(), 0.9);
    EXPECT_TRUE(available_area(laptop).contains(QRect(win.w.pos(), outer_size(0.9))));
    EXPECT_EQ(win.w.picture().size(), client_size(0.9));
    expect_whole_and_sharp(win.w);
    win.w.use_zoom(0.75);
    expect_whole_and_sharp(win.w);
}

// Maximised on a projector the window fills the work area: the zoom is the largest at which
// the client area fits, the picture drawn at it; back at the start size all is as it was.
TEST(MainWindowZoom, TheZoomFollowsTheWindow) {
    Window win(projector);
    const QImage start = win.w.picture();
    EXPECT_LT(win.w.minimumSize().width(), win.w.maximumSize().width()); // resizable
    win.w.resize(maximised_on_projector);
    const double z = 1014.0 / 714;
    EXPECT_DOUBLE_EQ(win.w.zoom(), z);
    const QSize client = client_size(z);
    EXPECT_EQ(client.height(), 1014);
    const QPoint origin((1920 - client.width()) / 2, 0);
    EXPECT_EQ(win.w.control("P_fkt_text")->pos(), origin);
    EXPECT_EQ(win.w.control("Pschalter")->geometry(),
              zoomed(QRect(751, 0, 264, 714), z).translated(origin));
    EXPECT_EQ(win.w.picture().size(), client);
    expect_whole_and_sharp(win.w);

    win.w.resize(1016, 714);
    EXPECT_EQ(win.w.zoom(), 1);
    EXPECT_EQ(win.w.control("P_fkt_text")->pos(), QPoint(0, 0));
    EXPECT_EQ(win.w.picture(), start);

    // Maximised by the platform: the zoom that fills its screen.
    win.w.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return win.w.size() != QSize(1016, 714); }, 3000));
    EXPECT_TRUE(win.w.isMaximized());
    const QSize room = win.w.size();
    EXPECT_DOUBLE_EQ(win.w.zoom(), filling_zoom(room));
    EXPECT_TRUE(client_size(win.w.zoom()).width() == room.width() ||
                client_size(win.w.zoom()).height() == room.height());
}

// A key's step is the user's choice and is kept as such where the screen holds less: a laptop's
// Ctrl+0 keeps zoom 1 for the next start on a larger screen, not the 0.9 it shows.
TEST(MainWindowZoom, TheStepAKeyAsksForIsTheOneKept) {
    struct Row {
        const char* name;
        Qt::Key key;
        double shown, kept;
    };
    const Row rows[] = {
        {"Ctrl+0 on a laptop", Qt::Key_0, 0.9, 1},
        {"Ctrl+- below the laptop's zoom", Qt::Key_Minus, 0.75, 0.75},
        {"Ctrl+0 again", Qt::Key_0, 0.9, 1},
    };
    Window win(laptop);
    QSignalSpy chosen(&win.w, &MainWindow::zoom_chosen);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        win.key(row.key, Qt::ControlModifier);
        EXPECT_EQ(win.w.zoom(), row.shown);
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_EQ(chosen.takeLast().at(0).toDouble(), row.kept);
    }
}

// A zoom key that cannot zoom changes nothing and says why in the title, until the next
// command; a maximised window is not made smaller by the key that enlarges.
TEST(MainWindowZoom, AZoomKeyThatCannotZoomSaysSo) {
    Window win(projector);
    win.key(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(win.w.zoom(), 1.25);
    win.key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(win.w.zoom(), 1.25);
    EXPECT_EQ(win.w.windowTitle(),
              window_title("Größer passt das Fenster nicht auf diesen Bildschirm (125 %; "
                           "F11: Vollbild, F5: nur das Bild)"));
    win.click("Bsummind_plu");
    EXPECT_EQ(win.w.windowTitle(), window_title());

    win.w.resize(maximised_on_projector);
    const double maximised = win.w.zoom();
    win.key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(win.w.zoom(), maximised);
    EXPECT_EQ(win.w.size(), maximised_on_projector);

    for (int k = 0; k < 5; ++k) win.key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(win.w.zoom(), 0.75);
    EXPECT_EQ(win.w.windowTitle(), window_title("Kleinste Stufe erreicht (75 %)"));
}

// F5: the picture alone fills the screen at the largest zoom at which it fits, centred; the
// keys work as before; Escape, F5 again or F11 give the window back as it was.
TEST(MainWindowZoom, ThePictureAlone) {
    const Qt::Key leave_keys[] = {Qt::Key_Escape, Qt::Key_F5, Qt::Key_F11};
    for (Qt::Key leave : leave_keys) {
        SCOPED_TRACE(QKeySequence(leave).toString().toStdString());
        Window win;
        const QPoint before = win.w.pos();
        win.key(Qt::Key_F5);
        ASSERT_TRUE(win.w.isFullScreen());
        const QSize screen = win.w.screen()->geometry().size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return win.w.size() == screen; }, 3000))
            << win.w.width() << 'x' << win.w.height() << " on " << screen.width() << 'x'
            << screen.height();
        const double z = filling_zoom(screen, Fill::picture);
        EXPECT_DOUBLE_EQ(win.w.zoom(), z);
        EXPECT_GT(z, filling_zoom(screen)); // larger than the whole window would be
        EXPECT_EQ(win.w.control("P_fkt_text")->pos(), filling_origin(screen, z, Fill::picture));
        EXPECT_FALSE(win.w.control("Pschalter")->isVisible());

        win.key(Qt::Key_Plus);
        win.key(Qt::Key_PageDown);
        EXPECT_EQ(win.w.state().summind, 6);
        EXPECT_EQ(win.w.state().fktnr, 2);
        win.key(Qt::Key_K);

        win.key(leave);
        EXPECT_FALSE(win.w.isFullScreen());
        EXPECT_TRUE(QTest::qWaitFor([&] { return win.w.size() == QSize(1016, 714); }, 3000));
        EXPECT_EQ(win.w.zoom(), 1);
        EXPECT_EQ(win.w.pos(), before);
        EXPECT_TRUE(win.w.control("Pschalter")->isVisible());
        EXPECT_EQ(win.w.control("P_fkt_text")->pos(), QPoint(0, 0));
        EXPECT_EQ(frame_of(win.w.picture()), Frame::divided_box); // the view K chose
    }
}

// Maximised, then full screen or the picture alone and back: un-maximised, the window has the
// size and place it had before it was maximised, at its zoom.
TEST(MainWindowZoom, UnMaximisedAfterFullScreenTheWindowIsAsBefore) {
    struct Row {
        const char* name;
        Qt::Key there, back;
    };
    const Row rows[] = {
        {"F11, F11", Qt::Key_F11, Qt::Key_F11},
        {"F5, F5", Qt::Key_F5, Qt::Key_F5},
        {"F5, Escape", Qt::Key_F5, Qt::Key_Escape},
        {"F11, Escape", Qt::Key_F11, Qt::Key_Escape},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Window win(laptop);
        const QRect before = win.w.geometry();
        win.w.showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return win.w.size() != before.size(); }, 3000));
        win.key(row.there);
        ASSERT_TRUE(win.w.isFullScreen());
        win.key(row.back);
        ASSERT_TRUE(QTest::qWaitFor([&] { return win.w.isMaximized(); }, 3000));
        win.w.showNormal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return win.w.geometry() == before; }, 3000))
            << win.w.x() << ',' << win.w.y() << ' ' << win.w.width() << 'x' << win.w.height();
        EXPECT_EQ(win.w.zoom(), 0.9);
        EXPECT_EQ(win.w.control("P_fkt_text")->pos(), QPoint(0, 0));
    }
}

// An open editor moves when the window's zoom changes, so that the window at its new size
// does not grow under it: never over the function, n and spectrum controls.
TEST(MainWindowZoom, AnOpenEditorStaysClearOfTheControlsWhenTheZoomChanges) {
    Window win(projector);
    win.key(Qt::Key_Minus, Qt::ControlModifier);
    win.key(Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_EQ(win.w.zoom(), 0.75);
    win.w.command(core::Command::own_function_editor);
    const QWidget* editor = win.w.own_function_editor();
    ASSERT_NE(editor, nullptr);
    win.key(Qt::Key_0, Qt::ControlModifier);
    ASSERT_EQ(win.w.zoom(), 1);
    for (const char* used_with : {"Panel2", "Bfkt", "Panel3", "Bspek", "Panel7", "Panel8"}) {
        const QWidget* control = win.w.control(used_with);
        EXPECT_FALSE(editor->frameGeometry().intersects(
            QRect(control->mapToGlobal(QPoint(0, 0)), control->size())))
            << used_with;
    }
}
