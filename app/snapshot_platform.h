// SPDX-License-Identifier: GPL-3.0-or-later
// The real screen grab and mouse cursor behind the snapshot command.
#pragma once

#include "app/snapshot.h"

class QWidget;

namespace app {

// The primary screen as it is now. Where the platform gives no picture of the screen
// (Wayland), the window of `fallback` is taken instead.
class ScreenGrabber : public ScreenGrab {
  public:
    explicit ScreenGrabber(QWidget* fallback = nullptr) : fallback_(fallback) {}
    QImage grab() override;

  private:
    QWidget* fallback_;
};

// The application-wide override cursor.
class WaitCursor : public Cursor {
  public:
    void hourglass() override;
    void restore() override;
};

} // namespace app
