// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard: shortcuts, Return and Enter on a focused button, the
// tab order without the invisible button, tooltips and the help.
#include "app/picture_menu.h"
#include "core/commands.h"
#include "test_window.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace app;

namespace {

// A shown, active window; questions are answered "Nein", so the snapshot stops at its
// question.
struct ActiveWindow : TestWindow {
    ActiveWindow() : TestWindow(standard_screen, Answer::nein) { activate(); }
    QPushButton* button(const char* name) const {
        return qobject_cast<QPushButton*>(w.control(name));
    }
};

// How often each push button was clicked.
class Clicks {
  public:
    explicit Clicks(const QWidget& window) {
        for (QPushButton* b : window.findChildren<QPushButton*>())
            spies_.emplace(b->objectName().toStdString(),
                           std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
    }
    // The names of the buttons clicked, one entry per click.
    std::vector<std::string> clicked() const {
        std::vector<std::string> names;
        for (const auto& [name, spy] : spies_)
            for (int k = 0; k < spy->count(); ++k) names.push_back(name);
        return names;
    }

  private:
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies_;
};

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* button;
    const char* german_key;                        // as the tooltip and the help name it
    std::function<bool(const ActiveWindow&)> done; // the command's effect
};

const KeyCase key_cases[] = {
    {Qt::Key_PageDown, Qt::NoModifier, "Bfktnr_vor", "Bild ↓",
     [](auto& w) { return w.w.state().fktnr == 2; }},
    {Qt::Key_PageUp, Qt::NoModifier, "Bfktnr_zur", "Bild ↑",
     [](auto& w) { return w.w.state().fktnr == 22; }},
    {Qt::Key_Plus, Qt::NoModifier, "Bsummind_plu", "+",
     [](auto& w) { return w.w.state().summind == 6; }},
    {Qt::Key_Minus, Qt::NoModifier, "Bsummind_min", "−",
     [](auto& w) { return w.w.state().summind == 4; }},
    {Qt::Key_S, Qt::ControlModifier, "Bhardcopy", "Strg+S",
     [](auto& w) {
         return w.dialogs.shown.size() == 1 && w.dialogs.shown[0].kind == DialogKind::confirmation;
     }},
    {Qt::Key_Q, Qt::ControlModifier, "Bende", "Strg+Q", [](auto& w) { return !w.w.isVisible(); }},
};

} // namespace

// Each shortcut clicks its own button once and no other, so exactly its command runs.
TEST(Keys, EachShortcutRunsItsButtonsCommand) {
    for (const KeyCase& c : key_cases) {
        SCOPED_TRACE(c.button);
        ActiveWindow win;
        const Clicks clicks(win.w);
        QTest::keyClick(&win.w, c.key, c.modifiers);
        EXPECT_EQ(clicks.clicked(), std::vector<std::string>{c.button});
        EXPECT_TRUE(c.done(win));
    }
}

// The numeric keypad's plus and minus work as well.
TEST(Keys, KeypadPlusAndMinus) {
    ActiveWindow win;
    QTest::keyClick(&win.w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(win.w.state().summind, 6);
    QTest::keyClick(&win.w, Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(&win.w, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(win.w.state().summind, 4);
}

// Every tooltip of a button with a shortcut names its key; every button has a tooltip.
TEST(Keys, TooltipsNameTheKeys) {
    ActiveWindow win;
    for (const KeyCase& c : key_cases) {
        const QString tip = win.button(c.button)->toolTip();
        EXPECT_TRUE(tip.contains(QString::fromUtf8(c.german_key))) << tip.toStdString();
    }
    EXPECT_EQ(win.button("Bfktnr_zur")->toolTip(), "Vorige Funktion (Taste Bild ↑)");
    for (QPushButton* b : win.w.findChildren<QPushButton*>())
        if (b->objectName() != "Button1") {
            EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
        }
}

// Return and Enter press the focused button, once; other keys do not.
TEST(Keys, ReturnAndEnterPressTheFocusedButton) {
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter};
    for (Qt::Key key : keys) {
        ActiveWindow win;
        win.button("Bxmax_halb")->setFocus();
        const Clicks clicks(win.w);
        QTest::keyClick(win.button("Bxmax_halb"), key);
        EXPECT_EQ(clicks.clicked(), std::vector<std::string>{"Bxmax_halb"});
        EXPECT_EQ(win.w.state().xmax, 0.5L);
    }
}

TEST(Keys, TheInvisibleButtonTakesNoFocus) {
    ActiveWindow win;
    EXPECT_EQ(win.w.control("Button1")->focusPolicy(), Qt::NoFocus);
}

// F1: every key of the table, the version and the licence, in an information dialog.
TEST(Keys, F1ShowsTheHelp) {
    ActiveWindow win;
    QTest::keyClick(&win.w, Qt::Key_F1);
    ASSERT_EQ(win.dialogs.shown.size(), 1u);
    EXPECT_EQ(win.dialogs.shown[0].kind, DialogKind::information);
    const QString help = win.dialogs.shown[0].text;
    for (const KeyCase& c : key_cases)
        EXPECT_TRUE(help.contains(QString::fromUtf8(c.german_key) + '\t')) << c.german_key;
    const char* also[] = {"Vorige Funktion", "Programm beenden", "F1\t",
                          "Version 12.01",   "WELLOSKOP 12.1",   "GPL-3.0-or-later"};
    for (const char* text : also) EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(win.w.isVisible());
}

// The help names every way in: each row of the picture's menu with its key and its text at
// the current n, the right click and the keys that open the menu, F5, and every window key.
TEST(Keys, F1NamesThePictureMenuAndEveryWindowKey) {
    ActiveWindow win;
    win.click("Bsummind_plu");
    QTest::keyClick(&win.w, Qt::Key_F1);
    ASSERT_EQ(win.dialogs.shown.size(), 1u);
    const QString help = win.dialogs.shown[0].text;
    for (const PictureMenuEntry& entry : picture_menu_entries)
        EXPECT_TRUE(help.contains(
            QString::fromUtf8(entry.german_key.data(), qsizetype(entry.german_key.size())) + '\t' +
            picture_menu_text(entry, 6) + '\r'))
            << entry.text;
    for (const core::CommandFacts& row : core::commands)
        if (!row.key_name.empty()) {
            EXPECT_TRUE(help.contains(
                QString::fromUtf8(row.key_name.data(), qsizetype(row.key_name.size())) + '\t'))
                << row.key_name;
        }
    const char* also[] = {"Rechtsklick\t", "Umschalt+F10, Menütaste\t", "F5\t",
                          "K\tKonvergenz der Partialsumme\r", "Partialsumme anhören (n = 6)"};
    for (const char* text : also) EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
}

// Every row of the command table with a key has exactly one action on the window, reached by
// its key and its second key and by no other.
TEST(Keys, EveryKeyedRowHasOneActionOnTheWindow) {
    ActiveWindow win;
    const auto sequence = [](std::string_view key) {
        return QKeySequence::fromString(QString::fromUtf8(key.data(), qsizetype(key.size())),
                                        QKeySequence::PortableText);
    };
    for (const core::CommandFacts& row : core::commands) {
        if (row.key.empty()) continue;
        SCOPED_TRACE(std::string(row.name));
        QList<QKeySequence> want{sequence(row.key)};
        if (!row.second_key.empty()) want.append(sequence(row.second_key));
        int found = 0;
        for (const QAction* action : win.w.actions())
            for (const QKeySequence& key : want)
                if (action->shortcuts().contains(key)) {
                    ++found;
                    EXPECT_EQ(action->shortcuts(), want);
                }
        EXPECT_EQ(found, int(want.size()));
    }
}
