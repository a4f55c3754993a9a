// SPDX-License-Identifier: GPL-3.0-or-later
// One-pixel lines on an image of a whole-number pixel ratio K, drawn as the painter surface
// draws them there: K × K copies of each line, the copies one device pixel apart. The lines
// are stroked once into a scratch image and the copies stamped from it, which paints the
// same pixels as stroking every copy: a copy is the line moved by whole device pixels, and
// Qt rasterizes a line moved so exactly as moved, as long as it stays clear of the image's
// edge, where Qt cuts lines before it rasterizes them.
#pragma once

#include <QImage>
#include <QLine>
#include <QPen>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;

namespace painter {

class ThinLineCopies {
  public:
    // Strokes lines with the cosmetic pen through stroke, on a painter with the scratch
    // image's transform, and stamps the K × K copies onto image (ratio K, no world transform),
    // clipped to clip in device pixels. False, with nothing drawn, where it cannot: the
    // image's format is not one the raster engine writes directly, a copy comes near the
    // image's edge, or the scratch image's memory cannot be had.
    bool draw(QImage& image, int k, const QRect& clip, const QPen& pen,
              const std::vector<QLine>& lines, const std::function<void(QPainter&)>& stroke);

  private:
    void stamp(QImage& image, int k, const QRect& clip, QPoint origin, QSize size);

    QImage scratch_; // all zero between draws
};

} // namespace painter
