// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Q ends the program from a window other than the main one: the editor, a dialog, the
// picture's menu; each closed or cancelled first. Other keys pass on.
#include "app/quit_key.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace app;

namespace {

// A quit key filter on the application for the lifetime of this object, counting the ends.
struct Filter {
    int ends = 0;
    QuitKey key{[this] { ++ends; }};
    Filter() { qApp->installEventFilter(&key); }
    ~Filter() { qApp->removeEventFilter(&key); }
};

} // namespace

TEST(QuitKey, EndsFromAnotherWindowAndPassesOtherKeysOn) {
    struct Row {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int ends;
        const char* typed;
    };
    const Row rows[] = {
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, 1, ""},
        {"Q alone", Qt::Key_Q, Qt::NoModifier, 0, "q"},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Filter filter;
        QLineEdit editor_field; // a window of its own, as the editor is
        editor_field.show();
        QTest::keyClick(&editor_field, row.key, row.modifiers);
        EXPECT_EQ(filter.ends, row.ends);
        EXPECT_EQ(editor_field.text(), row.typed);
    }
}

TEST(QuitKey, CancelsAnOpenDialogFirst) {
    Filter filter;
    QDialog dialog;
    QTimer::singleShot(0, &dialog,
                       [&dialog] { QTest::keyClick(&dialog, Qt::Key_Q, Qt::ControlModifier); });
    QTimer::singleShot(5000, &dialog, &QDialog::accept); // never waits for good
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(filter.ends, 1);
}

TEST(QuitKey, ClosesAnOpenMenuFirst) {
    Filter filter;
    QMenu menu;
    menu.addAction(QStringLiteral("Konvergenz der Partialsumme"));
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(filter.ends, 1);
}
