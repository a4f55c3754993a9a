// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes: titles, buttons and the answer they give.
#include "app/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace app;

namespace {

struct Seen {
    QString title, text;
    QStringList buttons;
};

} // namespace

TEST(Dialogs, KindsHaveGermanTitlesAndButtons) {
    struct Case {
        DialogKind kind;
        bool ja_nein;
        const char* click;
        QString title;
        QStringList buttons;
        Answer answer;
    };
    const Case cases[] = {
        {DialogKind::information, false, "OK", "Informationen", {"OK"}, Answer::ok},
        {DialogKind::warning, false, "OK", "Warnung", {"OK"}, Answer::ok},
        {DialogKind::confirmation, false, "OK", "Bestätigen", {"OK"}, Answer::ok},
        {DialogKind::confirmation, true, "&Ja", "Bestätigen", {"&Ja", "&Nein"}, Answer::ja},
        {DialogKind::confirmation, true, "&Nein", "Bestätigen", {"&Ja", "&Nein"}, Answer::nein},
    };
    for (const Case& c : cases) {
        MessageBoxDialogs dialogs;
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.title = box->windowTitle();
            seen.text = box->text();
            QAbstractButton* target = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                seen.buttons << b->text();
                if (b->text() == c.click) target = b;
            }
            ASSERT_NE(target, nullptr);
            target->click();
        });
        const Answer answer = dialogs.show(c.kind, "eins\rzwei", c.ja_nein);
        EXPECT_EQ(answer, c.answer) << c.title.toStdString();
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.text, "eins\nzwei");
        seen.buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(seen.buttons, expected);
    }
}
