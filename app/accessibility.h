// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers learn of the main window: the controls' names and
// descriptions, the labels that describe them, and the picture as an image with a title
// and a description of what it shows.
#pragma once

#include "model/language.h"
#include "views/picture.h"
#include "views/view_kind.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

namespace model {
enum class SpectrumForm; // model/view_state.h
}

namespace app {

// Names and describes every control that control(name) finds (from the command table's rows
// and the layout's core::control_speech), links the labels to the controls they describe and
// names each radio item, in language l.
void name_controls(const std::function<QWidget*(std::string_view)>& control,
                   model::Language l = model::Language::german);

// What the picture shows, in the words of its description.
struct PictureFacts {
    views::ViewKind view;
    model::SpectrumForm form;
    int summind;
    long double xmax;
    QString scheme; // the scheme's radio item, in German
    QString values; // the picture's texts, line by line; only the spectrum's and the
                    // synthesis view's (its chosen harmonic) are told
};

// In language l; the values come in it already.
QString picture_description(const PictureFacts& facts, model::Language l);

// The texts of a picture as a reader takes them in: row by row from the top, each row
// from the left, the texts of a row joined by blanks.
QString picture_text(const std::vector<views::Op>& ops);

// An area over the picture that screen readers see as an image; it paints nothing and
// lets the mouse through to the window.
class PictureArea : public QWidget {
    Q_OBJECT
  public:
    explicit PictureArea(QWidget* parent);
    void describe(const QString& title, const QString& description);
};

} // namespace app
