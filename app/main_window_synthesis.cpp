// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part in the synthesis view: a change of the built wave shown at once,
// and the picture's point under the mouse.
#include "app/main_window.h"
#include "app/zoom.h"

namespace app {

void MainWindow::change_wave(const std::function<void(core::Program&)>& change) {
    run([&] {
        change(program_);
        show_view(views::ViewKind::synthesis);
    });
}

std::optional<QPoint> MainWindow::picture_point(QPoint p) const {
    if (!on_picture(p)) return std::nullopt;
    const QPoint in = p - origin_;
    return QPoint(static_cast<int>(in.x() / zoom_), static_cast<int>(in.y() / zoom_));
}

} // namespace app
