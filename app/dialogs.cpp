// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: title and symbol by kind, German buttons, "\r" shown as a line break.
#include "app/dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace app {

Answer MessageBoxDialogs::show(DialogKind kind, const QString& text, bool ja_nein) {
    QMessageBox box(parent_);
    switch (kind) {
    case DialogKind::information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Informationen"));
        break;
    case DialogKind::confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Bestätigen"));
        break;
    case DialogKind::warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Warnung"));
        break;
    case DialogKind::error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("WELLOSKOP"));
        break;
    }
    box.setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QPushButton* ja = nullptr;
    if (ja_nein) {
        ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
    } else {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    box.exec();
    if (!ja_nein) return Answer::ok;
    return box.clickedButton() == ja ? Answer::ja : Answer::nein;
}

} // namespace app
