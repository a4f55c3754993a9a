// SPDX-License-Identifier: GPL-3.0-or-later
// The picture out of the window: as a PNG, SVG or PDF file through the painter's figure
// writers, written by the shared output rules, and as an image at the window's zoom.
#pragma once

#include "painter/figure.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace app {

enum class PictureFormat { png, svg, pdf };

// The format a file name asks for by its suffix, in any case; none for any other suffix.
std::optional<PictureFormat> picture_format(const QString& path);

// The file types the save dialog offers, PNG first, as Qt's name filters.
QStringList picture_file_filters();

// Writes the figure to path in the format its suffix names, a PNG at scale pixels per pixel.
// Nothing on success; otherwise the German reason, and any file there is left as it was.
std::optional<QString> save_picture(const QString& path, const painter::Figure& figure, int scale);

// The figure as the window shows it at zoom z: the canvas with its panels, z pixels per pixel.
QImage picture_at_zoom(const painter::Figure& figure, double z);

} // namespace app
