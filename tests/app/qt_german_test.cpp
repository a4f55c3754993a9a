// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's standard dialogs speak German, whatever the system's language.
#include "app/qt_german.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

// Needs Qt's own German translation installed; the message names the package to install when it is
// missing.
TEST(QtGerman, StandardButtonsSpeakGerman) {
    QTranslator translator;
    ASSERT_TRUE(app::use_qt_german(translator)) << "qt6-translations-l10n missing";
    const QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel |
                               QDialogButtonBox::Open);
    // Removing '&' drops the mnemonic marker, so the comparison holds whichever letter the
    // translation underlines.
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().remove('&'), "Speichern");
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
    EXPECT_EQ(box.button(QDialogButtonBox::Open)->text().remove('&'), QStringLiteral("Öffnen"));
    // Removed before the translator is destroyed, so later tests in this process run without it.
    QCoreApplication::removeTranslator(&translator);
}
