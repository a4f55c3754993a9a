// SPDX-License-Identifier: GPL-3.0-or-later
// QPainter behind the drawing surface.
#include "painter/painter_surface.h"

#include "views/canvas.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <cmath>

#include <algorithm>

namespace painter {

using views::Colour;
using views::Pen;
using views::PenStyle;

namespace {

QColor qt_colour(Colour c) {
    return QColor(c.r, c.g, c.b);
}

QRect qt_rect(const views::Rect& r) {
    return QRect(r.x, r.y, r.width, r.height);
}

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::PenStyle qt_style(const Pen& pen) {
    if (pen.width > 1) return Qt::SolidLine; // a wide pen draws solid whatever its style
    switch (pen.style) {
    case PenStyle::dash:
        return Qt::DashLine;
    case PenStyle::dot:
        return Qt::DotLine;
    case PenStyle::solid:
        break;
    }
    return Qt::SolidLine;
}

// The raster engine draws thin dashes and dots as long as the pattern says; other engines
// (SVG, PDF) add the square caps to them, so there they get none.
QPen qt_pen(const Pen& pen, const QPainter& painter) {
    const Qt::PenStyle style = qt_style(pen);
    const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster;
    return QPen(qt_colour(pen.colour), pen.width, style,
                raster || style == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin);
}

} // namespace

PainterSurface::PainterSurface(QPaintDevice& device) : device_(device) {}

PainterSurface::~PainterSurface() {
    finish();
}

QFont PainterSurface::font_for_height(int height) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleStrategy(QFont::NoAntialias);
    if (height < 0) {
        font.setPixelSize(-height);
        return font;
    }
    // A cell height: the largest font whose line height fits it.
    int size = std::max(height, 1);
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > height) font.setPixelSize(--size);
    return font;
}

QPainter& PainterSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&device_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        // QPainter scales a device of a pixel ratio above 1 by itself, one below 1 not at all.
        if (const qreal ratio = device_.devicePixelRatio(); ratio < 1)
            painter_->scale(ratio, ratio);
        // A rectangle: the raster engine clips to it far faster than to a region.
        painter_->setClipRect(qt_rect(views::canvas));
        painter_->setBrush(Qt::NoBrush);
        font_height_in_use_ = 0;
    }
    return *painter_;
}

void PainterSurface::finish() {
    flush_lines();
    painter_.reset();
}

void PainterSurface::flush_lines() {
    if (pending_.empty()) return;
    const Pen& pen = pending_pen_;
    const qreal ratio = device_.devicePixelRatio();
    const bool raster = painter().paintEngine()->type() == QPaintEngine::Raster;
    if (pen.width == 1 && ratio != 1 && raster) {
        draw_thin_lines_scaled(ratio);
    } else {
        painter().setPen(qt_pen(pen, painter()));
        if (pen.width == 1 && pen.style == PenStyle::solid)
            draw_chains(painter());
        else
            painter().drawLines(pending_.data(), static_cast<int>(pending_.size()));
        if (!raster) draw_dots();
    }
    pending_.clear();
}

// A segment of no length is the square of its cap on the raster; other engines leave it
// out, so it is filled there.
void PainterSurface::draw_dots() {
    const qreal w = pending_pen_.width;
    for (const QLine& l : pending_)
        if (l.p1() == l.p2())
            painter().fillRect(QRectF(l.x1() - w / 2, l.y1() - w / 2, w, w),
                               qt_colour(pending_pen_.colour));
}

// Thin solid curves are chains of segments, each starting where the last one ended; as
// polylines they cost a fraction of single lines and cover the same pixels but for a few
// where two segments meet.
void PainterSurface::draw_chains(QPainter& p) {
    chain_.clear();
    for (const QLine& l : pending_) {
        if (!chain_.empty() && chain_.back() != l.p1()) {
            p.drawPolyline(chain_.data(), static_cast<int>(chain_.size()));
            chain_.clear();
        }
        if (chain_.empty()) chain_.push_back(l.p1());
        chain_.push_back(l.p2());
    }
    p.drawPolyline(chain_.data(), static_cast<int>(chain_.size()));
}

// A line one pixel wide on an image of a higher pixel ratio: Qt strokes a scaled pen as a
// polygon, many times slower than its one-pixel lines. So the line is drawn as a square of
// one-pixel lines, as many a side as the ratio rounded, each moved one device pixel from the
// next, so that the line is a solid band as wide as the ratio; dash and dot patterns grow by
// the same width.
void PainterSurface::draw_thin_lines_scaled(qreal ratio) {
    const Pen& pen = pending_pen_;
    const int width = std::max(1, static_cast<int>(std::nearbyint(ratio)));
    QPen thin(qt_colour(pen.colour), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    thin.setCosmetic(true);
    if (pen.style == PenStyle::dash) thin.setDashPattern({4.0 * width, 2.0 * width});
    if (pen.style == PenStyle::dot) thin.setDashPattern({1.0 * width, 2.0 * width});
    const auto stroke = [this, solid = pen.style == PenStyle::solid](QPainter& p) {
        if (solid)
            draw_chains(p);
        else
            p.drawLines(pending_.data(), static_cast<int>(pending_.size()));
    };
    QPainter& p = painter();
    // At a whole-number ratio the copies lie whole device pixels apart: stroked once.
    auto* image = dynamic_cast<QImage*>(&device_);
    if (image && ratio == width && p.transform().isIdentity()) {
        const QRectF c = p.clipBoundingRect();
        const QRect clip = p.hasClipping() ? QRectF(c.topLeft() * ratio, c.size() * ratio).toRect()
                                           : image->rect();
        if (copies_.draw(*image, width, clip, thin, pending_, stroke)) return;
    }
    p.setPen(thin);
    const QTransform base = p.transform();
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < width; ++j) {
            p.setTransform(base * QTransform::fromTranslate(i / ratio, j / ratio));
            stroke(p);
        }
    p.setTransform(base);
}

void PainterSurface::repaint(Colour window_colour) {
    flush_lines();
    QPainter& p = painter();
    p.setClipping(false); // the whole client area takes the window colour
    const qreal ratio = device_.devicePixelRatioF();
    p.fillRect(QRectF(0, 0, device_.width() / ratio, device_.height() / ratio),
               qt_colour(window_colour));
    p.setClipping(true);
}

void PainterSurface::draw_line(int x1, int y1, int x2, int y2) {
    const Pen& p = pen();
    if (!pending_.empty() && (p.style != pending_pen_.style || p.width != pending_pen_.width ||
                              !(p.colour == pending_pen_.colour)))
        flush_lines();
    pending_pen_ = p;
    pending_.emplace_back(x1, y1, x2, y2);
}

// The outline lies inside the rectangle, in columns x1 .. x2 - 1 and rows y1 .. y2 - 1: a
// band as wide as the pen on every side, drawn as nested outlines one pixel wide.
void PainterSurface::draw_rectangle(int x1, int y1, int x2, int y2) {
    flush_lines();
    const Pen& pen = this->pen();
    QPen outline = qt_pen(pen, painter());
    outline.setWidth(1);
    // Below a pixel ratio of 1 a pen one pixel wide would be thinner than a device pixel,
    // which Qt paints faded; one device pixel keeps the outline in its colour.
    outline.setCosmetic(device_.devicePixelRatio() < 1);
    painter().setPen(outline);
    // A one-pixel outline of QRect r covers r's columns and one more on the right and below.
    for (int k = 0; k < pen.width && 2 * k < x2 - x1 && 2 * k < y2 - y1; ++k)
        painter().drawRect(QRect(QPoint(x1 + k, y1 + k), QPoint(x2 - 2 - k, y2 - 2 - k)));
}

void PainterSurface::use_font() {
    if (font_height_in_use_ != font_height()) {
        painter().setFont(font_for_height(font_height()));
        font_height_in_use_ = font_height();
    }
}

void PainterSurface::draw_text(int x, int y, std::string_view text) {
    flush_lines();
    use_font();
    QPainter& p = painter();
    p.setPen(qt_colour(font_colour()));
    p.drawText(x, y + p.fontMetrics().ascent(), qt_text(text));
}

void PainterSurface::draw_text_before(int x, int y, std::string_view text, int right_end) {
    flush_lines();
    use_font();
    // The last column that a glyph inks, counted from the text's left edge.
    const int last_ink = painter().fontMetrics().boundingRect(qt_text(text)).right();
    draw_text(std::min(x, right_end - 1 - last_ink), y, text);
}

} // namespace painter
