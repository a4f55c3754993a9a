// SPDX-License-Identifier: GPL-3.0-or-later
// QSvgGenerator and QPdfWriter as the paint devices of the figure.
#include "tools/vector_figures.h"

#include "tools/view_rendering.h"
#include "views/canvas.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace tools {

namespace {

// One size serves as both the output size and the coordinate space, so each drawing unit is one
// canvas pixel.
constexpr QSize picture_size{views::canvas.width, views::canvas.height};

} // namespace

std::string svg_bytes(const ExportOptions& o, const model::ViewState& s,
                      const model::SignalData& d) {
    // Both figures are written into an in-memory buffer opened for writing, and the bytes
    // collected there are returned.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture_size);
    // A view box equal to the size keeps user units equal to picture pixels.
    svg.setViewBox(QRect(QPoint(0, 0), picture_size));
    svg.setResolution(96);
    // The title caption is trimmed of its surrounding spaces before it becomes the document title.
    svg.setTitle(QString::fromStdString(title_caption(s, d, o.own.get())).trimmed());
    svg.setDescription(QStringLiteral("WELLOSKOP, drawn by welloskop-export"));
    paint_figure(svg, o, s, d);
    return bytes.toStdString();
}

std::string pdf_bytes(const ExportOptions& o, const model::ViewState& s,
                      const model::SignalData& d) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72); // one pixel of the picture to the point
        // ExactMatch keeps the page at the picture's exact size in points instead of the nearest
        // standard size.
        pdf.setPageSize(
            QPageSize(picture_size, QPageSize::Point, QString(), QPageSize::ExactMatch));
        // Zero margins let the picture fill the whole page.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QString::fromStdString(title_caption(s, d, o.own.get())).trimmed());
        pdf.setCreator(QStringLiteral("welloskop-export"));
        paint_figure(pdf, o, s, d);
    }
    return bytes.toStdString();
}

} // namespace tools
