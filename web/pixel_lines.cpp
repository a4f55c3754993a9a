// SPDX-License-Identifier: GPL-3.0-or-later
// One-pixel aliased lines stepped as the desktop's raster engine steps them.
#include "web/pixel_lines.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace web {

namespace {

// 16.16 fixed-point quotient.
int fixed_div(int x, int y) {
    // Widened to 64 bits so that multiplying by 65536 cannot overflow. For example, x = 192 and y
    // = 128 gives 98304, which is 1.5. step calls this only after checking p1 != p2, so y is never
    // zero.
    return static_cast<int>(static_cast<std::int64_t>(x) * 65536 / y);
}

// Exchanges cap_begin (1) and cap_end (2), so 1 becomes 2, 2 becomes 1, and 3 stays 3.
int swap_caps(int caps) {
    return ((caps & 1) << 1) | ((caps & 2) >> 1);
}

} // namespace

PixelLines::PixelLines(DashPattern pattern, Plot plot) : plot_(std::move(plot)) {
    int sum = 0;
    // Stores running sums in 1/64 pixel. Pattern {4, 2} gives pattern_ {256, 384} and a length of
    // 384. Reversed, it gives reverse_pattern_ {128, 384}.
    for (int length : pattern) pattern_.push_back(sum += 64 * length);
    pattern_length_ = sum;
    sum = 0;
    for (auto it = pattern.rbegin(); it != pattern.rend(); ++it)
        reverse_pattern_.push_back(sum += 64 * *it);
}

// Clears the join and dash state, so a new chain or line neither joins the previous one nor
// continues its dash phase.
void PixelLines::start() {
    pattern_offset_ = 0;
    has_last_ = false;
    last_direction_ = none;
    last_axis_aligned_ = false;
}

void PixelLines::chain(const std::vector<Point>& points) {
    start();
    // Only the first segment gets the begin cap and only the last gets the end cap; a single
    // segment gets both. Fewer than two points draw nothing.
    for (std::size_t k = 1; k < points.size(); ++k)
        step(points[k - 1], points[k],
             (k == 1 ? cap_begin : 0) | (k + 1 == points.size() ? cap_end : 0));
}

void PixelLines::line(Point a, Point b) {
    start();
    // step returns without plotting when p1 == p2, so a line of no length plots its one pixel
    // here.
    if (a.x == b.x && a.y == b.y) {
        plot_(a.x, a.y);
        return;
    }
    step(a, b, cap_begin | cap_end);
}

namespace {

// Where one line stands in the dash pattern, in 1/64 pixel; a solid line is always on.
struct Dash {
    const std::vector<int>* pattern = nullptr;
    int length = 0, offset = 0, index = 0, on_bias = 1;

    // With on_bias 1, even indices are dashes. A reversed pattern starts with a gap, so bias 0
    // makes odd indices the dashes.
    bool on() const { return pattern == nullptr || ((index + on_bias) & 1) != 0; }
    // Moves one pixel (64 units) along the pattern, wraps at its length, and skips every entry
    // whose running sum the offset has reached.
    void advance() {
        if (pattern == nullptr) return;
        offset += 64;
        if (offset >= length) {
            offset -= length;
            index = 0;
        }
        while (offset >= (*pattern)[static_cast<std::size_t>(index)]) ++index;
    }
};

} // namespace

void PixelLines::step(Point a, Point b, int caps) {
    // Steps along the longer axis; at exactly 45 degrees it steps in x.
    const bool vertical = std::abs(b.x - a.x) < std::abs(b.y - a.y);
    // p: the coordinate stepped one pixel at a time, s: the other one; 26.6 fixed point.
    int p1 = 64 * (vertical ? a.y : a.x), s1 = 64 * (vertical ? a.x : a.y);
    int p2 = 64 * (vertical ? b.y : b.x), s2 = 64 * (vertical ? b.x : b.y);
    if (p1 == p2) return;
    const int mask = vertical ? (down | up) : (right | left);
    int direction = vertical ? down : right;
    bool swapped = false;
    // Always steps from the smaller p to the larger. The caps are swapped to match, so cap_begin
    // keeps marking the p1 end.
    if (p1 > p2) {
        swapped = true;
        std::swap(p1, p2);
        std::swap(s1, s2);
        caps = swap_caps(caps);
        direction = vertical ? up : left;
    }
    // The slope of s per unit of p, in 16.16 format. s1 is in 26.6, so multiplying it by 1024 also
    // converts it to 16.16.
    const int inc = fixed_div(s2 - s1, p2 - p1);
    int s = s1 * 1024;
    // Detects a segment that runs back along the previous one: after right (4), mask 12 XOR 4
    // gives 8, which is left. The join end then gets a cap.
    if ((last_direction_ ^ mask) == direction) caps |= swapped ? cap_end : cap_begin;
    if (caps & cap_begin) {
        p1 -= 32;
        s -= inc >> 1;
    }
    if (caps & cap_end) p2 += 32;
    // The pixel span is [p, ps). For example, p1 = 0 with a begin cap becomes -32, giving p = 0.
    // p2 = 640 with an end cap becomes 672, giving ps = 11, so pixels 0 to 10.
    int p = (p1 + 32) >> 6;
    int ps = (p2 + 32) >> 6;
    if (p == ps) return;
    const int round = inc > 0 ? 32 : 0;
    s += ((p * 64) + round - p1) * inc >> 6;

    const auto at = [vertical](int primary, int secondary) {
        return vertical ? Point{secondary, primary} : Point{primary, secondary};
    };
    Point first = at(p, s >> 16);
    Point last = at(ps - 1, (s + (ps - p - 1) * inc) >> 16);
    if (swapped) std::swap(first, last);
    // Counts as axis-aligned when s moves less than a quarter pixel per step.
    const bool axis_aligned = std::abs(inc) < (1 << 14);
    if (has_last_) {
        const Point& lp = last_pixel_;
        // If the previous segment already plotted this pixel, one pixel is dropped at this
        // segment's joining end.
        if (first.x == lp.x && first.y == lp.y) { // the join's pixel is there already
            if (swapped) {
                --ps;
            } else {
                ++p;
                s += inc;
            }
        } else if (last_direction_ != direction &&
                   ((axis_aligned && last_axis_aligned_ && lp.x != first.x && lp.y != first.y) ||
                    std::abs(lp.x - first.x) > 1 || std::abs(lp.y - first.y) > 1)) {
            // At a turn where two near-axis segments meet diagonally, or where a gap wider than
            // one pixel remains, one pixel is added at the joining end.
            if (swapped) { // a pixel missing at the join
                ++ps;
            } else {
                --p;
                s -= inc;
            }
        } else if (last_direction_ == direction && std::abs(lp.x - first.x) <= 1 &&
                   std::abs(lp.y - first.y) > 1) {
            // In the same direction with a gap across the other axis, s moves by half a step. The
            // recorded last pixel's other coordinate is recomputed to match.
            s += inc >> 1;
            const int secondary = swapped ? s >> 16 : (s + (ps - p - 1) * inc) >> 16;
            (vertical ? last.x : last.y) = secondary;
        }
    }
    last_direction_ = direction;
    last_axis_aligned_ = axis_aligned;

    Dash dash;
    if (!pattern_.empty()) {
        // Continues the dash phase along the chain. A swapped segment counts its phase from the
        // far end and reads the reversed pattern, so the dashes still run in the chain's
        // direction.
        const int from = p * 64, to = ps * 64;
        dash.pattern = swapped ? &reverse_pattern_ : &pattern_;
        dash.length = pattern_length_;
        dash.on_bias = swapped ? 0 : 1;
        dash.offset = swapped ? pattern_length_ - pattern_offset_ - (to - from) - ((from & 63) - 32)
                              : pattern_offset_ - ((from & 63) - 32);
        dash.offset %= pattern_length_;
        if (dash.offset < 0) dash.offset += pattern_length_;
        while (dash.offset >= (*dash.pattern)[static_cast<std::size_t>(dash.index)]) ++dash.index;
        pattern_offset_ = (pattern_offset_ + to - from) % pattern_length_;
    }
    for (; p < ps; ++p) {
        if (dash.on()) {
            const Point pixel = at(p, s >> 16);
            plot_(pixel.x, pixel.y);
        }
        dash.advance();
        s += inc;
    }
    // last is the end pixel in chain order, not the final pixel stepped. For a swapped segment
    // those differ.
    last_pixel_ = last;
    has_last_ = true;
}

} // namespace web
