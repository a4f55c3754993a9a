// SPDX-License-Identifier: GPL-3.0-or-later
// The three kinds of modal message dialog, behind an interface that tests can answer.
// Texts use "\r" as line break, as the program writes them, and are shown as plain text.
#pragma once

#include "model/language.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace app {

// error: the program's run-time errors (range, overflow), shown as the toolkit shows them.
enum class DialogKind { information, confirmation, warning, error };
enum class Answer { ok, ja, nein };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows text and waits. yes_no: the buttons "&Ja" and "&Nein" instead of "OK".
    virtual Answer show(DialogKind kind, const QString& text, bool yes_no = false) = 0;
    // Asks for the name of a file to write, offering suggested and the file types filters
    // (Qt's name filters; a name without suffix gets the chosen type's); empty: cancelled.
    virtual QString file_to_save(const QString& title, const QString& suggested,
                                 const QStringList& filters) = 0;
};

// A name or a path for a message: controls, direction marks and overrides, line separators
// and backslashes escaped ("\x9b", "\u202e", "\\"), as the exporter's messages escape them.
QString escaped_name(const QString& name);

// Real message boxes with titles, buttons and texts in German, or in English when chosen.
class MessageBoxDialogs : public Dialogs {
  public:
    explicit MessageBoxDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void set_parent(QWidget* parent) { parent_ = parent; }
    void set_language(model::Language l) { language_ = l; }
    Answer show(DialogKind kind, const QString& text, bool yes_no = false) override;
    // Qt's own file dialog, in German like the program whatever the desktop's dialogs speak.
    QString file_to_save(const QString& title, const QString& suggested,
                         const QStringList& filters) override;

  private:
    QWidget* parent_;
    model::Language language_ = model::Language::german;
};

} // namespace app
