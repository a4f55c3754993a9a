// SPDX-License-Identifier: GPL-3.0-or-later
// The system view in the real window: the picture menu's rows and keys that show it and step
// its system, fc and Q; the commands that keep it up and those that return to the function
// view; the output's partial sum as sound; the own function sent through.
#include "app/picture_menu.h"
#include "expected_canvas.h"
#include "model/input_output_sound.h"
#include "model/partial_sum_sound.h"
#include "model/system_response.h"
#include "test_window.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace app;
using model::LinearSystem;
using model::SystemKind;

namespace {

struct Window : TestWindow {
    Window() : TestWindow(standard_screen, Answer::nein) { activate(); }
    QImage canvas() const { return canvas_of(w.picture()); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&w, k, modifiers);
    }
};

// The system view drawn afresh for the state and system, as expected_canvas draws the others.
QImage expected_system(const model::ViewState& state, const LinearSystem& system,
                       const model::OwnFunction* own = nullptr) {
    const auto p = program_of(state, own);
    p->system = system;
    return canvas_of(painted(*p, views::ViewKind::system));
}

} // namespace

TEST(MainWindowSystem, MenuRowsAndTheirKeys) {
    struct Row {
        const char* text;
        QKeySequence key;
    };
    const Row rows[] = {
        {"Übertragung durch ein System", QKeySequence(Qt::Key_S)},
        {"Nächstes System", QKeySequence(Qt::Key_W)},
        {"Kennfrequenz fg, f0 höher", QKeySequence(Qt::Key_F)},
        {"Kennfrequenz fg, f0 tiefer", QKeySequence(Qt::SHIFT | Qt::Key_F)},
        {"Güte Q höher", QKeySequence(Qt::Key_Q)},
        {"Güte Q tiefer", QKeySequence(Qt::SHIFT | Qt::Key_Q)},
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

TEST(MainWindowSystem, KeysShowTheViewAndStepTheSystem) {
    Window win;
    struct Step {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        LinearSystem after;
    };
    const Step steps[] = {
        {"S", Qt::Key_S, Qt::NoModifier, {SystemKind::lowpass1, 1, 0.707L}},
        {"F", Qt::Key_F, Qt::NoModifier, {SystemKind::lowpass1, 1.5L, 0.707L}},
        {"Shift+F", Qt::Key_F, Qt::ShiftModifier, {SystemKind::lowpass1, 1, 0.707L}},
        {"Shift+F", Qt::Key_F, Qt::ShiftModifier, {SystemKind::lowpass1, 0.7L, 0.707L}},
        {"W", Qt::Key_W, Qt::NoModifier, {SystemKind::highpass1, 0.7L, 0.707L}},
        {"W", Qt::Key_W, Qt::NoModifier, {SystemKind::lowpass2, 0.7L, 0.707L}},
        {"Q", Qt::Key_Q, Qt::NoModifier, {SystemKind::lowpass2, 0.7L, 1}},
        {"Shift+Q", Qt::Key_Q, Qt::ShiftModifier, {SystemKind::lowpass2, 0.7L, 0.707L}},
        {"W", Qt::Key_W, Qt::NoModifier, {SystemKind::bandpass, 0.7L, 0.707L}},
        {"F", Qt::Key_F, Qt::NoModifier, {SystemKind::bandpass, 1, 0.707L}},
        {"F", Qt::Key_F, Qt::NoModifier, {SystemKind::bandpass, 1.5L, 0.707L}},
        {"F", Qt::Key_F, Qt::NoModifier, {SystemKind::bandpass, 2, 0.707L}},
        {"F", Qt::Key_F, Qt::NoModifier, {SystemKind::bandpass, 3, 0.707L}},
        {"F", Qt::Key_F, Qt::NoModifier, {SystemKind::bandpass, 4, 0.707L}},
        {"W", Qt::Key_W, Qt::NoModifier, {SystemKind::lowpass1, 4, 0.707L}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        win.key(step.key, step.modifiers);
        EXPECT_EQ(win.w.linear_system(), step.after);
        EXPECT_EQ(win.canvas(), expected_system(win.w.state(), step.after));
    }
    EXPECT_TRUE(win.dialogs.shown.empty());
}

// The commands function, n, argument and scheme prepare the function and keep the system
// view up, its title label following the function; the others return to the function view.
TEST(MainWindowSystem, CommandsThatKeepTheView) {
    struct Command {
        const char* name;
        std::function<void(Window&)> act;
        bool keeps;
    };
    const auto click = [](const char* name) { return [name](Window& w) { w.click(name); }; };
    const auto choose = [](const char* group, int k) {
        return [=](Window& w) { w.choose(group, k); };
    };
    const Command commands[] = {
        {"Bfktnr_vor", click("Bfktnr_vor"), true},
        {"Bfktnr_zur", click("Bfktnr_zur"), true},
        {"Bsummind_plu", click("Bsummind_plu"), true},
        {"Bsummind_min", click("Bsummind_min"), true},
        {"Rfktarg 2", choose("Rfktarg", 2), true},
        {"Rbunt 1", choose("Rbunt", 1), true},
        {"Bxmax_halb", click("Bxmax_halb"), false},
        {"Reinzel 2", choose("Reinzel", 2), false},
        {"Bfkt", click("Bfkt"), false},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        Window win;
        win.click("Bfktnr_vor");
        win.key(Qt::Key_W);
        c.act(win);
        const LinearSystem system{SystemKind::highpass1, 1, 0.707L};
        if (c.keeps) {
            EXPECT_EQ(win.canvas(), expected_system(win.w.state(), system));
            Window plain;
            plain.click("Bfktnr_vor");
            c.act(plain); // the function view after the same command
            EXPECT_EQ(win.caption("L_Fkt_text"), plain.caption("L_Fkt_text"));
        } else {
            EXPECT_EQ(win.canvas(), expected_canvas(win.w.state(), views::ViewKind::function));
        }
    }
}

TEST(MainWindowSystem, PlaysTheInputsThenTheOutputsPartialSum) {
    Window win;
    win.click("Bfktnr_vor");
    win.click("Bfktnr_vor");
    win.key(Qt::Key_W);
    win.key(Qt::Key_W);
    win.key(Qt::Key_W); // the band-pass at f0 = f1
    win.key(Qt::Key_P);
    const model::SignalData& d = win.w.data();
    const model::SystemResponse r =
        model::system_response({SystemKind::bandpass, 1, 0.707L}, d.a, d.b);
    const QByteArray both =
        wave_bytes(model::input_output_samples(d.a, d.b, r.a, r.b, 5), model::partial_sound_rate);
    ASSERT_EQ(win.audio.played.size(), 1u);
    EXPECT_EQ(win.audio.played[0], both);
    EXPECT_NE(both, wave_bytes(model::partial_sum_samples(d.a, d.b, 5), model::partial_sound_rate));
    // The menu's row says so there.
    const auto row = std::find_if(
        picture_menu_entries.begin(), picture_menu_entries.end(),
        [](const PictureMenuEntry& e) { return e.command == core::Command::play_partial_sum; });
    EXPECT_EQ(picture_menu_text(*row, 5, model::Language::german, views::ViewKind::system),
              "Eingang, dann Ausgang anhören (n = 5)");
    EXPECT_EQ(picture_menu_text(*row, 5, model::Language::english, views::ViewKind::system),
              "Listen to the input, then the output (n = 5)");
    EXPECT_EQ(picture_menu_text(*row, 5), "Partialsumme anhören (n = 5)");
}

TEST(MainWindowSystem, TheOwnFunctionGoesThrough) {
    Window win;
    win.key(Qt::Key_S);
    const model::OwnFunction sawtooth{"Saege", {{0, 0}, {0.5L, 1}, {0.5L, -1}, {1, 0}}};
    win.w.show_own_function(sawtooth);
    EXPECT_EQ(win.canvas(), expected_system(win.w.state(), LinearSystem{}, &sawtooth));
}

// M shows harmonic m in the table, H puts f0 on it; Q on a first-order system names why it does
// nothing in the window's title until the next command; D shows the spectrum in dB.
TEST(MainWindowSystem, HarmonicQualityNoticeAndDecibelKeys) {
    Window win;
    win.key(Qt::Key_W);
    win.key(Qt::Key_W);
    win.key(Qt::Key_W); // the band-pass at f0 = f1
    win.key(Qt::Key_M); // F1's output is strongest at f0 = f1
    win.key(Qt::Key_M);
    win.key(Qt::Key_M);
    win.key(Qt::Key_M, Qt::ShiftModifier);
    win.key(Qt::Key_H);
    const LinearSystem on_second{SystemKind::bandpass, 2, 0.707L};
    EXPECT_EQ(win.w.linear_system(), on_second);
    EXPECT_EQ(win.w.program().system_harmonic, 2);
    auto p = program_of(win.w.state());
    p->system = on_second;
    p->system_harmonic = 2;
    EXPECT_EQ(win.canvas(), canvas_of(painted(*p, views::ViewKind::system)));

    win.key(Qt::Key_W); // RC low-pass
    win.key(Qt::Key_Q);
    EXPECT_TRUE(win.w.windowTitle().contains("Q: ein System 1. Ordnung hat keine Güte"));
    EXPECT_EQ(win.w.linear_system().q, 0.707L);
    win.key(Qt::Key_D);
    EXPECT_FALSE(win.w.windowTitle().contains("Güte"));
    p = program_of(win.w.state());
    p->spectrum_decibel = true;
    EXPECT_EQ(win.canvas(), canvas_of(painted(*p, views::ViewKind::spectrum)));
    EXPECT_EQ(win.w.state().spectrum_form, model::SpectrumForm::amp_phase);
}
