// SPDX-License-Identifier: GPL-3.0-or-later
// Every label and dialog of the window that can show a name or a file name shows it as the
// letters it is, never as markup: a name "<h1>X</h1>" reads "<h1>X</h1>".
#include "app/dialogs.h"
#include "app/own_function_editor.h"
#include "test_window.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>

#include <functional>

namespace {

const model::OwnFunction marked{"<h1>X</h1>", {{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}}};

// A text as a widget holds it, and how the widget reads it.
struct Shown {
    QString text;
    Qt::TextFormat format;
};

// What a person reads: plain text as it is, rich text without its markup; a text Qt would
// guess the format of reads as nothing, so that such a label fails.
QString read_by_a_person(const Shown& s) {
    if (s.format == Qt::PlainText) return s.text;
    if (s.format == Qt::RichText) return QTextDocumentFragment::fromHtml(s.text).toPlainText();
    return {};
}

Shown label(const QLabel* l) {
    return {l->text(), l->textFormat()};
}

// The message box the real dialogs show for text, read while it is open, then closed.
Shown message_box(const QString& text) {
    Shown shown{{}, Qt::AutoText};
    QTimer::singleShot(0, [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                shown = {box->text(), box->textFormat()};
                box->done(0);
            }
    });
    app::MessageBoxDialogs().show(app::DialogKind::warning, text);
    return shown;
}

// The editor's message after it opened a file of that name.
Shown editor_message_after_opening(const QString& file_name) {
    QTemporaryDir dir;
    const QString path = dir.filePath(file_name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("WELLOSKOP-FE 2 x\n0,1\n0.5,1\n0.5,-1\n1,-1\nEND 4\n");
    f.close();
    RecordingDialogs dialogs;
    app::OwnFunctionEditor editor(dialogs,
                                  [&path](bool, QWidget*, model::Language) { return path; });
    editor.findChild<QPushButton*>("open")->click();
    return label(editor.findChild<QLabel*>("status"));
}

} // namespace

TEST(PlainTextLabels, NamesAndFileNamesShowAsTheirLetters) {
    struct Case {
        const char* name;
        QString literal;
        std::function<Shown()> shown;
    };
    const Case cases[] = {
        {"title panel", "EIGENE FUNKTION <h1>X</h1> ,",
         [] {
             TestWindow t;
             t.w.show_own_function(marked);
             return label(t.w.findChild<QLabel*>("L_Fkt_text"));
         }},
        {"title panel in English", "OWN FUNCTION <h1>X</h1> ,",
         [] {
             TestWindow t;
             t.w.use_language(model::Language::english);
             t.w.show_own_function(marked);
             return label(t.w.findChild<QLabel*>("L_Fkt_text"));
         }},
        {"editor's message", "Geöffnet: <h1>GROSS.wsk",
         [] { return editor_message_after_opening("<h1>GROSS.wsk"); }},
        {"message box", "Die Datei \"<h1>GROSS.wsk\" enthält keine eigene Funktion:",
         [] {
             return message_box("Die Datei \"<h1>GROSS.wsk\" enthält keine eigene "
                                "Funktion:\rZeile 1: keine zwei Zahlen \"t,y\"");
         }},
        {"message box with a table", "<s><u>FALSCH",
         [] { return message_box("<s><u>FALSCH\tF1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = c.shown();
        EXPECT_TRUE(read_by_a_person(shown).contains(c.literal))
            << shown.text.toStdString() << " (format " << shown.format << ")";
    }
}
