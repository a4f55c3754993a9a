// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's period on its grid in the editor window: it paints what the editing
// holds and hands it the mouse, the keys and the focus.
#pragma once

#include "core/own_function_editing.h"

#include <QPointF>
#include <QWidget>
#include <functional>

namespace app {

class OwnFunctionCanvas : public QWidget {
  public:
    // react: what the editor window does after a piece of input (shows the editing again,
    // and the main window follows an edit).
    OwnFunctionCanvas(QWidget* parent, core::OwnFunctionEditing& editing,
                      std::function<void(core::Reaction)> react);

    // Sizes at zoom z; it draws in the coordinates of zoom 1.
    void set_zoom(double z);
    // The place of point p on the canvas at its zoom.
    QPointF on_screen(model::PeriodCorner p) const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    core::CanvasPlace place_of(const QMouseEvent* e) const;

    core::OwnFunctionEditing& editing_;
    std::function<void(core::Reaction)> react_;
    double zoom_ = 1;
};

} // namespace app
