// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at any size: zoom, full screen, and the picture drawn at the screen's
// own pixels.
#include "app/main_window.h"

#include "app/own_function_editor.h"
#include "app/zoom.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace app {

void MainWindow::use_zoom(double wanted) {
    if (isFullScreen()) return;
    const ScreenFacts screen = screen_();
    const std::optional<double> fit = largest_fitting_zoom(screen);
    const double z = fit ? std::min(wanted, *fit) : wanted;
    lay_out(z, {});
    setFixedSize(client_size(z));
    move(window_position(screen, z));
}

void MainWindow::lay_out(double z, QPoint origin) {
    zoom_ = z;
    origin_ = origin;
    zoom_layout_->apply(z, origin);
    if (editor_) editor_->set_zoom(z);
    render_picture();
}

// The picture at the screen's own pixels: zoom times device pixel ratio, drawn afresh.
void MainWindow::render_picture() {
    const qreal ratio = devicePixelRatioF();
    const QSize client = client_size(zoom_);
    const QSize pixels(qRound(client.width() * ratio), qRound(client.height() * ratio));
    if (image_.size() == pixels && image_.devicePixelRatio() == zoom_ * ratio) return;
    surface_.finish();
    image_ = QImage(pixels, QImage::Format_RGB32);
    image_.setDevicePixelRatio(zoom_ * ratio);
    image_.fill(Qt::black);
    run([this] { draw_shown_view(); });
}

void MainWindow::draw_shown_view() {
    draw_view(shown_);
}

void MainWindow::run_zoom_command(WindowCommand command) {
    switch (command) {
    case WindowCommand::zoom_in:
        use_zoom(larger_zoom(zoom_));
        break;
    case WindowCommand::zoom_out:
        use_zoom(smaller_zoom(zoom_));
        break;
    case WindowCommand::zoom_reset:
        use_zoom(1);
        break;
    default:
        return;
    }
    if (!isFullScreen()) emit zoom_chosen(zoom_);
}

void MainWindow::toggle_full_screen() {
    if (isFullScreen()) {
        leave_full_screen();
        return;
    }
    normal_position_ = pos();
    normal_zoom_ = zoom_;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nothing but this gives the window the whole screen.
    if (QScreen* s = screen()) setGeometry(s->geometry());
    showFullScreen();
    fill_screen();
}

void MainWindow::leave_full_screen() {
    if (!isFullScreen()) return;
    showNormal();
    lay_out(normal_zoom_, {});
    setFixedSize(client_size(normal_zoom_));
    move(normal_position_);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (isFullScreen()) fill_screen();
}

// The largest zoom at which the window's client area fits the whole window, centred.
void MainWindow::fill_screen() {
    const double z = full_screen_zoom(size());
    lay_out(z, full_screen_origin(size(), z));
}

void MainWindow::paintEvent(QPaintEvent* e) {
    if (image_.devicePixelRatio() != zoom_ * devicePixelRatioF()) render_picture();
    QPainter p(this);
    const QRect picture(origin_, client_size(zoom_));
    if (!picture.contains(e->rect())) {
        const model::Colour c = state_.window_colour;
        p.fillRect(e->rect(), QColor(c.r, c.g, c.b));
    }
    p.drawImage(QRectF(origin_, QSizeF(image_.size()) / devicePixelRatioF()), image_);
}

} // namespace app
