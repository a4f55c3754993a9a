// SPDX-License-Identifier: GPL-3.0-or-later
// A panel as the layout describes it: white with a raised outer and a lowered inner bevel
// two pixels wide, white without bevel, or a separator in the default colour with a
// one-pixel raised bevel; an optional caption centred.
#pragma once

#include "app/control_layout.h"

#include <QWidget>

namespace app {

class Panel : public QWidget {
    Q_OBJECT
    // The caption as "text", like a button's or a label's, so that one can set any of them.
    Q_PROPERTY(QString text READ caption WRITE set_caption)
  public:
    Panel(ControlKind kind, const QString& caption, QWidget* parent);
    QString caption() const { return caption_; }
    void set_caption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ControlKind kind_;
    QString caption_;
};

} // namespace app
