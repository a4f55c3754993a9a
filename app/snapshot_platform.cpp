// Screen grab through QScreen, with the window as fallback; the cursor as Qt's override cursor.
#include "app/snapshot_platform.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace app {

QImage ScreenGrabber::grab() {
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
