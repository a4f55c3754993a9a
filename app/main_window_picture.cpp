// SPDX-License-Identifier: GPL-3.0-or-later
// The picture out of the main window: "Bild speichern …" and "Bild kopieren".
#include "app/main_window.h"

#include "app/picture_files.h"
#include "app/snapshot_reason.h"
#include "core/drawing.h"
#include "core/program.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include <cerrno>
#include <cmath>

namespace app {

painter::Figure MainWindow::shown_figure() const {
    return {core::drawing_of(program_, program_.shown),
            program_.state.window_colour,
            program_.state.language,
            label("L_Fkt_text")->text().toStdString(),
            true,
            "WELLOSKOP"};
}

// A PNG at the whole number of pixels per pixel nearest the zoom, so that it is as sharp as
// the window's picture and at least as large as the 96-dpi one.
void MainWindow::save_picture_file() {
    const QString suggested = QStringLiteral("WELLOSKOP-%1.png")
                                  .arg(QString::fromStdString(core::subject_name(program_)));
    const QString path =
        dialogs_.file_to_save(QStringLiteral("Bild speichern"), suggested, picture_file_filters());
    if (path.isEmpty()) return;
    const int scale = std::max(1, static_cast<int>(std::lround(zoom_)));
    if (const auto reason = save_picture(path, shown_figure(), scale))
        dialogs_.show(DialogKind::warning,
                      QStringLiteral("Das Bild konnte nicht gespeichert werden:\r") +
                          escaped_name(path) + QStringLiteral("\r\r") + *reason);
}

void MainWindow::copy_picture() {
    const QImage image = picture_at_zoom(shown_figure(), zoom_);
    if (image.isNull()) {
        dialogs_.show(DialogKind::warning,
                      QStringLiteral("Das Bild konnte nicht kopiert werden:\r\r") +
                          snapshot_failure_reason(ENOMEM));
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}

} // namespace app
