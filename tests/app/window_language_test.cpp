// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English: every German text of the window's tables has its English one, the
// captions, tooltips, spoken names, menu, hint and help follow the language, the English
// captions fit inside their controls at every zoom, and German comes back as it was.
#include "app/window_language.h"

#include "app/accessibility.h"
#include "app/control_layout.h"
#include "app/input_refusal_text.h"
#include "app/picture_files.h"
#include "app/picture_menu.h"
#include "app/shortcuts.h"
#include "app/snapshot_reason.h"
#include "app/startup_texts.h"
#include "app/zoom.h"
#include "core/commands.h"
#include "model/english_texts.h"
#include "test_window.h"
#include "window_commands.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>

using namespace app;
using model::english_of;
using model::Language;

namespace {

// Every German text the window is made from, walked through its tables.
std::vector<std::string> window_texts() {
    std::vector<std::string> texts;
    const auto add = [&texts](std::string_view t) {
        if (!t.empty()) texts.emplace_back(t);
    };
    for (const ControlSpec& c : control_layout) add(c.caption);
    for (const RadioItems& r : radio_items)
        for (const std::string_view item : r.items) add(item);
    for (const core::ControlSpeech& t : core::control_speech) {
        add(t.name);
        add(t.description);
    }
    for (const core::CommandFacts& row : core::commands) {
        add(row.spoken);
        add(row.description);
    }
    // A key named by one sign, a letter or Esc is named so in both languages.
    const auto add_key = [&add](std::string_view key) {
        if (key.size() > 3) add(key);
    };
    for (const PictureMenuEntry& e : picture_menu_entries) {
        add(picture_menu_text(e, 7).toStdString());
        add_key(e.german_key);
    }
    for (const core::CommandFacts& row : core::commands) add_key(row.key_name);
    return texts;
}

// The caption of every push button, label and radio button of the window.
std::vector<QWidget*> captioned(const MainWindow& w) {
    std::vector<QWidget*> found;
    for (QWidget* c : w.findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c)) &&
            !c->property("text").toString().trimmed().isEmpty() && c->isVisibleTo(&w))
            found.push_back(c);
    return found;
}

// The room a control's caption has: a button's or radio button's contents, a label's panel.
QRect room_of(QWidget* c) {
    QStyleOptionButton option;
    option.initFrom(c);
    option.text = c->property("text").toString();
    if (qobject_cast<QRadioButton*>(c))
        return c->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, c);
    if (qobject_cast<QPushButton*>(c))
        return c->style()->subElementRect(QStyle::SE_PushButtonContents, &option, c);
    return c->parentWidget()->rect().translated(-c->pos());
}

} // namespace

TEST(WindowLanguage, EveryGermanWindowTextHasItsEnglish) {
    const std::vector<std::string> texts = window_texts();
    ASSERT_GT(texts.size(), 140u);
    for (const std::string& text : texts) EXPECT_TRUE(english_of(text).has_value()) << text;
    // The help and the hint, made of these texts and a few of their own, have no German left.
    for (const QString& english :
         {help_text(7, Language::english), picture_hint(7, Language::english)})
        for (const QString german : {"ä", "ö", "ü", "ß", "Taste", "Strg", "Umschalt"})
            EXPECT_FALSE(english.contains(german)) << english.toStdString();
}

TEST(WindowLanguage, CaptionsTooltipsNamesMenuAndHelpFollowTheLanguage) {
    TestWindow win;
    win.choose("Rfktarg", 2);
    std::map<QWidget*, QString> german;
    for (QWidget* c : win.w.findChildren<QWidget*>()) german[c] = c->property("text").toString();

    win.w.use_language(Language::english);
    EXPECT_EQ(win.caption("Bfkt"), "Display of the periodic function  F1 ( X )");
    EXPECT_EQ(win.caption("Bende"), "Quit   WELLOSKOP");
    EXPECT_EQ(win.w.control("Bhardcopy")->toolTip(),
              "Save the screen as a bitmap file (Key Ctrl+S)");
    EXPECT_EQ(win.w.control("Panel2")->property("text").toString(), "Choose function");
    EXPECT_TRUE(help_text(3, Language::english).startsWith("Keys of WELLOSKOP"));
    for (QWidget* c : captioned(win.w)) {
        const std::string text = german[c].toStdString();
        SCOPED_TRACE(c->objectName().toStdString() + ' ' + text);
        if (c->objectName() == "L_Fkt_text") continue; // the title: the picture's table
        EXPECT_EQ(c->property("text").toString().toStdString(), english_of(text).value_or(text));
    }
    // A command sets its caption in German; it is shown in English.
    win.click("Bfktnr_vor");
    EXPECT_EQ(win.caption("Bfkt"), "Display of the periodic function  F2 ( x )");

    // Back in German, the window is the one that never left German.
    win.w.use_language(Language::german);
    win.click("Bfktnr_zur");
    TestWindow same;
    same.choose("Rfktarg", 2);
    same.click("Bfktnr_vor");
    same.click("Bfktnr_zur");
    const QList<QWidget*> mine = win.w.findChildren<QWidget*>(),
                          theirs = same.w.findChildren<QWidget*>();
    ASSERT_EQ(mine.size(), theirs.size());
    for (qsizetype k = 0; k < mine.size(); ++k) {
        SCOPED_TRACE(mine[k]->objectName().toStdString());
        EXPECT_EQ(mine[k]->property("text"), theirs[k]->property("text"));
        EXPECT_EQ(mine[k]->toolTip(), theirs[k]->toolTip());
        EXPECT_EQ(mine[k]->accessibleName(), theirs[k]->accessibleName());
        EXPECT_EQ(mine[k]->accessibleDescription(), theirs[k]->accessibleDescription());
        EXPECT_EQ(mine[k]->geometry(), theirs[k]->geometry());
    }
}

TEST(WindowLanguage, EnglishCaptionsFitInsideTheirControlsAtEveryZoom) {
    TestWindow win(ScreenFacts{3840, 2160, 96});
    std::map<QWidget*, QString> german;
    for (QWidget* c : captioned(win.w)) german[c] = c->property("text").toString();
    win.w.use_language(Language::english);
    for (const double z : zoom_steps) {
        win.w.use_zoom(z);
        for (QWidget* c : captioned(win.w)) {
            const QString text = c->property("text").toString();
            // Texts the same in both languages are the German window's (the title and info
            // lines are the picture's texts, checked with the picture).
            if (text == german[c] || c->objectName() == "L_Fkt_text" || c->objectName() == "L_Info")
                continue;
            SCOPED_TRACE(std::to_string(z) + ' ' + text.toStdString());
            EXPECT_LE(c->fontMetrics().horizontalAdvance(text), room_of(c).width());
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()));
            if (!qobject_cast<QLabel*>(c)) continue;
            for (QAbstractButton* b :
                 c->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
                EXPECT_FALSE(c->geometry().intersects(b->geometry()))
                    << b->objectName().toStdString();
        }
    }
}

// A command that asks a question asks it over captions in the language already.
TEST(WindowLanguage, ADialogComesOverCaptionsInTheLanguage) {
    TestWindow win(standard_screen, Answer::nein);
    win.w.use_language(Language::english);
    QString caption_meanwhile;
    win.dialogs.on_show = [&](const QString&) { caption_meanwhile = win.caption("Bfkt"); };
    win.click("Bhardcopy");
    ASSERT_EQ(win.dialogs.shown.size(), 1u);
    EXPECT_EQ(caption_meanwhile, "Display of the periodic function  F1 ( t )");
}

// The window's title with its zoom notices and the picture's spoken description, step by step
// beside a German window given the same commands: each the English of the German one.
TEST(WindowLanguage, TitleNoticesAndThePicturesDescriptionFollowTheLanguage) {
    const ScreenFacts projector{1920, 1080, 96, 0, 0, 1920, 1040};
    TestWindow de(projector), en(projector);
    en.w.use_language(Language::english);
    const auto description = [](const TestWindow& t) {
        return t.w.findChild<PictureArea*>()->accessibleDescription().split('\n');
    };
    const auto same_step = [&](const std::function<void(MainWindow&)>& step) {
        for (TestWindow* t : {&de, &en}) step(t->w);
        const QString german_title = de.w.windowTitle();
        EXPECT_EQ(en.w.windowTitle().toStdString(), english_of(german_title.toStdString()));
        const QStringList german = description(de), english = description(en);
        SCOPED_TRACE(german.front().toStdString());
        ASSERT_EQ(english.size(), german.size());
        // The first line tells the view; in the spectrum the values follow under "Werte:".
        for (qsizetype k = 0; k < std::min<qsizetype>(german.size(), 2); ++k)
            EXPECT_EQ(english[k].toStdString(), english_of(german[k].toStdString()));
    };
    using C = core::Command;
    for (const C c :
         {C::halve_interval, C::scheme_2, C::spectrum_cos_sin, C::spectrum_amp_phase,
          C::spectrum_re_im, C::spectrum_mag_phase, C::even_odd, C::convergence, C::system})
        same_step(std::ranges::find(user_commands(), c, &UserCommand::command)->give);
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus,
                              Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus})
        same_step([key](MainWindow& w) {
            activate_window(w); // a key goes to the active window
            QTest::keyClick(&w, key, Qt::ControlModifier);
        });
    EXPECT_TRUE(en.w.windowTitle().contains("Smallest step reached (75 %)"));
}

// The messages the window builds from tables of its own: every line has its English.
TEST(WindowLanguage, EveryMessageLineHasItsEnglish) {
    QStringList messages = picture_file_filters();
    for (const int error : {ENOSPC, EDQUOT, EACCES, EROFS, EEXIST, ENOENT, EISDIR, ENXIO, ENOMEM})
        messages << snapshot_failure_reason(error);
    for (const auto refusal : {files::InputRefusal::directory, files::InputRefusal::fifo,
                               files::InputRefusal::device, files::InputRefusal::socket})
        messages << input_refusal_text({refusal, 0});
    for (const int error : {ENOENT, EACCES})
        messages << input_refusal_text({files::InputRefusal::unreadable, error});
    for (const ScreenFacts& screen :
         {ScreenFacts{800, 600, 96}, ScreenFacts{800, 600, 120}, ScreenFacts{1280, 1024, 120}})
        messages << display_warning(screen).value();
    for (const QString& message : messages)
        for (const QString& line : message.split('\r', Qt::SkipEmptyParts))
            EXPECT_TRUE(english_of(line.toStdString()).has_value()) << line.toStdString();
}

TEST(WindowLanguage, MessagesLineByLine) {
    struct Row {
        const char* name;
        QString german, english;
    };
    const Row rows[] = {
        {"a file's name as it is", "als Datei  >>WELLOSKOP03.BMP<<  abgespeichert.",
         "as the file  >>WELLOSKOP03.BMP<<."},
        {"a reason of its own row", "Grund: Keine Berechtigung zum Schreiben.",
         "Reason: No permission to write."},
        {"lines kept apart",
         "Das Bild konnte nicht kopiert werden:\r\rFür das Bild ist nicht "
         "genug Speicher frei.",
         "The picture could not be copied:\r\rThere is not enough memory for the picture."},
        {"a line the table lacks", "/tmp/Bild.png", "/tmp/Bild.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(message_in(Language::english, row.german), row.english);
        EXPECT_EQ(message_in(Language::german, row.german), row.german);
    }
}
