// SPDX-License-Identifier: GPL-3.0-or-later
// The palette is built from the picture's own colours, sorted, so that every pixel maps to
// its exact colour and the bytes depend on the picture alone.
#include "painter/png_encoding.h"

#include <QBuffer>

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace painter {

namespace {

constexpr std::size_t palette_limit = 256;

// The picture's colours in ascending order, or nothing when there are more than 256.
std::optional<std::vector<QRgb>> colours_of(const QImage& rgb) {
    std::vector<QRgb> colours;
    QRgb last = 0;
    const int width = rgb.width(), height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (!colours.empty() && line[x] == last) continue;
            last = line[x];
            const auto at = std::lower_bound(colours.begin(), colours.end(), last);
            if (at != colours.end() && *at == last) continue;
            if (colours.size() == palette_limit) return std::nullopt;
            colours.insert(at, last);
        }
    }
    return colours;
}

QImage indexed(const QImage& rgb, const std::vector<QRgb>& colours) {
    QImage out(rgb.size(), QImage::Format_Indexed8);
    if (out.isNull()) throw std::bad_alloc();
    out.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    out.setDotsPerMeterX(rgb.dotsPerMeterX());
    out.setDotsPerMeterY(rgb.dotsPerMeterY());
    const int width = rgb.width(), height = rgb.height();
    QRgb last = colours.empty() ? 0 : colours.front();
    uchar index = 0;
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (in[x] != last) { // runs of one colour are the rule
                last = in[x];
                index = static_cast<uchar>(std::lower_bound(colours.begin(), colours.end(), last) -
                                           colours.begin());
            }
            line[x] = index;
        }
    }
    return out;
}

} // namespace

std::string png_bytes(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull() != image.isNull()) throw std::bad_alloc();
    const std::optional<std::vector<QRgb>> colours = colours_of(rgb);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    (colours ? indexed(rgb, *colours) : rgb).save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace painter
