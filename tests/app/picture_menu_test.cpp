// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's context menu and its keys in the real window under the offscreen platform:
// where the menu opens, its texts, the commands its rows and keys run, and that every
// command of the control panel leaves the convergence view as it leaves the line spectrum.
#include "app/picture_menu.h"
#include "core/program.h"
#include "expected_canvas.h"
#include "model/catalogue.h"
#include "model/partial_sum_sound.h"
#include "test_window.h"
#include "window_commands.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

using namespace app;

namespace {

// Questions are answered "Nein", so that the snapshot command writes no file.
struct Window : TestWindow {
    explicit Window(ScreenFacts screen = standard_screen) : TestWindow(screen, Answer::nein) {}

    // A right click at p of the window; the menu if it opened.
    QMenu* right_click(QPoint p) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, p, w.mapToGlobal(p));
        QApplication::sendEvent(&w, &event);
        QMenu* menu = w.findChild<QMenu*>();
        return menu && menu->isVisible() ? menu : nullptr;
    }
    QImage canvas() const { return canvas_of(w.picture()); }
};

using Shown = views::ViewKind;

QByteArray partial_sum_wave(int nr, int n) {
    model::CoefficientArray a, b;
    model::fill_coefficients(model::fkt_typ(nr), a, b);
    return wave_bytes(model::partial_sum_samples(a, b, n), model::partial_sound_rate);
}

} // namespace

TEST(PictureMenu, EntriesAndTheirTexts) {
    ASSERT_EQ(picture_menu_entries.size(), 26u);
    EXPECT_EQ(picture_menu_text(picture_menu_entries[0], 5), "Konvergenz der Partialsumme");
    EXPECT_EQ(picture_menu_entries[0].key, QKeyCombination(Qt::Key_K));
    EXPECT_EQ(picture_menu_text(picture_menu_entries[1], 5),
              QStringLiteral("Partialsumme anhören (n = 5)"));
    EXPECT_EQ(picture_menu_text(picture_menu_entries[1], 30),
              QStringLiteral("Partialsumme anhören (n = 30)"));
    EXPECT_EQ(picture_menu_entries[1].key, QKeyCombination(Qt::Key_P));
    EXPECT_EQ(picture_menu_text(picture_menu_entries[2], 5), QStringLiteral("Eigene Funktion …"));
    EXPECT_EQ(picture_menu_entries[2].key, QKeyCombination(Qt::Key_E));
    EXPECT_EQ(picture_menu_entries[3].key, QKeyCombination(Qt::Key_S));
    EXPECT_EQ(picture_menu_entries[13].key, QKeyCombination(Qt::Key_A));
    EXPECT_EQ(picture_menu_entries[14].key, QKeyCombination(Qt::Key_R));
    EXPECT_EQ(picture_menu_entries[15].key, QKeyCombination(Qt::Key_F5));
}

TEST(PictureMenu, OpensOnThePictureOnlyWithTheCurrentN) {
    Window win;
    for (const QPoint outside : {QPoint(900, 300), QPoint(300, 10), QPoint(300, 690)})
        EXPECT_EQ(win.right_click(outside), nullptr) << outside.x() << ',' << outside.y();
    win.click("Bsummind_plu");
    win.click("Bsummind_plu");
    QMenu* menu = win.right_click(QPoint(300, 300));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 26);
    EXPECT_EQ(actions[0]->text(), "Konvergenz der Partialsumme");
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Partialsumme anhören (n = 7)"));
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::Key_K));
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(Qt::Key_P));
    menu->close();

    // Each row runs its command.
    actions[0]->trigger();
    EXPECT_EQ(win.canvas(), expected_canvas(win.w.state(), Shown::convergence));
    actions[1]->trigger();
    ASSERT_EQ(win.audio.played.size(), 1u);
    EXPECT_EQ(win.audio.played[0], partial_sum_wave(1, 7));
    EXPECT_TRUE(win.dialogs.shown.empty());
}

// At zoom 2 the picture and its panels are twice as large, and so is where the menu opens:
// (1200, 600) is on the picture only at zoom 2, (600, 40) only at zoom 1.
TEST(PictureMenu, OpensOnThePictureAtTheZoom) {
    Window win(ScreenFacts{3840, 2160, 96});
    win.w.use_zoom(2);
    ASSERT_EQ(win.w.zoom(), 2);
    for (const QPoint outside : {QPoint(600, 40), QPoint(600, 1380), QPoint(1600, 600)})
        EXPECT_EQ(win.right_click(outside), nullptr) << outside.x() << ',' << outside.y();
    for (const QPoint inside : {QPoint(1200, 600), QPoint(4, 1340)}) {
        QMenu* menu = win.right_click(inside);
        ASSERT_NE(menu, nullptr) << inside.x() << ',' << inside.y();
        menu->close();
    }
}

TEST(PictureMenu, KeysRunTheCommandsWhereverTheFocusIs) {
    Window win;
    win.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w));
    win.click("Bfktnr_vor");
    win.choose("Rbunt", 1);
    QTest::keyClick(win.w.control("Bspek"), Qt::Key_K);
    EXPECT_EQ(win.canvas(), expected_canvas(win.w.state(), Shown::convergence));
    win.click("Bsummind_min");
    QTest::keyClick(&win.w, Qt::Key_P);
    QTest::keyClick(win.w.control("Bfkt"), Qt::Key_P);
    ASSERT_EQ(win.audio.played.size(), 2u);
    EXPECT_EQ(win.audio.played[0], partial_sum_wave(2, 4));
    EXPECT_EQ(win.audio.played[1], win.audio.played[0]);
    EXPECT_TRUE(win.dialogs.shown.empty());
}

TEST(PictureMenu, PartialSumWithoutDeviceSaysSo) {
    RecordingDialogs dialogs;
    RecordingAudio audio(false);
    MainWindow w(dialogs, audio, [] { return standard_screen; });
    w.command(core::Command::play_partial_sum);
    EXPECT_TRUE(audio.played.empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, DialogKind::information);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Da bei Ihrem Rechner keine Soundkarte"));
}

// Two windows in the same state, one showing the line spectrum and one the convergence view,
// get the same command of the control panel, by button, radio item or key. The commands that
// change what the convergence view shows (function, n, argument, scheme) keep it up, drawn
// for the new state with the new n marked; every other command that draws leaves it as it
// leaves the spectrum; the sound and the snapshot leave both views alone.
TEST(PictureMenu, TheConvergenceViewFollowsTheCommandsOfWhatItShows) {
    for (const UserCommand& c : user_commands()) {
        if (c.input == UserCommand::Input::menu_key || c.command == core::Command::quit) continue;
        SCOPED_TRACE(c.name);
        Window spectrum, convergence;
        spectrum.activate(); // the first activation draws the function view
        convergence.activate();
        spectrum.click("Bspek");
        convergence.w.command(core::Command::convergence);
        ASSERT_EQ(convergence.canvas(), expected_canvas(convergence.w.state(), Shown::convergence));
        core::Program after = convergence.w.program();
        const std::optional<Shown> drawn = core::run(after, c.command).draw;
        c.give(spectrum.w);
        c.give(convergence.w);
        if (drawn == Shown::convergence) {
            EXPECT_EQ(convergence.canvas(),
                      expected_canvas(convergence.w.state(), Shown::convergence));
            EXPECT_EQ(convergence.w.state().fktnr, spectrum.w.state().fktnr);
            EXPECT_EQ(convergence.w.state().summind, spectrum.w.state().summind);
        } else if (drawn) {
            EXPECT_EQ(convergence.canvas(), spectrum.canvas());
        } else {
            EXPECT_EQ(spectrum.canvas(), expected_canvas(spectrum.w.state(), Shown::spectrum));
            EXPECT_EQ(convergence.canvas(),
                      expected_canvas(convergence.w.state(), Shown::convergence));
        }
        // The title line names the function shown, whichever view shows it.
        EXPECT_EQ(convergence.caption("L_Fkt_text"), spectrum.caption("L_Fkt_text"));
        EXPECT_EQ(convergence.audio.played, spectrum.audio.played);
        EXPECT_EQ(convergence.dialogs.shown.size(), spectrum.dialogs.shown.size());
    }
}

// Shift+F10 and the menu key open the menu on the picture, where the keyboard user looks.
TEST(PictureMenu, OpensByKeyAtThePicture) {
    const QKeyCombination keys[] = {Qt::SHIFT | Qt::Key_F10, QKeyCombination(Qt::Key_Menu)};
    for (const QKeyCombination k : keys) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        Window win;
        win.activate();
        QTest::keyClick(win.w.control("Bfkt"), k.key(), k.keyboardModifiers());
        auto* menu = win.w.findChild<QMenu*>();
        ASSERT_TRUE(menu && menu->isVisible());
        // On the picture; a menu taller than the room below it is moved up to end at the
        // screen's bottom, still over the picture's columns.
        const QPoint at = win.w.mapFromGlobal(menu->pos());
        const bool moved_up_to_fit =
            menu->frameGeometry().bottom() >= menu->screen()->availableGeometry().bottom() - 1;
        EXPECT_TRUE(QRect(0, 34, 751, 644).contains(at) ||
                    (moved_up_to_fit && at.x() >= 0 && at.x() < 751))
            << at.x() << ',' << at.y();
        // Chosen by the keyboard: the first row.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(win.canvas(), expected_canvas(win.w.state(), Shown::convergence));
    }
}

// Hovering over the picture tells how its menu opens and what it holds, with the keys; over
// the control panel the buttons' own tips stay.
TEST(PictureMenu, ThePictureTellsOfItsMenu) {
    Window win;
    win.activate();
    QHelpEvent on_picture(QEvent::ToolTip, QPoint(300, 300), win.w.mapToGlobal(QPoint(300, 300)));
    QApplication::sendEvent(&win.w, &on_picture);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString hint = QToolTip::text();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Rechtsklick, Umschalt+F10 oder Menütaste")))
        << hint.toStdString();
    for (const PictureMenuEntry& entry : picture_menu_entries)
        EXPECT_TRUE(hint.contains(
            QStringLiteral("Taste ") +
            QString::fromUtf8(entry.german_key.data(), qsizetype(entry.german_key.size())) +
            QStringLiteral(": ") + picture_menu_text(entry, 5)))
            << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral("F1: alle Tasten")));
    QHelpEvent on_panel(QEvent::ToolTip, QPoint(900, 300), win.w.mapToGlobal(QPoint(900, 300)));
    QApplication::sendEvent(&win.w, &on_panel);
    EXPECT_FALSE(on_panel.isAccepted()); // left to the control under the mouse
}
