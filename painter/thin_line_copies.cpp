// SPDX-License-Identifier: GPL-3.0-or-later
// The copies of one-pixel lines at a whole-number pixel ratio, stroked once and stamped.
#include "painter/thin_line_copies.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstring>

namespace painter {

namespace {

// Pixels around a line's ends that its stroke may ink: the square cap's half pixel and the
// pixel Qt adds where a polyline turns.
constexpr int margin = 3;

// Scratch pixels are looked at eight at a time; rows are padded to it.
constexpr int chunk = 8;

bool chunk_is_empty(const quint32* pixels) {
    quint64 words[chunk / 2];
    std::memcpy(words, pixels, sizeof words);
    quint64 any = 0;
    for (quint64 w : words) any |= w;
    return any == 0;
}

} // namespace

bool ThinLineCopies::draw(QImage& image, int k, const QRect& clip, const QPen& pen,
                          const std::vector<QLine>& lines,
                          const std::function<void(QPainter&)>& stroke) {
    const QImage::Format format = image.format();
    if (lines.empty() || k < 2 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return false;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const QLine& l : lines) {
        left = std::min({left, l.x1(), l.x2()});
        right = std::max({right, l.x1(), l.x2()});
        top = std::min({top, l.y1(), l.y2()});
        bottom = std::max({bottom, l.y1(), l.y2()});
    }
    // Every copy's ends on the image, so that Qt cuts none of them.
    const qint64 reach = k - 1;
    if (qint64(left) * k < 0 || qint64(top) * k < 0 ||
        qint64(right) * k + reach > image.width() - 1 ||
        qint64(bottom) * k + reach > image.height() - 1)
        return false;

    const QPoint origin(left * k - margin, top * k - margin);
    const QSize size((right - left) * k + 2 * margin + 1, (bottom - top) * k + 2 * margin + 1);
    if (scratch_.format() != format || scratch_.width() < size.width() + chunk ||
        scratch_.height() < size.height()) {
        scratch_ = QImage(std::max(scratch_.width(), size.width() + chunk),
                          std::max(scratch_.height(), size.height()), format);
        if (scratch_.isNull()) return false; // no memory for it: the copies are stroked
        std::memset(scratch_.bits(), 0, static_cast<size_t>(scratch_.sizeInBytes()));
    }
    {
        QPainter p(&scratch_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen);
        p.setTransform(QTransform(k, 0, 0, k, -origin.x(), -origin.y()));
        stroke(p);
    }
    stamp(image, k, clip & image.rect(), origin, size);
    return true;
}

// Every inked scratch pixel onto the image at its K × K places, and the scratch cleared.
void ThinLineCopies::stamp(QImage& image, int k, const QRect& clip, QPoint origin, QSize size) {
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    uchar* const scratch = scratch_.bits();
    const qsizetype scratch_stride = scratch_.bytesPerLine();
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(scratch + y * scratch_stride);
        for (int x0 = 0; x0 < size.width(); x0 += chunk) {
            if (chunk_is_empty(row + x0)) continue;
            for (int x = x0; x < x0 + chunk; ++x) {
                const quint32 pixel = row[x];
                if (!pixel) continue;
                row[x] = 0;
                for (int j = 0; j < k; ++j) {
                    const int dy = origin.y() + y + j;
                    if (dy < clip.top() || dy > clip.bottom()) continue;
                    auto* out = reinterpret_cast<quint32*>(bits + dy * stride);
                    for (int i = 0; i < k; ++i) {
                        const int dx = origin.x() + x + i;
                        if (dx >= clip.left() && dx <= clip.right()) out[dx] = pixel;
                    }
                }
            }
        }
    }
}

} // namespace painter
