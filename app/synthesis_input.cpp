// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesis view's keys as a table, and the drag of a bar.
#include "app/synthesis_input.h"

#include "app/main_window.h"
#include "model/wave_builder.h"
#include "views/synthesis_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <array>
#include <cmath>
#include <random>

namespace app {

namespace {

// One key of the table: the key, whether Shift must be held, and the step it gives.
struct WaveKey {
    int key;
    bool shift;
    core::WaveStep step;
};

// Up and Down appear twice, with and without Shift. A and R work only with Shift, so a plain A or
// R gives no step.
constexpr std::array<WaveKey, 13> wave_keys{{
    {Qt::Key_Left, false, core::WaveStep::previous_harmonic},
    {Qt::Key_Right, false, core::WaveStep::next_harmonic},
    {Qt::Key_Up, false, core::WaveStep::amplitude_up},
    {Qt::Key_Down, false, core::WaveStep::amplitude_down},
    {Qt::Key_Up, true, core::WaveStep::amplitude_up_big},
    {Qt::Key_Down, true, core::WaveStep::amplitude_down_big},
    {Qt::Key_PageUp, false, core::WaveStep::phase_up},
    {Qt::Key_PageDown, false, core::WaveStep::phase_down},
    {Qt::Key_0, false, core::WaveStep::zero},
    {Qt::Key_G, false, core::WaveStep::from_subject},
    {Qt::Key_J, false, core::WaveStep::random_phases},
    {Qt::Key_A, true, core::WaveStep::check},
    {Qt::Key_R, true, core::WaveStep::solution},
}};

} // namespace

std::optional<core::WaveStep> wave_step_of(int key, Qt::KeyboardModifiers modifiers) {
    // Keypad is ignored, so keypad keys count like the main ones, and Shift is checked against
    // each entry. Any other modifier gives nothing: Shift+Up gives amplitude_up_big, while Ctrl+Up
    // gives none.
    const Qt::KeyboardModifiers others = modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier) return std::nullopt;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    for (const WaveKey& k : wave_keys)
        if (k.key == key && k.shift == shift) return k.step;
    return std::nullopt;
}

SynthesisInput::SynthesisInput(MainWindow& window) : QObject(&window), window_(window) {
    // The filter is installed on the whole application, so it sees the events of the window's
    // children as well.
    qApp->installEventFilter(this);
}

bool SynthesisInput::eventFilter(QObject* watched, QEvent* event) {
    // Everything passes on unless the synthesis view is shown and the window is active.
    if (window_.program().shown != views::ViewKind::synthesis || !window_.isActiveWindow())
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<core::WaveStep> step = wave_step_of(key->key(), key->modifiers());
        if (!step) return false;
        if (type == QEvent::ShortcutOverride) {
            // Accepting the ShortcutOverride keeps a window shortcut on the same key from firing.
            // The key then comes back as a KeyPress, and the step runs there.
            event->accept(); // the view's key before any shortcut of the window
            return true;
        }
        // A fresh seed for each key press goes into the step, so J gives new random phases every
        // time.
        static std::random_device device;
        const std::uint32_t seed = device();
        window_.change_wave([s = *step, seed](core::Program& p) { core::step_wave(p, s, seed); });
        return true;
    }
    const bool mouse_event = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                             type == QEvent::MouseButtonRelease;
    // Mouse events count only when they are sent to the window itself.
    if (watched != &window_ || !mouse_event) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton) return false;
        // A press starts a drag only on a bar, and only then is it consumed.
        dragging_ = drag_to(mouse->position().toPoint());
        return dragging_;
    case QEvent::MouseMove:
        // A move that leaves the bars passes on, but the drag goes on for the next move.
        return dragging_ && drag_to(mouse->position().toPoint());
    case QEvent::MouseButtonRelease:
        if (!dragging_) return false;
        dragging_ = false;
        return true;
    default:
        return false;
    }
}

bool SynthesisInput::drag_to(QPoint p) {
    // The harmonic is taken from x. y is tried as an amplitude first, then as a phase. With
    // amplitude step s, an amplitude of 2.4·s is set to 2·s, and a phase is rounded to a whole
    // number. The harmonic becomes the chosen one, and the wave is prepared anew.
    const std::optional<QPoint> at = window_.picture_point(p);
    if (!at) return false;
    const std::optional<int> n = views::harmonic_at(at->x());
    if (!n) return false;
    if (const std::optional<long double> A = views::amplitude_at(at->y())) {
        window_.change_wave([n = *n, A = *A](core::Program& w) {
            w.wave.chosen = n;
            model::set_amplitude(w.wave, n,
                                 std::round(A / model::amplitude_step) * model::amplitude_step);
            core::prepare_wave(w);
        });
        return true;
    }
    if (const std::optional<long double> phi = views::phase_at(at->y())) {
        window_.change_wave([n = *n, phi = *phi](core::Program& w) {
            w.wave.chosen = n;
            model::set_phase(w.wave, n, std::round(phi));
            core::prepare_wave(w);
        });
        return true;
    }
    return false;
}

} // namespace app
