// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's editor window: the mouse and keys on the canvas, the
// .wsk files, and FE in the main window until "<--" or "-->" returns to the function before.
#include "app/main_window.h"
#include "app/own_function_editor.h"
#include "expected_canvas.h"
#include "model/catalogue.h"
#include "model/english_texts.h"
#include "model/own_function_file.h"
#include "model/own_sound_samples.h"
#include "model/partial_sum_sound.h"
#include "recording_audio.h"
#include "recording_dialogs.h"
#include "resources/sound_item.h"
#include "views/own_function_curves.h"
#include "views/picture_queries.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace app;
using model::PeriodCorner;
using Points = std::vector<PeriodCorner>;

namespace {

// The points "copy" produces: value 1 on the first half period and −1 on the second, with the jump
// at t = 0.5 written as two corners.
const Points square{{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}};

// Pairs a recording dialog sink with an editor whose file chooser answers with `chosen`, read at
// call time. A test sets the path before clicking "open" or "save". `dialogs` and `chosen` are
// declared before `e`, so they exist when `e` is built with a reference to them.
struct Editor {
    RecordingDialogs dialogs;
    QString chosen; // the file name the file dialog answers with
    OwnFunctionEditor e{dialogs, [this](bool, QWidget*, model::Language) { return chosen; }};

    void click(const char* name) { e.findChild<QPushButton*>(name)->click(); }
    // Clicks at the canvas pixel that position_of gives for a corner, so tests speak in t and
    // value rather than pixels.
    void press(PeriodCorner p, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mouseClick(e.canvas(), b, m, e.position_of(p));
    }
    // One press, a single move and a release: the editor sees the drag as one gesture from `from`
    // to `to`.
    void drag(PeriodCorner from, PeriodCorner to, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mousePress(e.canvas(), Qt::LeftButton, m, e.position_of(from));
        QTest::mouseMove(e.canvas(), e.position_of(to));
        QTest::mouseRelease(e.canvas(), Qt::LeftButton, m, e.position_of(to));
    }
    const Points& points() const { return e.editing().points(); }
};

// Each line of a message the editor shows has its English (the dialogs show it line by line).
void expect_english_for_every_line(const QString& message) {
    // Dialog messages separate their lines with '\r'. Empty pieces are skipped so that a trailing
    // separator does not produce a line that english_of cannot find.
    for (const QString& line : message.split('\r', Qt::SkipEmptyParts))
        EXPECT_TRUE(model::english_of(line.toStdString()).has_value()) << line.toStdString();
}

} // namespace

TEST(OwnFunctionEditor, MouseAndKeysEditThePoints) {
    Editor ed;
    ed.click("copy"); // "Von F9 übernehmen": the odd square
    ASSERT_EQ(ed.points(), square);
    // The click at (0.26, 0.49) snaps to the grid: 0.26·24 = 6.24 gives 6/24 = 0.25, and 0.49·20 =
    // 9.8 gives 10/20 = 0.5. Its t lies between 0 and 0.5, so it becomes index 1.
    ed.press({0.26L, 0.49L});
    ASSERT_EQ(ed.points().size(), 5u);
    EXPECT_EQ(ed.points()[1], (PeriodCorner{0.25L, 0.5L})) << "snapped";
    // Dragging to (0.3, 0.7) snaps t to 7/24, since 0.3·24 = 7.2. The checks use tolerances
    // because the target passes through pixel positions.
    ed.drag({0.25L, 0.5L}, {0.3L, 0.7L});
    EXPECT_NEAR(static_cast<double>(ed.points()[1].y), 0.7, 1E-15);
    EXPECT_NEAR(static_cast<double>(ed.points()[1].t * 24), 7, 1E-12);
    // A right click on a point removes it, which leaves the square again.
    ed.press(ed.points()[1], Qt::RightButton);
    EXPECT_EQ(ed.points(), square);

    // Undo brings the removed point back and redo removes it again: each is one step.
    QTest::keyClick(ed.e.canvas(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed.points().size(), 5u) << "Ctrl+Z brings the removed point back";
    QTest::keyClick(ed.e.canvas(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ed.points(), square);

    // With Shift the point stays where the mouse is, off the grid; it is then selected.
    ed.press({0.7L, 0.33L}, Qt::LeftButton, Qt::ShiftModifier);
    // The shift-click lands near (0.7, 0.33), off the grid, with t between 0.5 and 1, so at index
    // 3. The tolerances allow for the pixel the click went through. Delete then removes the
    // selected point.
    ASSERT_EQ(ed.points().size(), 5u);
    EXPECT_NEAR(static_cast<double>(ed.points()[3].t), 0.7, 0.002);
    EXPECT_NEAR(static_cast<double>(ed.points()[3].y), 0.33, 0.01);
    QTest::keyClick(ed.e.canvas(), Qt::Key_Delete);
    EXPECT_EQ(ed.points(), square);
}

// The save test runs the save twice, first answering no and then yes, over a file that already
// exists.
TEST(OwnFunctionEditor, SavesAtomicallyAfterConfirmingAndRefusesABadFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("eigen.wsk");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    const auto content = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    for (const Answer answer : {Answer::nein, Answer::ja}) {
        RecordingDialogs dialogs(answer);
        OwnFunctionEditor e(dialogs, [&](bool, QWidget*, model::Language) { return path; });
        e.findChild<QLineEdit*>("name")->setText(QStringLiteral("Rechteck"));
        e.findChild<QPushButton*>("copy")->click();
        e.findChild<QPushButton*>("save")->click();
        // The only dialog is the yes/no question, and it names the file.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_TRUE(dialogs.shown[0].yes_no);
        EXPECT_TRUE(dialogs.shown[0].text.contains("eigen.wsk"));
        expect_english_for_every_line(dialogs.shown[0].text);
        // Answering no leaves the old bytes in place.
        if (answer == Answer::nein) {
            EXPECT_EQ(content(), "alt");
        }
    }
    // After the yes round the file holds exactly what write_own_function_file gives for the name
    // and the square.
    EXPECT_EQ(content().toStdString(), model::write_own_function_file({"Rechteck", square}));
    // The folder holds only the target file, so whatever the save wrote on the way left no second
    // file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"eigen.wsk"});

    Editor ed;
    ed.chosen = path;
    // A point is added before opening, so a successful open must visibly replace it. Opening a
    // valid file shows no dialog.
    ed.press({0.25L, 0.5L});
    ed.click("open");
    EXPECT_EQ(ed.e.function(), (model::OwnFunction{"Rechteck", square}));
    EXPECT_TRUE(ed.dialogs.shown.empty());

    const QString bad = dir.filePath("schlecht.wsk");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("WELLOSKOP-FE 1 x\n0,0\n2,1\n");
    f.close();
    ed.chosen = bad;
    // Edited again, so that `before` differs from a fresh editor. A refused open must keep exactly
    // these points.
    ed.press({0.25L, 0.5L});
    const Points before = ed.points();
    ed.click("open");
    ASSERT_EQ(ed.dialogs.shown.size(), 1u);
    EXPECT_EQ(ed.dialogs.shown[0].kind, DialogKind::warning);
    EXPECT_TRUE(ed.dialogs.shown[0].text.contains("Zeile 3: t liegt nicht zwischen 0 und 1"))
        << ed.dialogs.shown[0].text.toStdString();
    expect_english_for_every_line(ed.dialogs.shown[0].text);
    EXPECT_EQ(ed.points(), before) << "nothing changes";
}

// Runs once for each arrow button: either one leaves FE for the function shown before it, not for
// a neighbour of FE.
TEST(OwnFunctionEditor, UebernehmenShowsFeUntilTheArrowsReturnToTheFunctionBefore) {
    for (const char* arrow : {"Bfktnr_zur", "Bfktnr_vor"}) {
        RecordingDialogs dialogs;
        RecordingAudio audio{true};
        MainWindow w(dialogs, audio, [] { return ScreenFacts{1280, 1024, 96}; });
        w.command(core::Command::next_function);
        w.command(core::Command::next_function); // F3
        w.command(core::Command::own_function_editor);
        OwnFunctionEditor* e = w.own_function_editor();
        ASSERT_NE(e, nullptr);
        e->findChild<QLineEdit*>("name")->setText(QStringLiteral("Dreieck"));
        QTest::mouseClick(e->canvas(), Qt::LeftButton, {}, e->position_of({0.25L, 0.5L}));
        // "apply" puts the drawn function into the main window as FE.
        e->findChild<QPushButton*>("apply")->click();

        const auto* title = w.findChild<QLabel*>("L_Fkt_text");
        EXPECT_TRUE(title->text().contains("FE ( t ) : EIGENE FUNKTION Dreieck ,   k = "))
            << title->text().toStdString();
        EXPECT_TRUE(w.findChild<QPushButton*>("Bfkt")->text().endsWith("FE ( t )"));
        // The window's coefficients must equal those own_coefficients computes from the editor's
        // points.
        model::CoefficientArray a{}, b{};
        model::own_coefficients(e->function().points, a, b);
        EXPECT_EQ(w.data().a, a);
        // Playing the function yields one clip: the function's own samples at own_sound_rate,
        // wrapped as wave bytes.
        w.command(core::Command::play_function);
        ASSERT_EQ(audio.played.size(), 1u);
        EXPECT_EQ(audio.played[0],
                  wave_bytes(model::own_sound_samples(e->function()), model::own_sound_rate));

        // After the arrow, fktnr is back at 3 and the subject is the default core::Subject, no
        // longer the own function.
        w.findChild<QPushButton*>(arrow)->click();
        EXPECT_EQ(w.state().fktnr, 3) << arrow;
        EXPECT_TRUE(title->text().contains("F3 ( t )")) << title->text().toStdString();
        EXPECT_EQ(w.program().subject, core::Subject());
    }
}

// Only keys edit here. Right and Left move the selection, arrows up and down move the value, Ctrl
// with Left or Right moves the time, and Shift makes a step fine.
TEST(OwnFunctionEditor, KeysAloneEditThePoints) {
    Editor ed;
    ed.click("copy"); // the odd square
    QWidget* canvas = ed.e.canvas();
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(canvas, k, m);
    };
    key(Qt::Key_Right); // point 1 chosen (from none)
    key(Qt::Key_Right); // point 2: (0.5, 1)
    key(Qt::Key_Left);  // point 1: (0, 1)
    key(Qt::Key_Right); // point 2 again
    // Two coarse steps down take point 2 from 1 to 0.9, at 1/20 each.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_NEAR(static_cast<double>(ed.points()[1].y), 0.9, 1E-15);
    // Ctrl+Left moves t from 12/24 to 11/24. The fine step with Shift is 1/120 = 0.2/24, so the
    // next key gives 11.2/24.
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_NEAR(static_cast<double>(ed.points()[1].t * 24), 11, 1E-12);
    key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NEAR(static_cast<double>(ed.points()[1].t * 24), 11.2, 1E-12) << "a fifth of a step";
    // Insert puts a new point halfway between the selected point and the next one, (0.9, 11.2/24)
    // and (−1, 0.5), at index 2.
    key(Qt::Key_Insert); // halfway to (0.5, −1), on the straight piece
    ASSERT_EQ(ed.points().size(), 5u);
    EXPECT_NEAR(static_cast<double>(ed.points()[2].t), (11.2 / 24 + 0.5) / 2, 1E-15);
    EXPECT_NEAR(static_cast<double>(ed.points()[2].y), (0.9 - 1) / 2, 1E-15);
    key(Qt::Key_Delete);
    EXPECT_EQ(ed.points().size(), 4u);
    // Six edits were made: down, down, Ctrl+Left, Ctrl+Shift+Right, Insert and Delete. Six undos
    // give back the square, so selection moves add no undo steps.
    for (int k = 0; k < 6; ++k) key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed.points(), square) << "each key press was one step";
}

// The editor follows the main window's zoom: the canvas, the points on it and the fonts.
TEST(OwnFunctionEditor, TakesTheMainWindowsZoom) {
    RecordingDialogs dialogs;
    RecordingAudio audio{true};
    // Room beside the window at zoom 2, where the editor follows it whole.
    MainWindow w(dialogs, audio, [] { return ScreenFacts{7680, 4320, 96}; });
    w.command(core::Command::own_function_editor);
    OwnFunctionEditor* e = w.own_function_editor();
    ASSERT_NE(e, nullptr);
    // Sizes, font and a point's pixel are taken at zoom 1 to compare with zoom 2.
    const QSize canvas_at_1 = e->canvas()->size();
    const int font_at_1 = e->font().pixelSize();
    const QPoint point_at_1 = e->position_of({0.5L, 1});
    // The window's zoom reaches the editor: the canvas, its fonts, the button fonts and every
    // point position double.
    w.use_zoom(2);
    EXPECT_EQ(e->zoom(), 2);
    EXPECT_EQ(e->canvas()->size(), canvas_at_1 * 2);
    EXPECT_EQ(e->font().pixelSize(), 2 * font_at_1);
    EXPECT_EQ(e->findChild<QPushButton*>("apply")->font().pixelSize(), 2 * font_at_1);
    EXPECT_EQ(e->position_of({0.5L, 1}), point_at_1 * 2);
    // A click at zoom 2 lands on the grid point under the mouse.
    const std::size_t before = e->editing().points().size();
    // A click at zoom 2 must still snap to (0.25, 0.5), so the mapping from pixel to grid divides
    // by the zoom.
    QTest::mouseClick(e->canvas(), Qt::LeftButton, {}, e->position_of({0.25L, 0.5L}));
    ASSERT_EQ(e->editing().points().size(), before + 1);
    EXPECT_TRUE(std::find(e->editing().points().begin(), e->editing().points().end(),
                          PeriodCorner{0.25L, 0.5L}) != e->editing().points().end());
}

TEST(OwnFunctionEditor, GermanNamesForScreenReaders) {
    Editor ed;
    EXPECT_EQ(ed.e.windowTitle(), QStringLiteral("Eigene Funktion"));
    EXPECT_EQ(ed.e.canvas()->accessibleName(), QStringLiteral("Periode der eigenen Funktion"));
    EXPECT_EQ(ed.e.findChild<QLineEdit*>("name")->accessibleName(),
              QStringLiteral("Name der eigenen Funktion"));
    ed.click("copy");
    // Two Rights select point 2, (0.5, 1). The description gives the count, the 1-based point, t
    // with four decimals in periods and the value with two decimals.
    QTest::keyClick(ed.e.canvas(), Qt::Key_Right);
    QTest::keyClick(ed.e.canvas(), Qt::Key_Right);
    EXPECT_EQ(ed.e.canvas()->accessibleDescription(),
              QStringLiteral("4 Punkte, Punkt 2: t = 0.5000 T, Wert 1.00"));
    // Every button has a visible caption, which a screen reader can use as its name.
    for (const char* name : {"undo", "redo", "open", "save", "apply", "copy"})
        EXPECT_FALSE(ed.e.findChild<QPushButton*>(name)->text().isEmpty()) << name;
}

TEST(OwnFunctionEditor, PictureMenuEntryAndKeyEOpenTheEditor) {
    RecordingDialogs dialogs;
    RecordingAudio audio{true};
    MainWindow w(dialogs, audio, [] { return ScreenFacts{1280, 1024, 96}; });
    // The menu entry is found by its German text with the ellipsis, and its shortcut must be the
    // plain E key.
    QAction* entry = nullptr;
    for (QAction* a : w.actions())
        if (a->text() == QStringLiteral("Eigene Funktion …")) entry = a;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_E));
    // The editor is made on demand: there is none before it is asked for.
    EXPECT_EQ(w.own_function_editor(), nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // E is sent to a child control, so the shortcut has to work from within the window and not
    // only on the window itself.
    QTest::keyClick(w.control("Bspek"), Qt::Key_E);
    ASSERT_NE(w.own_function_editor(), nullptr);
    EXPECT_TRUE(w.own_function_editor()->isVisible());
}

// After "Übernehmen" every view of the window shows FE: the spectrum of its coefficients,
// its even/odd parts, its convergence, and the partial sum as sound.
TEST(OwnFunctionEditor, EveryViewOfTheWindowShowsFe) {
    RecordingDialogs dialogs;
    RecordingAudio audio{true};
    MainWindow w(dialogs, audio, [] { return ScreenFacts{1280, 1024, 96}; });
    // A triangle given only by its peaks at t = 0.25 and 0.75.
    const model::OwnFunction triangle{"Dreieck", {{0.25L, 1}, {0.75L, -1}}};
    w.show_own_function(triangle);
    // picture_of gives the drawing operations, for text queries. canvas_of paints and crops the
    // same 751×644 area, below the top 34 rows, that is compared from the window.
    const auto picture_of = [&](views::ViewKind view) {
        views::Picture p;
        core::draw(*program_of(w.state(), &triangle), view, p);
        return p;
    };
    const auto canvas_of = [&](views::ViewKind view) {
        return painted(*program_of(w.state(), &triangle), view).copy(0, 34, 751, 644);
    };
    // At first the window shows the function view of FE.
    const QImage shown_at_start = w.picture().copy(0, 34, 751, 644);
    EXPECT_EQ(shown_at_start, canvas_of(views::ViewKind::function));
    const auto click = [&](const char* name) {
        QTest::mouseClick(w.control(name), Qt::LeftButton);
    };
    // Triggers each window action whose shortcut is the key, as a press of that key in the menu
    // would.
    const auto menu_entry = [&](Qt::Key key) {
        for (QAction* a : w.actions())
            if (a->shortcut() == QKeySequence(key)) a->trigger();
    };
    // Bko_phi shows the spectrum, Bger_unger the even and odd parts, whose drawing must name FE (
    // - t ).
    click("Bko_phi");
    EXPECT_EQ(w.picture().copy(0, 34, 751, 644), canvas_of(views::ViewKind::spectrum));
    click("Bger_unger");
    EXPECT_EQ(w.picture().copy(0, 34, 751, 644), canvas_of(views::ViewKind::even_odd));
    EXPECT_NE(picture_queries::find_text(picture_of(views::ViewKind::even_odd), "FE ( - t )"),
              nullptr);
    // K shows the convergence view, and P plays the partial sum up to summind at
    // partial_sound_rate rather than the function's own samples.
    menu_entry(Qt::Key_K);
    EXPECT_EQ(w.picture().copy(0, 34, 751, 644), canvas_of(views::ViewKind::convergence));
    menu_entry(Qt::Key_P);
    ASSERT_EQ(audio.played.size(), 1u);
    model::CoefficientArray a{}, b{};
    model::own_coefficients(triangle.points, a, b);
    EXPECT_EQ(audio.played[0], wave_bytes(model::partial_sum_samples(a, b, w.state().summind),
                                          model::partial_sound_rate));
}

// FE's ideal wave is sampled as the items of the straight-line functions are: the triangle
// drawn by its peaks sounds exactly as F4's item.
TEST(OwnFunctionEditor, FeSoundsInTheItemsFormat) {
    // The name does not enter the sound, so it is left empty here.
    const model::OwnFunction triangle{"", {{0.25L, 1}, {0.75L, -1}}};
    EXPECT_EQ(wave_bytes(model::own_sound_samples(triangle), model::own_sound_rate),
              resources::sound_item(4));
}

// After every command the selection names a point that exists (or none): the keys that act
// on it never reach past the list.
TEST(OwnFunctionEditor, TheSelectionStaysValidAfterEveryCommand) {
    // A two-point file of version 2 with its closing line, used to replace all points in the
    // middle of the test.
    QTemporaryDir dir;
    const QString two = dir.filePath("zwei.wsk");
    QFile f(two);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("WELLOSKOP-FE 2 zwei\n0,0\n0.5,1\nEND 2\n");
    f.close();
    Editor ed;
    ed.chosen = two;
    QWidget* canvas = ed.e.canvas();
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(canvas, k, m);
    };
    // A selection is valid from −1, meaning none, up to the last index of the points.
    const auto expect_valid = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_LT(ed.e.selected_point(), static_cast<int>(ed.points().size()));
        EXPECT_GE(ed.e.selected_point(), -1);
    };
    // The square plus three inserted points is seven points. After five Rights the selection is 6,
    // the last index, which the undos that remove points must pull back into range.
    ed.click("copy");
    for (int i = 0; i < 3; ++i) key(Qt::Key_Insert);
    for (int i = 0; i < 5; ++i) key(Qt::Key_Right);
    EXPECT_EQ(ed.e.selected_point(), 6);
    for (int i = 0; i < 3; ++i) {
        key(Qt::Key_Z, Qt::ControlModifier);
        expect_valid("undo");
    }
    key(Qt::Key_Up);
    key(Qt::Key_Insert);
    expect_valid("up and insert after the undos");
    for (int i = 0; i < 5; ++i) key(Qt::Key_Right);
    ed.click("undo");
    expect_valid("the undo button");
    ed.click("redo");
    expect_valid("redo");
    for (int i = 0; i < 5; ++i) key(Qt::Key_Right);
    // Opening a file brings a new set of points and clears the selection to −1.
    ed.click("open");
    EXPECT_EQ(ed.e.selected_point(), -1) << "a new set of points";
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    // With only two points, deleting runs into the editor's minimum of two. Whether or not a point
    // goes, the selection must stay in range.
    key(Qt::Key_Delete);
    expect_valid("delete");
    key(Qt::Key_Delete);
    expect_valid("delete refused");
    for (int i = 0; i < 5; ++i) key(Qt::Key_Right);
    // "copy" replaces the points with a starting shape and clears the selection.
    ed.click("copy");
    EXPECT_EQ(ed.e.selected_point(), -1) << "a starting shape";
    // Up and Insert with nothing selected must not index into the list.
    key(Qt::Key_Up);
    key(Qt::Key_Insert);
    expect_valid("insert with none selected");
}

// The editor beside the main window: a window of its own, the picture it edits never under
// it where the screen has room.
TEST(OwnFunctionEditor, ACompanionWindowBesideThePicture) {
    // One screen with room beside the window and one where the work area is too small for that.
    struct Case {
        const char* name;
        ScreenFacts screen;
        bool clear_of_picture; // else no room beside the window: clear of the controls only
    };
    const Case cases[] = {
        {"1920 x 1080", {1920, 1080, 96, 0, 0, 1920, 1080}, true},
        {"1366 x 768 with a task bar", {1366, 768, 96, 0, 0, 1366, 728}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs dialogs;
        RecordingAudio audio{true};
        // The screen factory returns this case's screen, so the window places itself and the
        // editor on it.
        MainWindow w(dialogs, audio, [&] { return c.screen; });
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.command(core::Command::own_function_editor);
        OwnFunctionEditor* e = w.own_function_editor();
        ASSERT_NE(e, nullptr);
        // The editor is a top-level window of its own: no parent, not a dialog or tool window, not
        // kept on top, and able to be minimised.
        EXPECT_EQ(e->parentWidget(), nullptr);
        EXPECT_TRUE(e->windowFlags().testFlag(Qt::Window));
        EXPECT_FALSE(e->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(e->windowType(), Qt::Window) << "not a dialog or tool window";
        EXPECT_TRUE(e->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // Without WA_QuitOnClose, closing the editor alone does not count towards ending the
        // application.
        EXPECT_FALSE(e->testAttribute(Qt::WA_QuitOnClose));
        // The picture is the left 751×714 area of the client, scaled by the zoom, in global
        // coordinates.
        const QRect picture(w.mapToGlobal(QPoint(0, 0)),
                            QSize(qRound(751 * w.zoom()), qRound(714 * w.zoom())));
        const QRect available(c.screen.available_x, c.screen.available_y, c.screen.available_width,
                              c.screen.available_height);
        // On the large screen the editor must miss the picture. On the laptop it may cover it, but
        // never the controls used with it.
        EXPECT_EQ(e->frameGeometry().intersects(picture), !c.clear_of_picture);
        EXPECT_TRUE(available.contains(e->frameGeometry()));
        for (const char* used_with : {"Panel2", "Bfkt", "Panel3", "Bspek", "Panel7", "Panel8"}) {
            const QWidget* control = w.control(used_with);
            EXPECT_FALSE(e->frameGeometry().intersects(
                QRect(control->mapToGlobal(QPoint(0, 0)), control->size())))
                << used_with;
        }
        // The window is closed so that the next case starts with none open.
        w.close();
    }
}

// The main window follows every edit at once: the view on screen, here the spectrum, shows
// the function as it is in the editor.
TEST(OwnFunctionEditor, TheWindowFollowsEachEdit) {
    RecordingDialogs dialogs;
    RecordingAudio audio{true};
    MainWindow w(dialogs, audio, [] { return ScreenFacts{1280, 1024, 96}; });
    // The spectrum is shown before the editor opens, so the edit has to redraw a view other than
    // the function view.
    QTest::mouseClick(w.control("Bko_phi"), Qt::LeftButton);
    w.command(core::Command::own_function_editor);
    OwnFunctionEditor* e = w.own_function_editor();
    e->findChild<QPushButton*>("copy")->click();
    QTest::mouseClick(e->canvas(), Qt::LeftButton, {}, e->position_of({0.25L, 0.5L}));
    // There is no "apply": one click in the editor already makes the window's subject the edited
    // function.
    EXPECT_EQ(w.program().subject, core::Subject(e->function()));
    const model::OwnFunction f = e->function();
    EXPECT_EQ(w.picture().copy(0, 34, 751, 644),
              painted(*program_of(w.state(), &f), views::ViewKind::spectrum).copy(0, 34, 751, 644));
    // An undo in the editor reaches the window as well.
    e->undo();
    EXPECT_EQ(w.program().subject.own_points(), square) << "an undo as well";
}

// A drag over free grid draws: the stroke becomes a few corners, one step of undo.
TEST(OwnFunctionEditor, AStrokeByHandBecomesAPolyline) {
    // The press at (0.1, 0) hits no point, so dragging draws.
    Editor ed;
    ed.click("copy"); // the odd square
    QTest::mousePress(ed.e.canvas(), Qt::LeftButton, {}, ed.e.position_of({0.1L, 0}));
    // Forty moves along the straight line y = 3(t − 0.1), ending at (0.4, 0.9).
    for (int i = 1; i <= 40; ++i) {
        const long double t = 0.1L + 0.3L * i / 40;
        QTest::mouseMove(ed.e.canvas(), ed.e.position_of({t, (t - 0.1L) * 3}));
    }
    QTest::mouseRelease(ed.e.canvas(), Qt::LeftButton, {}, ed.e.position_of({0.4L, 0.9L}));
    const Points& p = ed.points();
    // A straight stroke reduces to about its two ends added to the square's four points, so five
    // or six points. Its first corner is near (0.1, 0) and the next near the value 0.9.
    ASSERT_LE(p.size(), 6u) << "a straight stroke is one piece";
    ASSERT_GE(p.size(), 5u);
    EXPECT_EQ(p.front(), square.front());
    EXPECT_NEAR(static_cast<double>(p[1].t), 0.1, 0.01);
    EXPECT_NEAR(static_cast<double>(p[1].y), 0, 0.01);
    EXPECT_NEAR(static_cast<double>(p[2].y), 0.9, 0.01);
    // The whole stroke is one undo step.
    ed.e.undo();
    EXPECT_EQ(ed.points(), square);
}

// The messages say what holds now; the name field keeps whole characters, and a file of
// version 1 is said to be unchecked.
TEST(OwnFunctionEditor, MessagesThatHoldNowAndWholeCharactersInTheName) {
    Editor ed;
    auto* status = ed.e.findChild<QLabel*>("status");
    ed.click("copy");
    // Three rounds of selecting and deleting from four points. The third delete is refused, and
    // the status names the minimum of two.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(ed.e.canvas(), Qt::Key_Right);
        QTest::keyClick(ed.e.canvas(), Qt::Key_Delete);
    }
    EXPECT_EQ(status->text(), QStringLiteral("Die Funktion braucht mindestens 2 Punkte."));
    // A click adds a third point, the refusal no longer holds, and the status is cleared. The
    // readout shows the new point's t.
    ed.press({0.25L, 0.5L});
    EXPECT_TRUE(status->text().isEmpty()) << "three points now";
    EXPECT_TRUE(ed.e.findChild<QLabel*>("readout")->text().contains("t = 0.2500 T"));

    auto* name = ed.e.findChild<QLineEdit*>("name");
    QString family;
    // One more than the limit of characters, each made of three code points joined by zero-width
    // joiners, then a right-to-left override. It all arrives as one input-method commit, as typing
    // would not.
    for (int i = 0; i < model::own_name_max_chars + 1; ++i)
        family += QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QInputMethodEvent typed;
    typed.setCommitString(family + QString::fromUtf8("\u202E"));
    QApplication::sendEvent(name, &typed);
    // The name is cut at whole characters to the limit, with no '?' in place of a broken one, and
    // the status says that something was changed.
    EXPECT_EQ(model::own_name_length(ed.e.function().name), model::own_name_max_chars);
    EXPECT_TRUE(model::valid_own_name(ed.e.function().name));
    EXPECT_EQ(ed.e.function().name.find('?'), std::string::npos);
    EXPECT_FALSE(status->text().isEmpty());

    QTemporaryDir dir;
    ed.chosen = dir.filePath("alt.wsk");
    QFile old(ed.chosen);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A version 1 file loads, but the status says it is of version 1.
    old.write("WELLOSKOP-FE 1 alt\n0,0\n0.5,1\n");
    old.close();
    ed.click("open");
    EXPECT_TRUE(status->text().contains("Version 1")) << status->text().toStdString();
    // The shape with data 9 is listed as "F9" followed by two spaces and its title.
    const auto* shapes = ed.e.findChild<QComboBox*>("shape");
    EXPECT_TRUE(shapes->itemText(shapes->findData(9)).startsWith("F9  ")) << "with its title";
    EXPECT_GT(shapes->itemText(shapes->findData(9)).size(), 6);
}

// A name of an earlier version's file, longer than a typed one may be, stays whole through
// an edit within its length and a save, and in the main window's title, where it fits.
TEST(OwnFunctionEditor, KeepsALongNameFromAnEarlierFileWhole) {
    // The name is longer than a typed one may be, in a version 1 file.
    const std::string long_name = "Sägezahn mit Gleichanteil";
    Editor ed;
    QTemporaryDir dir;
    ed.chosen = dir.filePath("alt.wsk");
    QFile old(ed.chosen);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(("WELLOSKOP-FE 1 " + long_name + "\n0,1\n0.5,1\n0.5,-1\n1,-1\n").c_str());
    old.close();
    ed.click("open");
    auto* name = ed.e.findChild<QLineEdit*>("name");
    // Removing the last character and typing it again keeps the name at its old length, so it
    // stays whole.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, "l");
    EXPECT_EQ(ed.e.function().name, long_name);

    RecordingAudio audio{true};
    // The window's title shows the whole name at 1280×1024.
    MainWindow w(ed.dialogs, audio, [] { return ScreenFacts{1280, 1024, 96}; });
    w.show_own_function(ed.e.function());
    const QString title = w.findChild<QLabel*>("L_Fkt_text")->text();
    EXPECT_TRUE(title.contains(QString::fromUtf8("EIGENE FUNKTION Sägezahn mit Gleichanteil ,")))
        << title.toStdString();

    ed.chosen = dir.filePath("neu.wsk");
    // Saving writes a version 2 header with the whole name.
    ed.click("save");
    QFile saved(ed.chosen);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith(("WELLOSKOP-FE 2 " + long_name + "\n").c_str()));
}

// "Öffnen …" opens regular files only, at once: a pipe nobody writes to would block the
// window for ever. "Speichern …" keeps the exporter's rules: a pipe or a device stays what it
// is, a file nobody may write stays as it is, with German reasons.
TEST(OwnFunctionEditor, FilesWithTheExportersRulesAndNeverAWait) {
    // A FIFO, a folder and a file with its write permission removed serve as targets that cannot
    // be used.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.wsk");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString folder = dir.filePath("ordner.wsk");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString read_only = dir.filePath("fest.wsk");
    {
        QFile f(read_only);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    ASSERT_TRUE(QFile::setPermissions(read_only, QFile::ReadOwner | QFile::ReadGroup));
    struct Case {
        const char* name;
        const char* button;
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {"open a pipe", "open", fifo, "Das ist eine Pipe"},
        {"open a folder", "open", folder, "Das ist ein Ordner"},
        {"open a device", "open", QStringLiteral("/dev/zero"), "Das ist ein Gerät"},
        {"save into a pipe nobody reads", "save", fifo, "Am anderen Ende der Pipe liest niemand."},
        {"save over a read-only file", "save", read_only, "Keine Berechtigung zum Schreiben."},
        {"save over a folder", "save", folder, "Das ist ein Ordner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Yes to the replace question, so saving goes on to the check that refuses.
        RecordingDialogs dialogs(Answer::ja); // "ersetzen?"
        OwnFunctionEditor e(dialogs, [&](bool, QWidget*, model::Language) { return c.path; });
        const Points before = e.editing().points();
        e.findChild<QPushButton*>(c.button)->click();
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().kind, DialogKind::warning);
        EXPECT_TRUE(dialogs.shown.back().text.contains(QString::fromUtf8(c.reason)))
            << dialogs.shown.back().text.toStdString();
        expect_english_for_every_line(dialogs.shown.back().text);
        // Each refused case leaves the points unchanged and ends with a warning that gives the
        // reason and has an English version for every line.
        EXPECT_EQ(e.editing().points(), before);
    }
    // The FIFO is still a FIFO and not replaced by a regular file. The read-only file keeps its
    // bytes and gets no write permission.
    EXPECT_TRUE(QFileInfo(fifo).isFile() == false && QFileInfo(fifo).exists()) << "still a pipe";
    QFile kept(read_only);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "alt");
    EXPECT_EQ(QFileInfo(read_only).permissions() &
                  (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
              0);

    // A pipe with a reader is written in place.
    const int reader = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    RecordingDialogs dialogs(Answer::ja);
    OwnFunctionEditor e(dialogs, [&](bool, QWidget*, model::Language) { return fifo; });
    e.save_click();
    // Only the replace question is shown: writing into a read pipe is no error.
    ASSERT_EQ(dialogs.shown.size(), 1u) << "only the question";
    EXPECT_TRUE(dialogs.shown[0].yes_no);
    // Reads up to 4096 bytes at once. std::max with 0 turns a failed read's −1 into an empty
    // string.
    std::string received(4096, '\0');
    received.resize(static_cast<std::size_t>(
        std::max<ssize_t>(0, ::read(reader, received.data(), received.size()))));
    ::close(reader);
    EXPECT_EQ(received, model::write_own_function_file(e.function()));
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// In English the title, every caption, the readout and what a screen reader hears have their
// English, set anew as the editor changes; German comes back as the editor that never left
// German shows it.
TEST(OwnFunctionEditor, SpeaksTheChosenLanguage) {
    // Collects every visible and spoken text in child order. Both editors have the same widgets,
    // so entry k of one list pairs with entry k of the other.
    const auto texts = [](const OwnFunctionEditor& e) {
        QStringList t{e.windowTitle(), e.findChild<QLineEdit*>("name")->placeholderText()};
        for (QLabel* l : e.findChildren<QLabel*>()) t << l->text();
        for (QPushButton* b : e.findChildren<QPushButton*>()) t << b->text();
        for (QWidget* w : e.findChildren<QWidget*>())
            t << w->accessibleName() << w->accessibleDescription();
        return t << e.accessibleName();
    };
    Editor de, en;
    en.e.set_language(model::Language::english);
    // The same click and shape choice in both editors, so the readout and descriptions hold text
    // to compare.
    for (Editor* ed : {&de, &en}) {
        ed->press({0.5L, 0.5L});
        ed->e.findChild<QComboBox*>("shape")->setCurrentIndex(1);
    }
    const QStringList german = texts(de.e), english = texts(en.e);
    ASSERT_EQ(english.size(), german.size());
    for (qsizetype k = 0; k < german.size(); ++k) {
        // Empty entries have nothing to translate.
        if (german[k].isEmpty()) continue;
        SCOPED_TRACE(german[k].toStdString());
        EXPECT_EQ(english[k].toStdString(), model::english_of(german[k].toStdString()));
    }
    EXPECT_EQ(english[0], "Own function");
    // The starting shapes by the catalogue's titles.
    const auto* shapes_de = de.e.findChild<QComboBox*>("shape");
    const auto* shapes_en = en.e.findChild<QComboBox*>("shape");
    // An English shape item is the German item with the catalogue title replaced by its English.
    for (int k = 0; k < shapes_de->count(); ++k) {
        const std::string_view title =
            model::catalogue_entry(model::fkt_typ(shapes_de->itemData(k).toInt())).title_t;
        const QString german_item = shapes_de->itemText(k);
        ASSERT_TRUE(german_item.contains(QString::fromUtf8(title)));
        EXPECT_EQ(shapes_en->itemText(k),
                  QString(german_item)
                      .replace(QString::fromUtf8(title),
                               QString::fromStdString(model::english_of(title).value())));
    }
    // Switching back to German must give the texts of an editor that never left German.
    en.e.set_language(model::Language::german);
    EXPECT_EQ(texts(en.e), german);
    EXPECT_EQ(shapes_en->itemText(0), shapes_de->itemText(0));
}

// The file dialogs for .wsk files in the editor's language: Qt's own dialog, its title and
// the file type.
TEST(OwnFunctionEditor, FileDialogsInTheChosenLanguage) {
    struct Seen {
        QString title;
        QStringList filters;
    };
    // The zero timer fires once the modal dialog's event loop is running. It records the title and
    // filters, then rejects, so choose_wsk_file returns empty. The ASSERT inside only leaves the
    // timer lambda.
    const auto seen_in = [](bool for_saving, model::Language l) {
        Seen seen;
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = {dialog->windowTitle(), dialog->nameFilters()};
            dialog->reject();
        });
        EXPECT_TRUE(choose_wsk_file(for_saving, nullptr, l).isEmpty());
        return seen;
    };
    const Seen open = seen_in(false, model::Language::german),
               save = seen_in(true, model::Language::german);
    EXPECT_EQ(open.title, "Eigene Funktion öffnen");
    EXPECT_EQ(save.title, "Eigene Funktion speichern");
    EXPECT_EQ(open.filters, QStringList{"Eigene Funktionen (*.wsk)"});
    // For open and for save, the English title and the single filter are the English of the German
    // ones.
    for (const auto& [for_saving, german] : {std::pair{false, open}, std::pair{true, save}}) {
        const Seen english = seen_in(for_saving, model::Language::english);
        EXPECT_EQ(english.title.toStdString(), model::english_of(german.title.toStdString()));
        ASSERT_EQ(english.filters.size(), 1);
        EXPECT_EQ(english.filters[0].toStdString(),
                  model::english_of(german.filters[0].toStdString()));
    }
    // The editor asks in its language.
    std::vector<model::Language> asked;
    RecordingDialogs dialogs;
    // The chooser records the language it is asked in: German by default, English after
    // set_language.
    OwnFunctionEditor e(dialogs, [&asked](bool, QWidget*, model::Language l) {
        asked.push_back(l);
        return QString();
    });
    e.open_click();
    e.set_language(model::Language::english);
    e.save_click();
    EXPECT_EQ(asked, (std::vector{model::Language::german, model::Language::english}));
}
