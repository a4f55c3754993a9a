// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog stand-in that records what it was asked to show and gives a set answer to
// questions with "&Ja" and "&Nein", and set names to questions for a file to write.
#pragma once

#include "app/dialogs.h"

#include <QString>

#include <functional>
#include <ostream>
#include <vector>

struct ShownDialog {
    app::DialogKind kind;
    QString text;
    bool yes_no;
};

class RecordingDialogs : public app::Dialogs {
  public:
    explicit RecordingDialogs(app::Answer to_questions = app::Answer::ja)
        : to_questions_(to_questions) {}

    app::Answer show(app::DialogKind kind, const QString& text, bool yes_no) override {
        shown.push_back({kind, text, yes_no});
        if (on_show) on_show(text);
        return yes_no ? to_questions_ : app::Answer::ok;
    }

    // The name given to a question for a file: the next of to_save, or empty (cancelled).
    QString file_to_save(const QString& title, const QString& suggested,
                         const QStringList& filters) override {
        asked_to_save.push_back({title, suggested, filters});
        if (to_save.empty()) return {};
        const QString name = to_save.front();
        to_save.erase(to_save.begin());
        return name;
    }

    std::vector<ShownDialog> shown;
    struct SaveQuestion {
        QString title, suggested;
        QStringList filters;
    };
    std::vector<SaveQuestion> asked_to_save;
    std::vector<QString> to_save;
    // Called with each text as it is shown, for tests that follow the order of events.
    std::function<void(const QString&)> on_show;

  private:
    app::Answer to_questions_;
};

// Readable Qt strings in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
