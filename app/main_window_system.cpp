// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the system view: the view from the picture's menu, and the keys that
// step its system, characteristic frequency and quality factor. The system is kept for this
// run only.
#include "app/main_window.h"

namespace app {

// As the spectrum: the coefficients the last preparation left, sent through the system.
void MainWindow::show_system() {
    draw_view(views::ViewKind::system);
}

void MainWindow::change_system(const std::function<void(model::LinearSystem&)>& change) {
    change(system_);
    draw_view(views::ViewKind::system);
}

void MainWindow::next_system() {
    change_system([](model::LinearSystem& s) { s.kind = model::next_system(s.kind); });
}

void MainWindow::raise_system_frequency() {
    change_system(
        [](model::LinearSystem& s) { s.fc = model::next_step(model::fc_steps(s.kind), s.fc, 1); });
}

void MainWindow::lower_system_frequency() {
    change_system(
        [](model::LinearSystem& s) { s.fc = model::next_step(model::fc_steps(s.kind), s.fc, -1); });
}

void MainWindow::raise_system_quality() {
    change_system([](model::LinearSystem& s) { s.q = model::next_step(model::q_steps(), s.q, 1); });
}

void MainWindow::lower_system_quality() {
    change_system(
        [](model::LinearSystem& s) { s.q = model::next_step(model::q_steps(), s.q, -1); });
}

} // namespace app
