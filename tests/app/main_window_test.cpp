// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under the offscreen platform: layout, start-up, commands and pictures.
#include "app/own_function_editor.h"
#include "app/panel.h"
#include "core/control_layout.h"
#include "core/drawing.h"
#include "expected_canvas.h"
#include "resources/sound_item.h"
#include "test_window.h"
#include "views/canvas.h"
#include "views/picture.h"
#include "window_commands.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>

using namespace app;

namespace {

using Window = TestWindow;
using Shown = views::ViewKind;

// Both sides of every picture comparison in this file go through canvas_of: the window's picture
// here, and the image that expected_canvas returns.
QImage shown_canvas(const MainWindow& w) {
    return canvas_of(w.picture());
}

} // namespace

// The window lays itself out from the layout table: each control is there, of its kind, on
// its parent, at its place and size (a label sized to its text), in its font and with its
// caption, but the captions the window writes at start-up.
TEST(MainWindow, ControlsFollowTheLayoutTable) {
    // These are the controls whose text the window rewrites at start-up. The caption check at the
    // end of the loop looks a control up here first and falls back to the table's own caption only
    // when it is not listed.
    const std::map<std::string_view, QString> start_up_captions = {
        {"Bfkt", "Darstellung der periodischen Funktion  F1 ( t )"},
        {"L_Fkt_text",
         "                F1 ( t ) : BIPOLARE SÄGEZAHN- SCHWINGUNG ,   k = 62.6 % ,    F1 eff = "
         "0.5774"},
        {"L_Info", "  PROGRAMM   WELLOSKOP  ZUR DARSTELLUNG DER FOURIER-REIHEN PERIODISCHER, "
                   "NICHTSINUSFÖRMIGER FUNKTIONEN"},
    };
    Window win;
    // Holds the font of the first control met of each FontKind. Every later control of that kind
    // must carry that same font.
    std::map<core::FontKind, QFont> font_of_kind;
    for (const core::ControlSpec& control : core::control_layout) {
        SCOPED_TRACE(control.name);
        // ASSERT_NE ends the whole test on a missing name, so the dereferences below never see a
        // null pointer.
        QWidget* c = win.w.control(control.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->objectName().toStdString(), control.name);
        // An empty parent name in the table means the window itself. Any other name must itself be
        // a control of the window.
        EXPECT_EQ(c->parentWidget(),
                  control.parent.empty() ? &win.w : win.w.control(control.parent));
        // pos() is relative to the parent widget, so the table's x and y are offsets inside the
        // parent control, not window coordinates.
        EXPECT_EQ(c->pos(), QPoint(control.x, control.y));
        // Maps each table kind to the widget class that stands for it. All three panel kinds,
        // separators included, are built as Panel.
        switch (control.kind) {
        case core::ControlKind::panel:
        case core::ControlKind::flat_panel:
        case core::ControlKind::separator:
            EXPECT_NE(qobject_cast<Panel*>(c), nullptr);
            break;
        case core::ControlKind::button:
            EXPECT_NE(qobject_cast<QPushButton*>(c), nullptr);
            break;
        case core::ControlKind::label:
            EXPECT_NE(qobject_cast<QLabel*>(c), nullptr);
            break;
        case core::ControlKind::radio_group:
            EXPECT_NE(qobject_cast<QGroupBox*>(c), nullptr);
            break;
        }
        // For labels the table's width and height are not checked. A label must instead match its
        // own sizeHint, so its size follows its caption and font.
        if (control.kind == core::ControlKind::label) {
            EXPECT_EQ(c->size(), c->sizeHint()) << "sized to its text";
        } else {
            EXPECT_EQ(c->size(), QSize(control.width, control.height));
        }
        // Controls of one font kind share one font.
        const auto [kind_font, first] = font_of_kind.emplace(control.font, c->font());
        if (!first) {
            EXPECT_EQ(c->font(), kind_font->second)
                << c->font().toString().toStdString() << " against "
                << kind_font->second.toString().toStdString();
        }
        // Radio groups are QGroupBox widgets, which have no text property, so their captions are
        // left out here. Their items are checked in RadioGroupsHoldTheirItems.
        if (control.kind == core::ControlKind::radio_group) continue;
        const auto start_up = start_up_captions.find(control.name);
        // Reads the generic text property, so buttons, labels and panels are all compared the same
        // way. The table's caption bytes are decoded as UTF-8, which keeps umlauts intact.
        EXPECT_EQ(c->property("text").toString(), start_up == start_up_captions.end()
                                                      ? QString::fromUtf8(control.caption)
                                                      : start_up->second);
    }
    // Together with the three pairwise checks below, this proves there are exactly three fonts and
    // that no two kinds share one.
    EXPECT_EQ(font_of_kind.size(), 3u) << "the three font kinds are three fonts";
    EXPECT_NE(font_of_kind.at(core::FontKind::A), font_of_kind.at(core::FontKind::B));
    EXPECT_NE(font_of_kind.at(core::FontKind::A), font_of_kind.at(core::FontKind::C));
    EXPECT_NE(font_of_kind.at(core::FontKind::B), font_of_kind.at(core::FontKind::C));
    // Button1 lies outside its 5-pixel parent and is never seen.
    EXPECT_FALSE(win.w.control("Panel9")->rect().contains(win.w.control("Button1")->geometry()));
    // The window's own size is the views' client area, independent of any control in the table.
    EXPECT_EQ(win.w.size(), QSize(views::client_width, views::client_height));
    // The window's three panels lie where the views leave room for them.
    const std::pair<const char*, views::Rect> window_panels[] = {
        {"Pschalter", views::control_panel},
        {"P_fkt_text", views::title_panel},
        {"P_Info_unten", views::info_panel}};
    // Each views::Rect is turned into a QRect field by field, so views and window must agree to
    // the pixel.
    for (const auto& [name, r] : window_panels)
        EXPECT_EQ(win.w.control(name)->geometry(), QRect(r.x, r.y, r.width, r.height)) << name;
}

// Each radio group holds the table's items, one button each, with the start-up item chosen.
TEST(MainWindow, RadioGroupsHoldTheirItems) {
    Window win;
    for (const core::RadioItems& group : core::radio_items) {
        SCOPED_TRACE(group.group);
        const auto radios = win.w.control(group.group)->findChildren<QRadioButton*>();
        // Table rows may hold empty item strings. Only the non-empty ones count as items, and each
        // needs exactly one radio button.
        const auto items =
            std::ranges::count_if(group.items, [](std::string_view item) { return !item.empty(); });
        ASSERT_EQ(radios.size(), items);
        for (qsizetype k = 0; k < radios.size(); ++k) {
            // The k-th radio is compared with the k-th table entry. This passes only when every
            // empty entry comes after the filled ones.
            EXPECT_EQ(radios[k]->text(), QString::fromUtf8(group.items[std::size_t(k)]));
            // selected is zero-based like k, while the failure message prints the item one-based.
            EXPECT_EQ(radios[k]->isChecked(), k == group.selected) << "item " << k + 1;
        }
    }
}

// The tab stops are the buttons and radio groups in the table's order; the invisible Button1
// takes no stop.
TEST(MainWindow, TabOrderFollowsTheLayout) {
    // The expected order is the table order, keeping only buttons and radio groups and leaving out
    // Button1.
    QStringList want;
    for (const core::ControlSpec& c : core::control_layout)
        if ((c.kind == core::ControlKind::button || c.kind == core::ControlKind::radio_group) &&
            c.name != "Button1")
            want << QString::fromUtf8(c.name);
    Window win;
    // Walk the focus chain and name each focusable control (a radio button by its group).
    QStringList order;
    // The walk starts at Bfkt and follows nextInFocusChain until it comes back to Bfkt, so the
    // whole cycle is visited once.
    QWidget* start = win.w.control("Bfkt");
    QWidget* c = start;
    do {
        // Only widgets that accept Tab count. A radio button is named by its group box, and
        // unnamed widgets are skipped.
        if (c->focusPolicy() & Qt::TabFocus) {
            QWidget* named = qobject_cast<QRadioButton*>(c) ? c->parentWidget() : c;
            // A run of radio buttons from one group collapses into a single name. The two Rfktarg
            // radios, for example, add "Rfktarg" just once.
            if (!named->objectName().isEmpty() &&
                (order.isEmpty() || order.last() != named->objectName()))
                order << named->objectName();
        }
        c = c->nextInFocusChain();
    } while (c != start);
    EXPECT_EQ(order, want) << order.join(' ').toStdString();
}

TEST(MainWindow, StartUpPositionsAndDisplayWarnings) {
    const QString head = "Für einen optimalen Betrieb des Programms  WELLOSKOP\r";
    const QString where = "\rEinstellung unter   Systemsteuerung / Anzeige / Einstellungen";
    // Each case gives the screen's width, height and logical dpi, the window's expected top-left
    // corner, and the full text of the one information box, or empty for none.
    struct Case {
        ScreenFacts screen;
        QPoint position;
        QString warning; // empty: none
    };
    // Each zoom-1 position is half the screen's surplus over 1024 by 768: (1280 − 1024) / 2 = 128,
    // and (480 − 768) / 2 = −144. A screen that is too small therefore yields negative offsets.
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
        // Each case builds a fresh window, so dialogs from one screen never count against the
        // next.
        Window win(c.screen);
        EXPECT_EQ(win.w.pos(), c.position) << c.screen.width;
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(win.dialogs.shown.empty())
                << c.screen.width << ' ' << c.screen.logical_dpi_x;
        } else {
            // A warning case must show exactly one box, of the information kind, carrying the
            // whole text. The resolution line and the dpi line are joined into that single
            // message.
            ASSERT_EQ(win.dialogs.shown.size(), 1u);
            EXPECT_EQ(win.dialogs.shown[0].kind, DialogKind::information);
            EXPECT_EQ(win.dialogs.shown[0].text, c.warning);
        }
    }
    // A default window is checked separately for its title and for starting in the function view.
    Window win;
    EXPECT_EQ(win.w.windowTitle(), "    PROGRAMM    WELLOSKOP     Fourier-Reihen periodischer "
                                   "Funktionen    Version 12.01    Stand 06.09.15");
    EXPECT_EQ(shown_canvas(win.w), expected_canvas(win.w.state(), Shown::function));
}

TEST(MainWindow, FirstActivationDrawsThePicture) {
    Window win;
    win.w.show();
    // The picture is read only after the window has become active, so it checks what the first
    // activation drew.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w));
    EXPECT_EQ(shown_canvas(win.w), expected_canvas(win.w.state(), Shown::function));
    EXPECT_EQ(win.w.picture().pixel(3, 40), qRgb(128, 128, 128)); // the grey frame
}

// Each command's state change, captions and picture.
TEST(MainWindow, CommandsChangeStateCaptionsAndPicture) {
    // One row per command: the action, a predicate on the state after it, the end of Bfkt's
    // caption, L_max's caption and the view that must be shown.
    struct Step {
        std::function<void(Window&)> act;
        std::function<bool(const model::ViewState&)> state;
        const char* bfkt_suffix; // the end of Bfkt's caption
        const char* l_max;
        Shown shown;
    };
    // These factories return closures that hold the name or group by value, so the table rows stay
    // valid after the factory call returns.
    const auto click = [](const char* name) { return [name](Window& w) { w.click(name); }; };
    const auto choose = [](const char* group, int k) {
        return [=](Window& w) { w.choose(group, k); };
    };
    // The rows run in order on one window, so each depends on the rows before it. Bfktnr_zur from
    // F1 wraps to F22. A second Bxmax_dopp leaves xmax at 1. Bfkt turns the caption's X back into
    // x while arg_t stays false.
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
        // The index is traced after the action runs, so it tags the checks of this row.
        SCOPED_TRACE(k++);
        EXPECT_TRUE(step.state(win.w.state()));
        // Bfkt's caption must end in two spaces and then the suffix, for example "  F1 ( t )".
        EXPECT_TRUE(win.caption("Bfkt").endsWith(QStringLiteral("  ") + step.bfkt_suffix))
            << win.caption("Bfkt").toStdString();
        EXPECT_EQ(win.caption("L_max"), step.l_max);
        EXPECT_EQ(shown_canvas(win.w), expected_canvas(win.w.state(), step.shown));
        // The picture's frame must be the frame of the expected view, not only its contents.
        EXPECT_EQ(frame_of(win.w.picture()), frame_of(step.shown));
    }
    // No row of the table may raise a dialog.
    EXPECT_TRUE(win.dialogs.shown.empty());
}

TEST(MainWindow, ClampedCommandsStillRedraw) {
    Window win;
    // Starting from 5, forty presses stop at 30, the upper bound of n.
    for (int k = 0; k < 40; ++k) win.click("Bsummind_plu");
    EXPECT_EQ(win.w.state().summind, 30);
    win.click("Bger_unger");
    // This press leaves n unchanged, yet it still leaves the even/odd view and redraws the
    // function view.
    win.click("Bsummind_plu"); // n stays 30, the function view comes back
    EXPECT_EQ(win.w.state().summind, 30);
    EXPECT_EQ(shown_canvas(win.w), expected_canvas(win.w.state(), Shown::function));
    EXPECT_EQ(frame_of(win.w.picture()), Frame::function_box);
}

TEST(MainWindow, SoundAndSnapshotButtons) {
    Window win;
    win.click("Bfktnr_vor");
    // With F2 chosen, the sound played must be byte for byte resource item 2.
    win.click("Bwav");
    ASSERT_EQ(win.audio.played.size(), 1u);
    EXPECT_EQ(win.audio.played[0], resources::sound_item(2));

    // This second window is built directly with dialogs that answer Nein. It records every dialog,
    // so it shows that the snapshot stops after its yes/no question.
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
    // The window is shown and exposed first, so isVisible turning false shows that Bende closed
    // it.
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
    // Maps each task the core can name to a check on the window that the task was done. The map
    // key serves both as the command and as the task.
    const std::map<C, std::function<bool(Window&)>> task_done = {
        {C::snapshot, [](Window& w) { return w.dialogs.shown.size() == 1; }},
        {C::save_picture, [](Window& w) { return w.dialogs.asked_to_save.size() == 1; }},
        {C::copy_picture, [](Window&) { return !QGuiApplication::clipboard()->image().isNull(); }},
        {C::own_function_editor,
         [](Window& w) {
             // The editor pointer is null until the editor is first opened, so it is tested before
             // isVisible.
             return w.w.own_function_editor() && w.w.own_function_editor()->isVisible();
         }},
        {C::picture_only, [](Window& w) { return w.w.isFullScreen(); }},
        {C::quit, [](Window& w) { return !w.w.isVisible(); }},
        {C::switch_language,
         [](Window& w) { return w.w.state().language == model::Language::english; }},
    };
    for (const UserCommand& c : user_commands()) {
        SCOPED_TRACE(c.name);
        // Every input gets a fresh window answering Nein, so no command inherits another's state,
        // sound or dialog.
        Window win(standard_screen, Answer::nein);
        win.activate();
        // Starting from the convergence view separates the commands that keep the view from those
        // that switch it.
        win.w.command(C::convergence); // a view that the commands either follow or leave
        // The clipboard is cleared so that copy_picture's check sees only an image this command
        // put there.
        QGuiApplication::clipboard()->clear();
        core::Program expected = win.w.program();
        // The core runs on a copy of the window's program. That copy becomes the expected program
        // after the same command.
        const core::Outcome outcome = core::run(expected, c.command);
        views::Picture picture;
        if (outcome.draw) core::show(expected, *outcome.draw, picture);

        // The command is given through its real button, radio item, key or menu row, not through
        // MainWindow::command.
        c.give(win.w);
        const core::Program& after = win.w.program();
        EXPECT_EQ(after.state, expected.state);
        EXPECT_EQ(after.subject, expected.subject);
        EXPECT_EQ(after.shown, expected.shown);
        EXPECT_EQ(after.system, expected.system);
        EXPECT_EQ(after.capital_x, expected.capital_x);
        // Exactly one sound must be played when the core's outcome asks for one, and none
        // otherwise.
        EXPECT_EQ(win.audio.played.size(), outcome.play ? 1u : 0u);
        // Whether the outcome names a task must match whether the command appears in task_done, so
        // each command with a task needs an entry there.
        EXPECT_EQ(outcome.task.has_value(), task_done.contains(c.command));
        if (outcome.task) {
            EXPECT_TRUE(task_done.at(*outcome.task)(win));
        }
    }
}
