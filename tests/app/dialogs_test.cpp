// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes: titles, buttons and the answer they give; key lists as tables; the
// question for a file to write.
#include "app/dialogs.h"
#include "app/qt_german.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <set>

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
        bool yes_no;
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
        const Answer answer = dialogs.show(c.kind, "eins\rzwei", c.yes_no);
        EXPECT_EQ(answer, c.answer) << c.title.toStdString();
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.text, "eins\nzwei");
        seen.buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(seen.buttons, expected);
    }
}

// Lines with a tab are shown as the rows of a table: every key in the first column, and what
// it does beginning at one and the same place in every row however long the key.
TEST(Dialogs, KeyListsLineUp) {
    const QString text = QStringLiteral("Tasten\r\rK\tKonvergenz\rTab, Umschalt+Tab\tnächstes "
                                        "Bedienelement\rF1\tDiese Hilfe\rEnde");
    MessageBoxDialogs dialogs;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->buttons().first()->click();
    });
    dialogs.show(DialogKind::information, text);
    QTextDocument document;
    document.setHtml(shown);
    document.setTextWidth(600);
    EXPECT_EQ(document.toPlainText().count(QStringLiteral("Konvergenz")), 1);
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(frame))) break;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 6);
    const char* keys[] = {"K", "Tab, Umschalt+Tab", "F1"};
    std::set<qreal> second_column;
    for (int row = 2; row < 5; ++row) {
        // Kept on one line: its blanks do not break.
        EXPECT_EQ(
            table->cellAt(row, 0).firstCursorPosition().block().text().replace(QChar::Nbsp, ' '),
            QString::fromUtf8(keys[row - 2]));
        const QTextBlock what = table->cellAt(row, 1).firstCursorPosition().block();
        second_column.insert(document.documentLayout()->blockBoundingRect(what).left());
    }
    EXPECT_EQ(second_column.size(), 1u);
    EXPECT_EQ(table->cellAt(5, 0).columnSpan(), 2); // a line without a key spans the table
}

// The question for a file to write is Qt's own dialog, in German like the program: the types
// offered, a name without suffix given the chosen type's, and cancelled it names nothing.
TEST(Dialogs, AFileToSaveInGerman) {
    QTranslator german;
    ASSERT_TRUE(use_qt_german(german));
    const QTemporaryDir dir;
    const QStringList filters{"PNG-Bild (*.png)", "SVG-Grafik (*.svg)"};
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        MessageBoxDialogs dialogs;
        QString title, save;
        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            offered = dialog->nameFilters();
            auto* box = dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(box, nullptr);
            save = box->button(QDialogButtonBox::Save)->text().remove('&');
            dialog->selectFile(dir.filePath("bild"));
            box->button(accept ? QDialogButtonBox::Save : QDialogButtonBox::Cancel)->click();
        });
        const QString chosen = dialogs.file_to_save("Bild speichern", "WELLOSKOP-F1.png", filters);
        EXPECT_EQ(title, "Bild speichern");
        EXPECT_EQ(offered, filters);
        EXPECT_EQ(save, "Speichern");
        EXPECT_EQ(chosen, accept ? dir.filePath("bild.png") : QString());
    }
    QCoreApplication::removeTranslator(&german);
}
