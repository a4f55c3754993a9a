// SPDX-License-Identifier: GPL-3.0-or-later
// QSvgGenerator and QPdfWriter as the paint devices of the figure. The title line may hold
// any text a file brought in: QSvgGenerator (Qt 6.4) writes its title and description as
// given, so they are escaped here, and characters XML cannot hold never reach the SVG.
#include "painter/vector_figures.h"

#include "views/canvas.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <string>

namespace painter {

namespace {

constexpr QSize picture_size{views::canvas.width, views::canvas.height};

QString file_title(const Figure& figure) {
    return QString::fromStdString(figure.title).trimmed();
}

bool allowed_in_xml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The text with every character XML 1.0 cannot hold (control characters, U+FFFE, U+FFFF,
// lone surrogates) replaced by U+FFFD.
QString xml_safe(const QString& text) {
    std::u32string safe;
    for (const uint c : text.toUcs4())
        safe += allowed_in_xml(c) ? static_cast<char32_t>(c) : char32_t{0xFFFD};
    return QString::fromUcs4(safe.data(), static_cast<qsizetype>(safe.size()));
}

// The figure with its title fit for XML, for the title element and the title panel.
Figure xml_safe(const Figure& figure) {
    Figure safe = figure;
    safe.title = xml_safe(QString::fromStdString(figure.title)).toStdString();
    return safe;
}

} // namespace

std::string svg_bytes(const Figure& given) {
    const Figure figure = xml_safe(given);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture_size);
    svg.setViewBox(QRect(QPoint(0, 0), picture_size));
    svg.setResolution(96);
    svg.setTitle(file_title(figure).toHtmlEscaped());
    svg.setDescription(
        xml_safe(QStringLiteral("WELLOSKOP, drawn by ") + QString::fromStdString(figure.creator))
            .toHtmlEscaped());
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
