// SPDX-License-Identifier: GPL-3.0-or-later
// The window's timer for n counting up by itself (core::AutoCount): N starts it, U and Shift+U
// change its pace, any other key or a click anywhere in the program stops it.
#pragma once

#include "core/auto_count.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace app {

class AutoCountTimer : public QObject {
    Q_OBJECT
  public:
    // show is called with each n to show, from 0 on.
    AutoCountTimer(QObject* parent, std::function<void(int)> show);

    void start(); // from n = 0, shown at once
    void stop();
    void faster();
    void slower();
    bool running() const { return count_.running(); }
    int interval_ms() const { return count_.interval_ms(); }

    // One interval passed: the next n, or the end after 30.
    void step();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    core::AutoCount count_;
    QTimer timer_;
    std::function<void(int)> show_;
};

} // namespace app
