// SPDX-License-Identifier: GPL-3.0-or-later
// QSvgGenerator and QPdfWriter as the paint devices of the figure.
#include "painter/vector_figures.h"

#include "views/canvas.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace painter {

namespace {

constexpr QSize picture_size{views::canvas.width, views::canvas.height};

QString file_title(const Figure& figure) {
    return QString::fromStdString(figure.title).trimmed();
}

} // namespace

std::string svg_bytes(const Figure& figure) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture_size);
    svg.setViewBox(QRect(QPoint(0, 0), picture_size));
    svg.setResolution(96);
    svg.setTitle(file_title(figure));
    svg.setDescription(QStringLiteral("WELLOSKOP, drawn by ") +
                       QString::fromStdString(figure.creator));
    paint_figure(svg, figure);
    return bytes.toStdString();
}

std::string pdf_bytes(const Figure& figure) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72); // one pixel of the picture to the point
        pdf.setPageSize(
            QPageSize(picture_size, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(file_title(figure));
        pdf.setCreator(QString::fromStdString(figure.creator));
        paint_figure(pdf, figure);
    }
    return bytes.toStdString();
}

} // namespace painter
