// SPDX-License-Identifier: GPL-3.0-or-later
// The quit key (the "Bende" button's, Ctrl+Q) in every window of the program: in the own
// function's editor, in a dialog, in the picture's menu, where the main window's shortcut does
// not reach, it ends the program all the same.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>

namespace app {

// An application event filter: a quit key pressed in a window the main window's shortcut does
// not serve closes the open menus, cancels the open dialogs (as Escape would) and then calls
// end.
class QuitKey : public QObject {
  public:
    explicit QuitKey(std::function<void()> end);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QKeySequence key_;
    std::function<void()> end_;
};

} // namespace app
