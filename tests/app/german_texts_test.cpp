// SPDX-License-Identifier: GPL-3.0-or-later
// Every German text a user meets, in the windows, their messages and the documents, is free
// of words shaped like identifiers: a rename in the code must not leak into what people read
// or hear.
#include "app/input_refusal_text.h"
#include "app/own_function_editor.h"
#include "app/picture_menu.h"
#include "app/shortcuts.h"
#include "app/snapshot_reason.h"
#include "app/sound.h"
#include "app/startup_texts.h"
#include "model/own_function.h"

#include "test_window.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace {

// Words with an upper-case letter right after a lower-case one (CamelCase), or with an
// underscore inside (snake_case).
QStringList identifier_words(const QString& text) {
    static const QRegularExpression word(R"(\w+)", QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression shape(R"(\p{Ll}\p{Lu}|[^\W_]_[^\W_])",
                                          QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    for (const QRegularExpressionMatch& m : word.globalMatch(text))
        if (shape.match(m.captured()).hasMatch()) found << m.captured();
    return found;
}

QString source_file(const char* path) {
    QFile file(QStringLiteral(WELLOSKOP_SOURCE_DIR "/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// What a window and its children show and say: captions, tooltips, the screen reader's names
// and descriptions.
QStringList widget_texts(const QWidget& window) {
    QStringList texts{window.windowTitle(), window.accessibleName(),
                      window.accessibleDescription()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription()
              << widget->whatsThis() << widget->statusTip();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
        if (auto* line = qobject_cast<QLineEdit*>(widget)) texts << line->placeholderText();
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int k = 0; k < box->count(); ++k) texts << box->itemText(k);
    }
    for (QAction* action : window.findChildren<QAction*>())
        texts << action->text() << action->toolTip() << action->statusTip();
    return texts;
}

// The main window and the own function's editor, the picture menu's every entry and the help.
QStringList window_texts() {
    TestWindow t;
    QStringList texts = widget_texts(t.w);
    texts << app::help_text(5) << app::picture_hint(5);
    for (const app::PictureMenuEntry& entry : app::picture_menu_entries)
        texts << app::picture_menu_text(entry, 5);
    const app::OwnFunctionEditor editor(t.dialogs);
    return texts + widget_texts(editor);
}

// The reasons the messages give for a file that cannot be written or read, and for points the
// own function cannot take.
QStringList reason_texts() {
    QStringList texts;
    for (const int error : {ENOSPC, EACCES, EROFS, EEXIST, ENOENT, EISDIR, EPIPE, ENOMEM})
        texts << app::snapshot_failure_reason(error);
    for (const files::InputRefusal refusal :
         {files::InputRefusal::directory, files::InputRefusal::fifo, files::InputRefusal::device,
          files::InputRefusal::socket})
        texts << app::input_refusal_text({refusal, 0});
    for (const model::PointFault fault :
         {model::PointFault::t_outside, model::PointFault::t_decreasing,
          model::PointFault::three_at_one_t, model::PointFault::y_outside,
          model::PointFault::too_few, model::PointFault::too_many})
        texts << QString::fromUtf8(model::point_fault_text(fault));
    return texts;
}

// The messages the window shows: the display warnings, the snapshot's question and the
// sound's message where there is no device.
QStringList message_texts() {
    QStringList texts;
    for (const app::ScreenFacts facts :
         {app::ScreenFacts{800, 600, 96}, app::ScreenFacts{1280, 1024, 120},
          app::ScreenFacts{800, 600, 144}})
        if (const std::optional<QString> warning = app::display_warning(facts)) texts << *warning;
    TestWindow t(standard_screen, app::Answer::nein);
    t.click("Bhardcopy");
    RecordingAudio no_device(false);
    app::play_sound({.fktnr = 9}, t.dialogs, no_device);
    for (const ShownDialog& dialog : t.dialogs.shown) texts << dialog.text;
    return texts;
}

// The cells of the README's tables in their column "Deutsch", code spans left out: those are
// the program's captions, shown as they are.
QStringList readme_german_cells() {
    static const QRegularExpression cell_border(R"((?<!\\)\|)");
    static const QRegularExpression code_span("`[^`]*`");
    QStringList texts;
    qsizetype column = -1;
    for (const QString& line : source_file("README.md").split('\n')) {
        if (!line.startsWith('|')) {
            column = -1;
            continue;
        }
        const QStringList cells = line.split(cell_border);
        const qsizetype heading = cells.indexOf(QStringLiteral(" Deutsch "));
        if (heading >= 0)
            column = heading;
        else if (column >= 0 && column < cells.size())
            texts << QString(cells[column]).remove(code_span);
    }
    return texts;
}

// The German captions of welloskop.1: the headings of its list of controls.
QStringList man_page_captions() {
    QStringList texts;
    bool controls = false, heading = false;
    for (const QString& line : source_file("packaging/welloskop.1").split('\n')) {
        if (line.startsWith(".SH")) controls = line == ".SH CONTROLS";
        if (controls && heading && line.startsWith(".B ")) texts << line.mid(3);
        heading = line == ".TP";
    }
    return texts;
}

// The AppStream texts without a language, which are the German ones.
QStringList appstream_german(const char* path) {
    QStringList texts;
    QXmlStreamReader xml(source_file(path));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            QStringList{"name", "summary", "p", "li", "keyword", "caption"}.contains(xml.name()) &&
            !xml.attributes().hasAttribute("xml:lang"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    return texts;
}

// The menu entry's keys without a locale, which are the German ones.
QStringList desktop_entry_german() {
    static const QRegularExpression key(R"(^(Name|GenericName|Comment|Keywords)=(.*)$)",
                                        QRegularExpression::MultilineOption);
    QStringList texts;
    for (const QRegularExpressionMatch& m :
         key.globalMatch(source_file("packaging/de.welloskop.Welloskop.desktop")))
        texts << m.captured(2);
    return texts;
}

} // namespace

TEST(GermanTexts, IdentifierShapedWordsAreFound) {
    struct Row {
        const char* text;
        QStringList found;
    };
    const std::vector<Row> rows = {
        {"Zeigt das Linienspektrum der Fourier-CoefficientArray", {"CoefficientArray"}},
        {"Wert aus function_value und fillCoefficients", {"function_value", "fillCoefficients"}},
        {"Programm   WELLOSKOP   beenden, F ( t ), Re + j Im, | c | , PHI", {}},
        {"Überschwingen bei n = 30: 8.95 %, WAV-Files, F1 … F22", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(identifier_words(QString::fromUtf8(row.text)), row.found);
    }
}

TEST(GermanTexts, NoIdentifierInAnyGermanText) {
    struct Source {
        const char* name;
        QStringList texts;
    };
    const std::vector<Source> sources = {
        {"window", window_texts()},
        {"messages", message_texts()},
        {"reasons", reason_texts()},
        {"README", readme_german_cells()},
        {"man page", man_page_captions()},
        {"AppStream", appstream_german("packaging/de.welloskop.Welloskop.metainfo.xml.in")},
        {"AppStream screenshots",
         appstream_german("packaging/de.welloskop.Welloskop.screenshots.xml.in")},
        {"menu entry", desktop_entry_german()},
    };
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        // A source read wrongly would pass with nothing in it.
        EXPECT_GE(source.texts.size(), 3);
        for (const QString& text : source.texts)
            EXPECT_TRUE(identifier_words(text).isEmpty())
                << identifier_words(text).join(' ').toStdString() << " in \"" << text.toStdString()
                << '"';
    }
}
