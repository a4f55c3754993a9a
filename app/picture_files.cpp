// SPDX-License-Identifier: GPL-3.0-or-later
// The picture as a file or an image.
#include "app/picture_files.h"

#include "app/snapshot_reason.h"
#include "app/zoom.h"
#include "files/output_files.h"
#include "painter/png_encoding.h"
#include "painter/vector_figures.h"
#include "views/canvas.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace app {

namespace {

// One row joins a format to the lower-case suffix that picture_format compares with and to the
// German name filter the save dialog shows.
struct FormatRow {
    PictureFormat format;
    const char* suffix;
    const char* filter;
};

// The row order is the order of picture_file_filters, so PNG is offered first.
constexpr FormatRow format_rows[] = {
    {PictureFormat::png, "png", "PNG-Bild (*.png)"},
    {PictureFormat::svg, "svg", "SVG-Grafik (*.svg)"},
    {PictureFormat::pdf, "pdf", "PDF-Dokument (*.pdf)"},
};

} // namespace

std::optional<PictureFormat> picture_format(const QString& path) {
    // The suffix is lowered, so "Bild.PNG" matches "png". QFileInfo takes what follows the last
    // dot, so "a.tar.svg" gives "svg", and a name without a dot gives an empty suffix and no
    // format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FormatRow& row : format_rows)
        if (suffix == QLatin1String(row.suffix)) return row.format;
    return std::nullopt;
}

QStringList picture_file_filters() {
    QStringList filters;
    for (const FormatRow& row : format_rows) filters << QString::fromUtf8(row.filter);
    return filters;
}

std::optional<QString> save_picture(const QString& path, const painter::Figure& figure, int scale) {
    const std::optional<PictureFormat> format = picture_format(path);
    // An unknown suffix is refused before anything is rendered or written.
    if (!format)
        return QStringLiteral("Bilder werden als PNG, SVG oder PDF gespeichert; der Name endet "
                              "auf .png, .svg oder .pdf.");
    std::string bytes;
    switch (*format) {
    case PictureFormat::png: {
        const QImage image = painter::figure_image(figure, scale);
        // A null image is reported with the reason text for ENOMEM.
        if (image.isNull()) return snapshot_failure_reason(ENOMEM);
        bytes = painter::png_bytes(image);
        break;
    }
    case PictureFormat::svg:
        bytes = painter::svg_bytes(figure);
        break;
    case PictureFormat::pdf:
        bytes = painter::pdf_bytes(figure);
        break;
    }
    // The file is written only once all bytes exist, so a rendering failure never touches it. The
    // write's error number becomes the reason text.
    if (const auto failure = files::write_file(QFile::encodeName(path).toStdString(), bytes))
        return snapshot_failure_reason(failure->error);
    return std::nullopt;
}

QImage picture_at_zoom(const painter::Figure& figure, double z) {
    QImage image(zoomed(views::canvas.width, z), zoomed(views::canvas.height, z),
                 QImage::Format_RGB32);
    // An image that could not be made is handed back null, and callers must check isNull.
    if (image.isNull()) return image;
    // With ratio z, paint_figure draws in canvas units while each unit covers z pixels.
    image.setDevicePixelRatio(z);
    const model::Colour window = figure.window_colour;
    // The whole image takes the window colour first, so whatever the figure leaves unpainted shows
    // the window's background.
    image.fill(QColor(window.r, window.g, window.b));
    painter::paint_figure(image, figure);
    image.setDevicePixelRatio(1); // an image of its own pixels, for whoever pastes it
    return image;
}

} // namespace app
