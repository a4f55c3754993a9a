// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: title and symbol by kind, buttons and texts in the chosen language, "\r" shown as
// a line break and lines with a tab as the rows of a table.
#include "app/dialogs.h"

#include "app/window_language.h"
#include "model/unicode_text.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace app {

namespace {

// Lines with a tab become the rows of a table, what stands before the tab in the first
// column, so that the columns line up; other lines span both columns.
QString as_table(const QString& text) {
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    // Lines are split at "\r", the line break the program's texts use.
    for (const QString& line : text.split(QLatin1Char('\r'))) {
        // Only the first tab splits a line: "a\tb\tc" gives the cells "a" and "b\tc". Both parts
        // are HTML-escaped, so "<" or "&" in a message shows as written.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A line without a tab spans both columns; an empty one gets a non-breaking space so its
        // row is not collapsed.
        if (tab < 0)
            html += QStringLiteral("<tr><td colspan=\"2\">") +
                    (line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped()) +
                    QStringLiteral("</td></tr>");
        else
            html += QStringLiteral("<tr><td style=\"white-space: nowrap; padding-right: 16px\">") +
                    line.left(tab).toHtmlEscaped() +
                    QStringLiteral("</td><td style=\"white-space: nowrap\">") +
                    line.mid(tab + 1).toHtmlEscaped() + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// The name makes a round trip through a UTF-8 std::string for model::escaped_line, then back to
// QString.
QString escaped_name(const QString& name) {
    return QString::fromStdString(model::escaped_line(name.toStdString()));
}

Answer MessageBoxDialogs::show(DialogKind kind, const QString& text, bool yes_no) {
    // The text is translated once, before its format is chosen, so the tabs of the translated text
    // decide whether it becomes a table.
    const QString shown = message_in(language_, text);
    QMessageBox box(parent_);
    switch (kind) {
    case DialogKind::information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(text_in(language_, "Informationen"));
        break;
    case DialogKind::confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(text_in(language_, "Bestätigen"));
        break;
    case DialogKind::warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(text_in(language_, "Warnung"));
        break;
    case DialogKind::error:
        box.setIcon(QMessageBox::Critical);
        // The error box's title is the program's name, the same in every language.
        box.setWindowTitle(QStringLiteral("WELLOSKOP"));
        break;
    }
    // Any tab makes the whole message a rich-text table. Without one it stays plain text, with
    // each "\r" turned into "\n".
    if (shown.contains(QLatin1Char('\t'))) {
        box.setTextFormat(Qt::RichText);
        box.setText(as_table(shown));
    } else {
        box.setTextFormat(Qt::PlainText);
        box.setText(QString(shown).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
    QPushButton* ja = nullptr;
    if (yes_no) {
        ja = box.addButton(text_in(language_, "&Ja"), QMessageBox::YesRole);
        box.addButton(text_in(language_, "&Nein"), QMessageBox::NoRole);
        // Ja is the default button. Any way of closing other than Ja, whether the Nein button or
        // the window's close, answers nein.
        box.setDefaultButton(ja);
    } else {
        box.addButton(text_in(language_, "OK"), QMessageBox::AcceptRole);
    }
    box.exec();
    // Without yes_no the only button is OK, so the answer is always ok.
    if (!yes_no) return Answer::ok;
    return box.clickedButton() == ja ? Answer::ja : Answer::nein;
}

QString MessageBoxDialogs::file_to_save(const QString& title, const QString& suggested,
                                        const QStringList& filters) {
    QStringList shown_filters;
    // Each filter is translated before the dialog sees it; Qt's filter string separates them by
    // ";;".
    for (const QString& filter : filters) shown_filters << message_in(language_, filter);
    QFileDialog dialog(parent_, message_in(language_, title), QString(),
                       shown_filters.join(QStringLiteral(";;")));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const auto suffix_of = [](const QString& filter) {
        // The suffix is what stands between the first "*." and the next ")": "BMP-Datei (*.bmp)"
        // gives "bmp". A filter without "*." gives an empty suffix, and then none is added.
        return filter.section(QStringLiteral("*."), 1).section(QLatin1Char(')'), 0, 0);
    };
    dialog.setDefaultSuffix(suffix_of(shown_filters.value(0)));
    // Switching the file type in the dialog changes the suffix added to a bare name to the new
    // type's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffix_of](const QString& filter) {
                         dialog.setDefaultSuffix(suffix_of(filter));
                     });
    dialog.selectFile(suggested);
    // Cancelling, or accepting with no file, returns an empty string; otherwise the first selected
    // file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace app
