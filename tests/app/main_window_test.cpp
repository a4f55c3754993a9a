// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under the offscreen platform: layout, start-up, commands and pictures.
#include "app/own_function_editor.h"
#include "core/drawing.h"
#include "expected_canvas.h"
#include "resources/sound_item.h"
#include "test_window.h"
#include "views/canvas.h"
#include "views/picture.h"
#include "window_commands.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>

using namespace app;

namespace {

using Window = TestWindow;
using Shown = views::ViewKind;

QImage shown_canvas(const MainWindow& w) {
    return canvas_of(w.picture());
}

} // namespace

// The controls as the documents lay them out, typed from them; the window's client size and
// its three panels on the window itself come from views/canvas.h, where the views read them.
TEST(MainWindow, ControlsCaptionsAndGeometry) {
    using views::control_panel, views::title_panel, views::info_panel;
    struct Expected {
        const char* name;
        const char* parent;
        int x, y, w, h; // w = 0: sized to its text
        const char* caption;
    };
    const Expected controls[] = {
        {"Pschalter", "", control_panel.x, control_panel.y, control_panel.width,
         control_panel.height, nullptr},
        {"Bfkt", "Pschalter", 12, 120, 240, 25, "Darstellung der periodischen Funktion  F1 ( t )"},
        {"Panel2", "Pschalter", 12, 8, 240, 33, nullptr},
        {"Bfktnr_zur", "Panel2", 5, 7, 65, 20, "<--"},
        {"Bfktnr_vor", "Panel2", 171, 7, 65, 20, "-->"},
        {"Panel3", "Pschalter", 12, 225, 240, 38, nullptr},
        {"Label1", "Panel3", 88, 4, 0, 0, "Obergrenze der"},
        {"Label2", "Panel3", 88, 20, 0, 0, "Partialsumme"},
        {"Bsummind_min", "Panel3", 5, 9, 65, 20, "n : = n - 1"},
        {"Bsummind_plu", "Panel3", 171, 9, 65, 20, "n : = n + 1"},
        {"Panel4", "Pschalter", 12, 270, 240, 38, nullptr},
        {"Label3", "Panel4", 88, 4, 0, 0, "Intervallgrenze"},
        {"L_max", "Panel4", 104, 20, 0, 0, "t max"},
        {"Bxmax_halb", "Panel4", 5, 9, 65, 20, "mal  0.5"},
        {"Bxmax_dopp", "Panel4", 171, 9, 65, 20, "mal  2"},
        {"Panel5", "Pschalter", 12, 150, 240, 70, nullptr},
        {"Label5", "Panel5", 80, 18, 0, 0, "auch alle Einzelschwingungen"},
        {"Label6", "Panel5", 80, 37, 0, 0, "im Bild darstellen"},
        {"Reinzel", "Panel5", 8, 7, 65, 50, nullptr},
        {"Panel1", "Pschalter", 12, 42, 240, 60, nullptr},
        {"Label7", "Panel1", 80, 34, 0, 0, "periodischen Funktion"},
        {"Label8", "Panel1", 80, 15, 0, 0, "Wahl des Arguments der"},
        {"Rfktarg", "Panel1", 8, 4, 65, 50, nullptr},
        {"Panel6", "Pschalter", 12, 362, 240, 5, nullptr},
        {"Bspek", "Pschalter", 12, 375, 240, 25, "Darstellung des Linien- Spektrums  "},
        {"Panel7", "Pschalter", 12, 405, 241, 38, nullptr},
        {"Label9", "Panel7", 16, 16, 0, 0, ""},
        {"Label4", "Panel7", 84, 4, 0, 0, "Reelle Form der"},
        {"Label11", "Panel7", 84, 20, 0, 0, "Fourier- Reihe"},
        {"Bre_phi", "Panel7", 171, 9, 65, 20, "| A | , phi"},
        {"Bre_cos", "Panel7", 5, 9, 65, 20, "cos / sin"},
        {"Panel8", "Pschalter", 12, 450, 240, 38, nullptr},
        {"Label10", "Panel8", 76, 4, 0, 0, "Komplexe Form der"},
        {"Label12", "Panel8", 84, 20, 0, 0, "Fourier- Reihe"},
        {"Bko_re", "Panel8", 5, 9, 65, 20, "Re + j Im"},
        {"Bko_phi", "Panel8", 171, 9, 65, 20, "| c | , PHI"},
        {"Panel9", "Pschalter", 12, 495, 240, 5, nullptr},
        {"Button1", "Panel9", 104, 8, 75, 25, "Button1"},
        {"Bhardcopy", "Pschalter", 12, 640, 240, 25, "Anzeige als   BITMAP- DATEI   abspeichern"},
        {"Bende", "Pschalter", 12, 675, 240, 25, "Programm   WELLOSKOP   beenden"},
        {"Bger_unger", "Pschalter", 12, 330, 240, 25, "Darstellung  gerader / ungerader Anteil"},
        {"Panel11", "Pschalter", 12, 318, 240, 5, nullptr},
        {"Panel12", "Pschalter", 12, 108, 240, 5, nullptr},
        {"Rbunt", "Pschalter", 30, 515, 200, 70, nullptr},
        {"Panel13", "Pschalter", 50, 500, 150, 20, nullptr},
        {"Panel14", "Pschalter", 12, 590, 240, 5, nullptr},
        {"Bwav", "Pschalter", 12, 605, 240, 25, "Funktion mit Grundfreq. = 300 Hz anhören"},
        {"P_fkt_text", "", title_panel.x, title_panel.y, title_panel.width, title_panel.height,
         nullptr},
        {"L_Fkt_text", "P_fkt_text", 20, 10, 0, 0,
         "                F1 ( t ) : BIPOLARE SÄGEZAHN- SCHWINGUNG ,   k = 62.6 % ,    F1 eff = "
         "0.5774"},
        {"P_Info_unten", "", info_panel.x, info_panel.y, info_panel.width, info_panel.height,
         nullptr},
        {"L_Info", "P_Info_unten", 20, 8, 0, 0,
         "  PROGRAMM   WELLOSKOP  ZUR DARSTELLUNG DER FOURIER-REIHEN PERIODISCHER, "
         "NICHTSINUSFÖRMIGER FUNKTIONEN"},
    };
    Window win;
    for (const Expected& e : controls) {
        QWidget* c = win.w.control(e.name);
        ASSERT_NE(c, nullptr) << e.name;
        QWidget* parent = *e.parent ? win.w.control(e.parent) : &win.w;
        EXPECT_EQ(c->parentWidget(), parent) << e.name;
        EXPECT_EQ(c->pos(), QPoint(e.x, e.y)) << e.name;
        if (e.w) {
            EXPECT_EQ(c->size(), QSize(e.w, e.h)) << e.name;
        }
        if (e.caption) {
            EXPECT_EQ(win.caption(e.name), QString::fromUtf8(e.caption)) << e.name;
        }
    }
    // Button1 lies outside its 5-pixel parent and is never seen.
    EXPECT_FALSE(win.w.control("Panel9")->rect().contains(win.w.control("Button1")->geometry()));
    EXPECT_EQ(win.w.size(), QSize(views::client_width, views::client_height));

    const char* radio_captions[][3] = {{"Reinzel", "ja", "nein"},
                                       {"Rfktarg", "F ( t )", "F ( X )"}};
    for (const auto& r : radio_captions) {
        const auto radios = win.w.control(r[0])->findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 2) << r[0];
        EXPECT_EQ(radios[0]->text(), r[1]);
        EXPECT_EQ(radios[1]->text(), r[2]);
        EXPECT_TRUE(radios[0]->isChecked()) << r[0];
    }
    const auto schemes = win.w.control("Rbunt")->findChildren<QRadioButton*>();
    ASSERT_EQ(schemes.size(), 3);
    EXPECT_EQ(schemes[0]->text(), "farbig auf weißem Hintergrund");
    EXPECT_EQ(schemes[1]->text(), "farbig auf schwarzem Hintergrund");
    EXPECT_EQ(schemes[2]->text(), "schwarz auf weißem Hintergrund");
    EXPECT_TRUE(schemes[1]->isChecked());
}

// The invisible Button1 takes no stop.
TEST(MainWindow, TabOrderFollowsTheLayout) {
    const char* expected[] = {"Bfkt",         "Bfktnr_zur", "Bfktnr_vor", "Bsummind_min",
                              "Bsummind_plu", "Bxmax_halb", "Bxmax_dopp", "Reinzel",
                              "Rfktarg",      "Bspek",      "Bre_phi",    "Bre_cos",
                              "Bko_re",       "Bko_phi",    "Bhardcopy",  "Bende",
                              "Bger_unger",   "Rbunt",      "Bwav"};
    Window win;
    // Walk the focus chain and name each focusable control (a radio button by its group).
    QStringList order;
    QWidget* start = win.w.control("Bfkt");
    QWidget* c = start;
    do {
        if (c->focusPolicy() & Qt::TabFocus) {
            QWidget* named = qobject_cast<QRadioButton*>(c) ? c->parentWidget() : c;
            if (!named->objectName().isEmpty() &&
                (order.isEmpty() || order.last() != named->objectName()))
                order << named->objectName();
        }
        c = c->nextInFocusChain();
    } while (c != start);
    QStringList want;
    for (const char* name : expected) want << name;
    EXPECT_EQ(order, want) << order.join(' ').toStdString();
}

TEST(MainWindow, StartUpPositionsAndDisplayWarnings) {
    const QString head = "Für einen optimalen Betrieb des Programms  WELLOSKOP\r";
    const QString where = "\rEinstellung unter   Systemsteuerung / Anzeige / Einstellungen";
    struct Case {
        ScreenFacts screen;
        QPoint position;
        QString warning; // empty: none
    };
    const Case cases[] = {
        {{1280, 1024, 96}, {128, 128}, ""},
        {{1024, 768, 96}, {0, 0}, ""},
        // Where even the smallest zoom does not fit: zoom 1, placed as ever, and the check.
        {{640, 480, 96},
         {-192, -144},
         head +
             "ist die folgende Eistellung für die Anzeige erforderlich:\r\r  +  Minimalauflösung   "
             "1024 pixel * 768 pixel \r" +
             where},
        {{640, 480, 120},
         {-192, -144},
         head +
             "sind die folgenden Eistellungen für die Anzeige erforderlich:\r\r  +  "
             "Minimalauflösung   1024 pixel * 768 pixel \r  +  Systemschrift   k l e i n   ( 96 "
             "dpi )\r" +
             where + " / Weitere Optionen"},
        // Zoom 0.75 fits: no resolution check, only the one of the logical resolution.
        {{800, 600, 96}, {15, 5}, ""},
        {{800, 600, 120},
         {15, 5},
         head +
             "ist die folgende Eistellung für die Anzeige erforderlich:\r\r  +  Systemschrift   k "
             "l e i n   ( 96 dpi )\r" +
             where + " / Weitere Optionen"},
        {{1280, 1024, 120},
         {128, 128},
         head +
             "ist die folgende Eistellung für die Anzeige erforderlich:\r\r  +  Systemschrift   k "
             "l e i n   ( 96 dpi )\r" +
             where + " / Weitere Optionen"},
    };
    for (const Case& c : cases) {
        Window win(c.screen);
        EXPECT_EQ(win.w.pos(), c.position) << c.screen.width;
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(win.dialogs.shown.empty())
                << c.screen.width << ' ' << c.screen.logical_dpi_x;
        } else {
            ASSERT_EQ(win.dialogs.shown.size(), 1u);
            EXPECT_EQ(win.dialogs.shown[0].kind, DialogKind::information);
            EXPECT_EQ(win.dialogs.shown[0].text, c.warning);
        }
    }
    Window win;
    EXPECT_EQ(win.w.windowTitle(), "    PROGRAMM    WELLOSKOP     Fourier-Reihen periodischer "
                                   "Funktionen    Version 12.01    Stand 06.09.15");
    EXPECT_EQ(shown_canvas(win.w), expected_canvas(win.w.state(), Shown::function));
}

TEST(MainWindow, FirstActivationDrawsThePicture) {
    Window win;
    win.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w));
    EXPECT_EQ(shown_canvas(win.w), expected_canvas(win.w.state(), Shown::function));
    EXPECT_EQ(win.w.picture().pixel(3, 40), qRgb(128, 128, 128)); // the grey frame
}

// Each command's state change, captions and picture.
TEST(MainWindow, CommandsChangeStateCaptionsAndPicture) {
    struct Step {
        std::function<void(Window&)> act;
        std::function<bool(const model::ViewState&)> state;
        const char* bfkt_suffix; // the end of Bfkt's caption
        const char* l_max;
        Shown shown;
    };
    const auto click = [](const char* name) { return [name](Window& w) { w.click(name); }; };
    const auto choose = [](const char* group, int k) {
        return [=](Window& w) { w.choose(group, k); };
    };
    const Step steps[] = {
        {choose("Rfktarg", 2), [](auto& s) { return !s.arg_t; }, "F1 ( X )", "X max",
         Shown::function},
        {click("Bfktnr_zur"), [](auto& s) { return s.fktnr == 22 && !s.arg_t; }, "F22 ( x )",
         "X max", Shown::function},
        {click("Bfktnr_vor"), [](auto& s) { return s.fktnr == 1; }, "F1 ( x )", "X max",
         Shown::function},
        {choose("Rfktarg", 2), [](auto& s) { return !s.arg_t; }, "F1 ( X )", "X max",
         Shown::function},
        {click("Bfkt"), [](auto& s) { return !s.arg_t; }, "F1 ( x )", "X max", Shown::function},
        {choose("Rfktarg", 1), [](auto& s) { return s.arg_t; }, "F1 ( t )", "t max",
         Shown::function},
        {click("Bsummind_plu"), [](auto& s) { return s.summind == 6; }, "F1 ( t )", "t max",
         Shown::function},
        {click("Bsummind_min"), [](auto& s) { return s.summind == 5; }, "F1 ( t )", "t max",
         Shown::function},
        {click("Bxmax_halb"), [](auto& s) { return s.xmax == 0.5L; }, "F1 ( t )", "t max",
         Shown::function},
        {click("Bxmax_dopp"), [](auto& s) { return s.xmax == 1; }, "F1 ( t )", "t max",
         Shown::function},
        {click("Bxmax_dopp"), [](auto& s) { return s.xmax == 1; }, "F1 ( t )", "t max",
         Shown::function},
        {choose("Reinzel", 2), [](auto& s) { return !s.einzel; }, "F1 ( t )", "t max",
         Shown::function},
        {choose("Reinzel", 1), [](auto& s) { return s.einzel; }, "F1 ( t )", "t max",
         Shown::function},
        {choose("Rbunt", 1),
         [](auto& s) { return s.weiss && s.window_colour == model::colours::white; }, "F1 ( t )",
         "t max", Shown::function},
        {choose("Rbunt", 3), [](auto& s) { return s.weiss && s.farbe[1] == model::colours::black; },
         "F1 ( t )", "t max", Shown::function},
        {choose("Rbunt", 2), [](auto& s) { return !s.weiss; }, "F1 ( t )", "t max",
         Shown::function},
        {click("Bre_phi"),
         [](auto& s) { return s.spectrum_form == model::SpectrumForm::amp_phase; }, "F1 ( t )",
         "t max", Shown::spectrum},
        {click("Bko_re"), [](auto& s) { return s.spectrum_form == model::SpectrumForm::re_im; },
         "F1 ( t )", "t max", Shown::spectrum},
        {click("Bko_phi"),
         [](auto& s) { return s.spectrum_form == model::SpectrumForm::mag_phase; }, "F1 ( t )",
         "t max", Shown::spectrum},
        {click("Bre_cos"), [](auto& s) { return s.spectrum_form == model::SpectrumForm::cos_sin; },
         "F1 ( t )", "t max", Shown::spectrum},
        {click("Bko_phi"),
         [](auto& s) { return s.spectrum_form == model::SpectrumForm::mag_phase; }, "F1 ( t )",
         "t max", Shown::spectrum},
        {click("Bspek"), [](auto& s) { return s.spectrum_form == model::SpectrumForm::cos_sin; },
         "F1 ( t )", "t max", Shown::spectrum},
        {click("Bger_unger"), [](auto& s) { return s.fktnr == 1; }, "F1 ( t )", "t max",
         Shown::even_odd},
        {click("Bsummind_plu"), [](auto& s) { return s.summind == 6; }, "F1 ( t )", "t max",
         Shown::function},
    };
    Window win;
    int k = 0;
    for (const Step& step : steps) {
        step.act(win);
        SCOPED_TRACE(k++);
        EXPECT_TRUE(step.state(win.w.state()));
        EXPECT_TRUE(win.caption("Bfkt").endsWith(QStringLiteral("  ") + step.bfkt_suffix))
            << win.caption("Bfkt").toStdString();
        EXPECT_EQ(win.caption("L_max"), step.l_max);
        EXPECT_EQ(shown_canvas(win.w), expected_canvas(win.w.state(), step.shown));
        EXPECT_EQ(frame_of(win.w.picture()), frame_of(step.shown));
    }
    EXPECT_TRUE(win.dialogs.shown.empty());
}

TEST(MainWindow, ClampedCommandsStillRedraw) {
    Window win;
    for (int k = 0; k < 40; ++k) win.click("Bsummind_plu");
    EXPECT_EQ(win.w.state().summind, 30);
    win.click("Bger_unger");
    win.click("Bsummind_plu"); // n stays 30, the function view comes back
    EXPECT_EQ(win.w.state().summind, 30);
    EXPECT_EQ(shown_canvas(win.w), expected_canvas(win.w.state(), Shown::function));
    EXPECT_EQ(frame_of(win.w.picture()), Frame::function_box);
}

TEST(MainWindow, SoundAndSnapshotButtons) {
    Window win;
    win.click("Bfktnr_vor");
    win.click("Bwav");
    ASSERT_EQ(win.audio.played.size(), 1u);
    EXPECT_EQ(win.audio.played[0], resources::sound_item(2));

    RecordingDialogs nein(Answer::nein);
    RecordingAudio audio(true);
    MainWindow w(nein, audio, [] { return standard_screen; });
    QTest::mouseClick(w.control("Bhardcopy"), Qt::LeftButton);
    ASSERT_EQ(nein.shown.size(), 1u); // the question, answered "Nein": nothing more
    EXPECT_EQ(nein.shown[0].kind, DialogKind::confirmation);
    EXPECT_TRUE(nein.shown[0].yes_no);
}

TEST(MainWindow, EndCommandClosesTheWindow) {
    Window win;
    win.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win.w));
    win.click("Bende");
    EXPECT_FALSE(win.w.isVisible());
}

// Each button, radio item, key and row of the picture's menu runs its core command: the
// window's program after it is the program the core makes of the same program before, and
// the sound and the task the core names are played and done.
TEST(MainWindow, EachInputRunsItsCoreCommand) {
    using C = core::Command;
    const std::map<C, std::function<bool(Window&)>> task_done = {
        {C::snapshot, [](Window& w) { return w.dialogs.shown.size() == 1; }},
        {C::save_picture, [](Window& w) { return w.dialogs.asked_to_save.size() == 1; }},
        {C::copy_picture, [](Window&) { return !QGuiApplication::clipboard()->image().isNull(); }},
        {C::own_function_editor,
         [](Window& w) {
             return w.w.own_function_editor() && w.w.own_function_editor()->isVisible();
         }},
        {C::picture_only, [](Window& w) { return w.w.isFullScreen(); }},
        {C::quit, [](Window& w) { return !w.w.isVisible(); }},
        {C::switch_language,
         [](Window& w) { return w.w.state().language == model::Language::english; }},
    };
    for (const UserCommand& c : user_commands()) {
        SCOPED_TRACE(c.name);
        Window win(standard_screen, Answer::nein);
        win.activate();
        win.w.command(C::convergence); // a view that the commands either follow or leave
        QGuiApplication::clipboard()->clear();
        core::Program expected = win.w.program();
        const core::Outcome outcome = core::run(expected, c.command);
        views::Picture picture;
        if (outcome.draw) core::show(expected, *outcome.draw, picture);

        c.give(win.w);
        const core::Program& after = win.w.program();
        EXPECT_EQ(after.state, expected.state);
        EXPECT_EQ(after.own, expected.own);
        EXPECT_EQ(after.shown, expected.shown);
        EXPECT_EQ(after.system, expected.system);
        EXPECT_EQ(after.capital_x, expected.capital_x);
        EXPECT_EQ(win.audio.played.size(), outcome.play ? 1u : 0u);
        EXPECT_EQ(outcome.task.has_value(), task_done.contains(c.command));
        if (outcome.task) {
            EXPECT_TRUE(task_done.at(*outcome.task)(win));
        }
    }
}
