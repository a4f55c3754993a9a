// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at any size: zoom steps, a window resized or maximised, full screen and
// the picture alone, and the picture drawn at the screen's own pixels.
#include "app/main_window.h"

#include "app/own_function_editor.h"
#include "app/zoom.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace app {

namespace {

QString percent(double z) {
    return QStringLiteral("%1 %").arg(qRound(z * 100));
}

} // namespace

void MainWindow::use_zoom(double wanted) {
    if (isFullScreen()) return;
    if (isMaximized()) showNormal();
    const ScreenFacts screen = screen_();
    const std::optional<double> fit = largest_fitting_zoom(screen);
    const double z = fit ? std::min(wanted, *fit) : wanted;
    lay_out(z, {});
    resize(client_size(z));
    move(window_position(screen, z));
    // An open editor goes where the window at its new size leaves it room.
    if (editor_ && editor_->isVisible()) place_editor();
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
    run([this] { show_view(program_.shown); });
}

// A zoom key beyond the steps or beyond what the screen holds changes nothing and says so
// in the title until the next command.
void MainWindow::run_zoom_command(core::Command command) {
    if (isFullScreen()) return;
    double wanted = 1;
    if (command == core::Command::zoom_in) {
        wanted = larger_zoom(zoom_);
        const std::optional<double> fit = largest_fitting_zoom(screen_());
        if (wanted == zoom_) {
            leave_title_notice(QStringLiteral("Größte Stufe erreicht (") + percent(zoom_) + ')');
            return;
        }
        if (fit && wanted > *fit) {
            leave_title_notice(
                QStringLiteral("Größer passt das Fenster nicht auf diesen Bildschirm (") +
                percent(zoom_) + QStringLiteral("; F11: Vollbild, F5: nur das Bild)"));
            return;
        }
    } else if (command == core::Command::zoom_out) {
        wanted = smaller_zoom(zoom_);
        if (wanted == zoom_) {
            leave_title_notice(QStringLiteral("Kleinste Stufe erreicht (") + percent(zoom_) + ')');
            return;
        }
    } else if (command != core::Command::zoom_reset) {
        return;
    }
    use_zoom(wanted);
    // The step the key asked for is the user's choice, also where this screen holds less: a
    // larger screen opens at it next time.
    emit zoom_chosen(wanted);
}

void MainWindow::toggle_full_screen() {
    if (isFullScreen())
        leave_full_screen();
    else
        enter_full_screen();
}

void MainWindow::toggle_picture_only() {
    if (picture_only_) {
        leave_full_screen();
        return;
    }
    picture_only_ = true;
    control("Pschalter")->hide();
    if (isFullScreen())
        follow_window_size();
    else
        enter_full_screen();
}

void MainWindow::enter_full_screen() {
    normal_geometry_ = geometry();
    was_maximised_ = isMaximized();
    setMinimumSize(0, 0);
    // Without a window manager nothing but this gives the window the whole screen. A maximised
    // window has one, which would keep the screen's size as the one to return to when the
    // window is un-maximised.
    if (QScreen* s = screen(); s && !was_maximised_) setGeometry(s->geometry());
    showFullScreen();
    follow_window_size();
}

void MainWindow::leave_full_screen() {
    if (!isFullScreen()) return;
    picture_only_ = false;
    control("Pschalter")->show();
    setMinimumSize(client_size(zoom_steps.front()));
    if (was_maximised_) {
        showMaximized();
        return;
    }
    showNormal();
    setGeometry(normal_geometry_);
    follow_window_size();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    follow_window_size();
}

// The zoom follows the window: the picture alone fills it in its mode; otherwise a window of
// a step's size is at that step, any other at the largest zoom that fits, centred.
void MainWindow::follow_window_size() {
    const Fill fill = picture_only_ ? Fill::picture : Fill::client_area;
    const double z = picture_only_ ? filling_zoom(size(), fill) : window_zoom(size());
    const QPoint origin = filling_origin(size(), z, fill);
    if (z == zoom_ && origin == origin_) return;
    lay_out(z, origin);
    if (editor_ && editor_->isVisible()) place_editor();
}

void MainWindow::paintEvent(QPaintEvent* e) {
    if (image_.devicePixelRatio() != zoom_ * devicePixelRatioF()) render_picture();
    QPainter p(this);
    const QRect picture(origin_, client_size(zoom_));
    if (!picture.contains(e->rect())) {
        const model::Colour c = program_.state.window_colour;
        p.fillRect(e->rect(), QColor(c.r, c.g, c.b));
    }
    p.drawImage(QRectF(origin_, QSizeF(image_.size()) / devicePixelRatioF()), image_);
}

} // namespace app
