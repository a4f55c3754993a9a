// SPDX-License-Identifier: GPL-3.0-or-later
// The picture menu's language row: the picture, its title and info lines in English and back
// to German, each switch reported so that it is remembered.
#include "model/english_texts.h"
#include "test_window.h"
#include "views/info_line.h"

#include <QSignalSpy>

using model::Language;

TEST(MainWindowLanguage, TheMenuRowSwitchesThePictureAndItsLines) {
    TestWindow win;
    win.click("Bspek");
    const QImage german = canvas_of(win.w.picture());
    const QString german_title = win.caption("L_Fkt_text");
    QSignalSpy chosen(&win.w, &app::MainWindow::language_chosen);

    win.w.command(core::Command::switch_language);
    EXPECT_EQ(win.w.state().language, Language::english);
    EXPECT_NE(canvas_of(win.w.picture()), german); // the spectrum stays, in English
    EXPECT_EQ(win.caption("L_Fkt_text").toStdString(),
              model::english_of(german_title.toStdString()));
    EXPECT_EQ(win.caption("L_Info").toStdString(), model::english_of(views::info_line));

    win.w.command(core::Command::switch_language);
    EXPECT_EQ(win.w.state().language, Language::german);
    EXPECT_EQ(canvas_of(win.w.picture()), german);
    EXPECT_EQ(win.caption("L_Fkt_text"), german_title);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0].value<Language>(), Language::english);
    EXPECT_EQ(chosen[1][0].value<Language>(), Language::german);
}
