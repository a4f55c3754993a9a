// SPDX-License-Identifier: GPL-3.0-or-later
// Screen grab through QScreen, with the window as fallback; the cursor as Qt's override cursor.
#include "app/snapshot_platform.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace app {

namespace {

// The question's dialog has just closed: give the window system a moment to take it off
// the screen and the window the chance to repaint what it uncovered from its picture, so
// that the snapshot shows the screen as the user sees it, without the dialog.
void let_the_dialog_leave_the_screen() {
    QEventLoop settle;
    QTimer::singleShot(150, &settle, &QEventLoop::quit);
    settle.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QImage ScreenGrabber::grab() {
    let_the_dialog_leave_the_screen();
    QImage picture;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        picture = screen->grabWindow(0).toImage();
    if (picture.isNull() && fallback_) picture = fallback_->window()->grab().toImage();
    return picture;
}

void WaitCursor::hourglass() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void WaitCursor::restore() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace app
