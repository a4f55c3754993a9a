// A dialog interface for tests: records every dialog and answers from a script.
#pragma once

#include "app/dialogs.h"

#include <QString>
#include <deque>
#include <vector>

struct ShownDialog {
    app::DialogKind kind;
    QString text;
    bool ja_nein;
};

class RecordingDialogs : public app::Dialogs {
  public:
    std::vector<ShownDialog> shown;
    std::deque<app::Answer> answers; // given in turn; "Ja" or "OK" when empty

    app::Answer show(app::DialogKind kind, const QString& text, bool ja_nein) override {
        shown.push_back({kind, text, ja_nein});
        if (!answers.empty()) {
            const app::Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return ja_nein ? app::Answer::ja : app::Answer::ok;
    }
};
