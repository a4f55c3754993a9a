// SPDX-License-Identifier: GPL-3.0-or-later
// The Bode and switch-on views in the real window: the picture menu's rows and keys that show
// them and step the switch-on's periods, the system's keys that keep them up, and the
// picture's spoken description.
#include "app/picture_menu.h"
#include "expected_canvas.h"
#include "test_window.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace app;
using model::LinearSystem;
using model::SystemKind;

namespace {

// Questions are answered "Nein", and the window is activated so that key clicks reach its
// shortcuts.
struct Window : TestWindow {
    Window() : TestWindow(standard_screen, Answer::nein) { activate(); }
    // canvas_of is applied here and to the expected image alike, so that the two compare on the
    // same terms.
    QImage canvas() const { return canvas_of(w.picture()); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&w, k, modifiers);
    }
    // The text a screen reader gives for the picture widget named "Bild".
    QString spoken() const { return w.findChild<QWidget*>("Bild")->accessibleDescription(); }
};

// Draws view v of a fresh program built from the window's state, with no own function, after
// setting the system and the periods, which program_of does not take from the state; an equal
// canvas shows that the window drew what the core draws.
QImage expected(const model::ViewState& state, views::ViewKind v, const LinearSystem& system,
                int periods) {
    const auto p = program_of(state, nullptr);
    p->system = system;
    p->switch_on_periods = periods;
    return canvas_of(painted(*p, v));
}

} // namespace

// Each row is looked up by its German text at n = 5; where no entry has that text, find_if returns
// end() and the assertion stops that row.
TEST(MainWindowBode, MenuRowsAndTheirKeys) {
    struct Row {
        const char* text;
        QKeySequence key;
    };
    const Row rows[] = {
        {"Bode-Diagramm", QKeySequence(Qt::Key_B)},
        {"Einschalten aus der Ruhe", QKeySequence(Qt::Key_T)},
        {"Mehr Perioden nach dem Einschalten", QKeySequence(Qt::Key_Y)},
        {"Weniger Perioden nach dem Einschalten", QKeySequence(Qt::SHIFT | Qt::Key_Y)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto entry = std::find_if(
            picture_menu_entries.begin(), picture_menu_entries.end(),
            [&](const PictureMenuEntry& e) { return picture_menu_text(e, 5) == row.text; });
        ASSERT_NE(entry, picture_menu_entries.end());
        EXPECT_EQ(QKeySequence(entry->key), row.key);
    }
}

// From the system view to the Bode diagram, fc stepped in it; the switch-on over 5, 10, 5,
// 3 periods, Q stepped in it; n : = n + 1 keeps it up.
TEST(MainWindowBode, KeysShowTheViewsAndStepThem) {
    using views::ViewKind;
    // The steps act on one window in order, and each one expects the state left by all the keys
    // pressed so far.
    Window win;
    struct Step {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        ViewKind view;
        LinearSystem system;
        int periods;
    };
    // F raises the second value from 1 to 1.5; the first W turns lowpass1 into highpass1 and the
    // second W into lowpass2, keeping 1.5 and 0.707; Q then raises the third value from 0.707 to
    // 1.
    const LinearSystem start{SystemKind::lowpass1, 1, 0.707L};
    const LinearSystem higher{SystemKind::lowpass1, 1.5L, 0.707L};
    const LinearSystem lc{SystemKind::lowpass2, 1.5L, 0.707L};
    const LinearSystem lc_q1{SystemKind::lowpass2, 1.5L, 1};
    // The periods go 5 → 10 with Y, then 10 → 5 → 3 with Shift+Y; + changes n but leaves the
    // switch-on view and the system as they were.
    const Step steps[] = {
        {"S", Qt::Key_S, Qt::NoModifier, ViewKind::system, start, 5},
        {"B", Qt::Key_B, Qt::NoModifier, ViewKind::bode, start, 5},
        {"F", Qt::Key_F, Qt::NoModifier, ViewKind::bode, higher, 5},
        {"W, W",
         Qt::Key_W,
         Qt::NoModifier,
         ViewKind::bode,
         {SystemKind::highpass1, 1.5L, 0.707L},
         5},
        {"W, W", Qt::Key_W, Qt::NoModifier, ViewKind::bode, lc, 5},
        {"T", Qt::Key_T, Qt::NoModifier, ViewKind::transient, lc, 5},
        {"Y", Qt::Key_Y, Qt::NoModifier, ViewKind::transient, lc, 10},
        {"Shift+Y", Qt::Key_Y, Qt::ShiftModifier, ViewKind::transient, lc, 5},
        {"Shift+Y", Qt::Key_Y, Qt::ShiftModifier, ViewKind::transient, lc, 3},
        {"Q", Qt::Key_Q, Qt::NoModifier, ViewKind::transient, lc_q1, 3},
        {"+", Qt::Key_Plus, Qt::NoModifier, ViewKind::transient, lc_q1, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        win.key(step.key, step.modifiers);
        EXPECT_EQ(win.w.linear_system(), step.system);
        EXPECT_EQ(win.canvas(), expected(win.w.state(), step.view, step.system, step.periods));
    }
    // n goes from 5 to 6 through the single +, and no key along the way showed a dialog.
    EXPECT_EQ(win.w.state().summind, 6);
    EXPECT_TRUE(win.dialogs.shown.empty());
}

// The description begins with the view's name followed by a semicolon, and it follows each change
// of view.
TEST(MainWindowBode, SpokenDescriptionNamesTheView) {
    Window win;
    win.key(Qt::Key_B);
    EXPECT_TRUE(win.spoken().startsWith("Bode-Diagramm;")) << win.spoken().toStdString();
    win.key(Qt::Key_T);
    EXPECT_TRUE(win.spoken().startsWith("Einschalten aus der Ruhe;")) << win.spoken().toStdString();
}
