// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's drawing surface: an RGBA image drawn aliased, and the texts for the page.
#include "web/raster_surface.h"

#include "web/font_sizes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace web {

using views::PenStyle;

namespace {
// Where a wide line's outline is sampled in a pixel: its centre, moved right and down by
// 1/128 as measured against the desktop's pictures (fewest differing pixels).
constexpr double sample_offset = 0.5 + 1.0 / 128;
} // namespace

RasterSurface::RasterSurface(int width, int height, int scale)
    : width_(width * scale), height_(height * scale), scale_(scale),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 255) {}

void RasterSurface::finish() {
    flush_lines();
}

void RasterSurface::plot(int x, int y, model::Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(x)) *
                             4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = 255;
}

void RasterSurface::repaint(model::Colour window_colour) {
    flush_lines();
    texts_.clear();
    for (int x = 0; x < width_; ++x) plot(x, 0, window_colour);
    const auto row = static_cast<std::ptrdiff_t>(width_) * 4;
    for (auto at = rgba_.begin() + row; at != rgba_.end(); at += row)
        std::copy(rgba_.begin(), rgba_.begin() + row, at);
}

void RasterSurface::draw_line(int x1, int y1, int x2, int y2) {
    const views::Pen& p = pen();
    if (!pending_.empty() && (p.style != pending_pen_.style || p.width != pending_pen_.width ||
                              !(p.colour == pending_pen_.colour)))
        flush_lines();
    pending_pen_ = p;
    pending_.push_back({{x1, y1}, {x2, y2}});
}

void RasterSurface::flush_lines() {
    if (pending_.empty()) return;
    if (pending_pen_.width > 1)
        for (const Segment& s : pending_) wide_line(s);
    else
        thin_lines(pending_);
    pending_.clear();
}

// One-pixel lines: solid ones as chains of segments that start where the last one ended,
// dashed and dotted ones one by one; at a higher scale as a square of copies one device
// pixel apart, the pattern grown by the scale, as the desktop draws them. The stepping does
// not change when a line moves by whole pixels, so each line is stepped once and each of its
// pixels plotted as that square.
void RasterSurface::thin_lines(const std::vector<Segment>& lines) {
    const model::Colour colour = pending_pen_.colour;
    DashPattern pattern;
    if (pending_pen_.style == PenStyle::dash) pattern = {4 * scale_, 2 * scale_};
    if (pending_pen_.style == PenStyle::dot) pattern = {scale_, 2 * scale_};
    PixelLines stepper(pattern, [this, colour](int x, int y) {
        for (int j = 0; j < scale_; ++j)
            for (int i = 0; i < scale_; ++i) plot(x + i, y + j, colour);
    });
    const auto device = [this](Point p) { return Point{scale_ * p.x, scale_ * p.y}; };
    if (!pattern.empty()) {
        for (const Segment& s : lines) stepper.line(device(s.a), device(s.b));
        return;
    }
    std::vector<Point> chain;
    for (const Segment& s : lines) {
        const Point a = device(s.a);
        if (!chain.empty() && (chain.back().x != a.x || chain.back().y != a.y)) {
            stepper.chain(chain);
            chain.clear();
        }
        if (chain.empty()) chain.push_back(a);
        chain.push_back(device(s.b));
    }
    stepper.chain(chain);
}

// A wide pen's line: the rectangle of its stroke with square caps, filled where it holds a
// pixel's sample point, or, lying on the grid, with its edges rounded; a line of no length is the
// square of its cap.
void RasterSurface::wide_line(const Segment& line) {
    const double w = static_cast<double>(pending_pen_.width * scale_), h = w / 2;
    const double ax = scale_ * line.a.x, ay = scale_ * line.a.y;
    const double bx = scale_ * line.b.x, by = scale_ * line.b.y;
    const double length = std::hypot(bx - ax, by - ay);
    const double dx = length > 0 ? (bx - ax) / length : 1, dy = length > 0 ? (by - ay) / length : 0;
    const double nx = -dy * h, ny = dx * h;
    const std::array<std::pair<double, double>, 4> corners{{
        {ax - dx * h + nx, ay - dy * h + ny},
        {bx + dx * h + nx, by + dy * h + ny},
        {bx + dx * h - nx, by + dy * h - ny},
        {ax - dx * h - nx, ay - dy * h - ny},
    }};
    if (ax == bx || ay == by) { // a rectangle on the pixel grid: its edges rounded half up
        const auto edge = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
        const int x1 = edge(std::min(corners[0].first, corners[2].first));
        const int x2 = edge(std::max(corners[0].first, corners[2].first));
        const int y1 = edge(std::min(corners[0].second, corners[2].second));
        const int y2 = edge(std::max(corners[0].second, corners[2].second));
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) plot(x, y, pending_pen_.colour);
        return;
    }
    double top = corners[0].second, bottom = top;
    for (const auto& c : corners) {
        top = std::min(top, c.second);
        bottom = std::max(bottom, c.second);
    }
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        const double centre = y + sample_offset;
        double left = 1e300, right = -1e300;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const auto [x0, y0] = corners[k];
            const auto [x1, y1] = corners[(k + 1) % corners.size()];
            if ((y0 <= centre && centre < y1) || (y1 <= centre && centre < y0)) {
                const double x = x0 + (centre - y0) * (x1 - x0) / (y1 - y0);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        for (int x = static_cast<int>(std::ceil(left - sample_offset));
             x < std::ceil(right - sample_offset); ++x)
            plot(x, y, pending_pen_.colour);
    }
}

// The outline lies inside the rectangle, in columns x1 .. x2 - 1 and rows y1 .. y2 - 1: a
// band as wide as the pen, each pixel a square as wide as the scale. The desktop strokes each
// ring with a pen one pixel wide centred on its pixels' corners, so at a higher scale the
// squares begin half a pixel (rounded down) up and to the left.
void RasterSurface::draw_rectangle(int x1, int y1, int x2, int y2) {
    flush_lines();
    const views::Pen& p = pen();
    const int shift = scale_ / 2;
    const auto block = [&](int x, int y) {
        for (int i = 0; i < scale_; ++i)
            for (int j = 0; j < scale_; ++j)
                plot(scale_ * x + i - shift, scale_ * y + j - shift, p.colour);
    };
    for (int k = 0; k < p.width && 2 * k < x2 - x1 && 2 * k < y2 - y1; ++k) {
        const int left = x1 + k, right = x2 - 1 - k, top = y1 + k, bottom = y2 - 1 - k;
        for (int x = left; x <= right; ++x) {
            block(x, top);
            block(x, bottom);
        }
        for (int y = top; y <= bottom; ++y) {
            block(left, y);
            block(right, y);
        }
    }
}

void RasterSurface::text(int x, int y, std::string_view text, int right_end) {
    flush_lines();
    const FontSize size = font_size_for_height(font_height());
    texts_.push_back(
        {x, y, std::string(text), size.pixel_size, size.ascent, font_colour(), right_end});
}

void RasterSurface::draw_text(int x, int y, std::string_view t) {
    text(x, y, t, 0);
}

void RasterSurface::draw_text_before(int x, int y, std::string_view t, int right_end) {
    text(x, y, t, right_end);
}

} // namespace web
