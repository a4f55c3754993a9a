// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesis view's keys and mouse on the main window: ←/→ choose the harmonic, ↑/↓ its
// amplitude by 0.01 (with Shift by 0.1), Page Up/Down its phase by 15°, 0 its amplitude to
// zero, G the function on show up to n, J all phases at random, Shift+A "Prüfen",
// Shift+R "Lösung"; a bar's top dragged with the mouse. Only while the view is on show:
// elsewhere the keys keep their meaning.
#pragma once

#include "core/wave_building.h"

#include <QObject>
#include <Qt>

#include <optional>

namespace app {

class MainWindow;

// The step a key gives in the synthesis view; none for any other key.
std::optional<core::WaveStep> wave_step_of(int key, Qt::KeyboardModifiers modifiers);

// Watches the window's keys and mouse while the synthesis view is on show.
class SynthesisInput : public QObject {
  public:
    explicit SynthesisInput(MainWindow& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Sets the bar under the window point p, where there is one.
    bool drag_to(QPoint p);

    MainWindow& window_;
    bool dragging_ = false;
};

} // namespace app
