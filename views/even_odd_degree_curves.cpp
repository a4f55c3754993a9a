// SPDX-License-Identifier: GPL-3.0-or-later
// The even/odd view's curves of the sampled entries: the table `fwert` of F at whole
// degrees, and the curves through it, one pixel per degree. The even and odd parts are read
// from the table as G(k) = R((fwert[k] + fwert[-k]) * 76 / 2) and
// U(k) = R((fwert[k] - fwert[-k]) * 76 / 2).
#include "views/even_odd_degree_curves.h"

#include "model/catalogue.h"
#include "model/constants.h"
#include "model/run_time_errors.h"
#include "views/pixel.h"

#include <cmath>
#include <span>

namespace views {

namespace {

constexpr int x0 = even_odd_x0;

// An angle in radians as the nearest whole number of degrees.
constexpr int whole_degrees(long double angle) {
    return static_cast<int>(angle * 180 / model::pi + 0.5L);
}

// Where the half-wave of entry 17 begins and the control angle of entry 21: 60 and 90.
constexpr int half_wave_start = whole_degrees(model::halbwelle_ab);
constexpr int control_angle = whole_degrees(model::anschnitt_ab);

long double radians(int k) {
    return static_cast<long double>(k) * model::pi / 180;
}

// A value in pixels above the zero line.
int scaled(long double v) {
    return rnd(76 * v);
}
int half_sum(const DegreeTable& f, int i, int j) {
    return rnd((f[i] + f[j]) * 76 / 2);
}
int half_difference(const DegreeTable& f, int i, int j) {
    return rnd((f[i] - f[j]) * 76 / 2);
}

// Line tos through (x0 + k, y(k)) for k = from..to.
template <class Y> void run(Surface& g, int from, int to, Y y) {
    for (int k = from; k <= to; ++k) g.line_to(x0 + k, y(k));
}

// Entries whose four curves each run once over k = -180..360 after a move to (x0 - 180,
// y0 + start). The even functions draw F(t) a pixel above and F(-t) a pixel below their
// places so that both stay visible.
struct PlainEntry {
    int entry;
    int start_f, offset_f;
    int start_f_minus, offset_f_minus;
    int start_g, start_u;
};

constexpr std::array<PlainEntry, 5> plain_entries{{
    {5, 0, -1, 0, 1, 0, 0},
    {6, -76, -1, -76, 1, -76, 0},
    {14, 0, 0, 0, 0, 0, 0},
    {15, 76, -1, 76, 1, 76, 0},
    {18, 0, 0, 0, 0, 0, 0},
}};

const PlainEntry* find_plain(int e) {
    for (const PlainEntry& p : plain_entries)
        if (p.entry == e) return &p;
    return nullptr;
}

void draw_plain(const PlainEntry& p, Curve c, const DegreeTable& f, int y0, Surface& g) {
    const auto from_start = [&](int start, auto y) {
        g.move_to(x0 - 180, y0 + start);
        run(g, -180, 360, y);
    };
    switch (c) {
    case Curve::f:
        return from_start(p.start_f, [&](int k) { return y0 - scaled(f[k]) + p.offset_f; });
    case Curve::f_minus:
        return from_start(p.start_f_minus,
                          [&](int k) { return y0 - scaled(f[-k]) + p.offset_f_minus; });
    case Curve::g:
        return from_start(p.start_g, [&](int k) { return y0 - half_sum(f, k, -k); });
    case Curve::u:
        return from_start(p.start_u, [&](int k) { return y0 - half_difference(f, k, -k); });
    }
}

// Entry 16, decaying exponential: F jumps at t = 0 and t = T, so g leaves out k = 0 and u
// draws its jumps of 2J as separate vertical lines.
void draw_exponential(Curve c, const DegreeTable& f, int y0, Surface& g) {
    const auto even = [&](int k) { return y0 - half_sum(f, k, -k); };
    const auto odd = [&](int k) { return y0 - half_difference(f, k, -k); };
    const auto odd_jump = [&](int k) {
        const int j = half_difference(f, 0, 359);
        g.line(x0 + k, y0 + j, x0 + k, y0 - j);
    };
    switch (c) {
    case Curve::f:
        g.move_to(x0 - 180, y0 - scaled(f[180]));
        return run(g, -180, 360, [&](int k) { return y0 - scaled(f[k]); });
    case Curve::f_minus:
        g.move_to(x0 - 180, y0 - scaled(f[180]));
        return run(g, -180, 360, [&](int k) { return y0 - scaled(f[-k]); });
    case Curve::g:
        g.move_to(x0 - 180, y0 - rnd((f[180] + f[-180]) / 2 * 76));
        run(g, -180, -1, even);
        return run(g, 1, 360, even);
    case Curve::u:
        g.move_to(x0 - 180, y0);
        run(g, -180, -1, odd);
        odd_jump(0);
        run(g, 1, 360, odd);
        return odd_jump(360);
    }
}

// The even or odd part of entry 17, y(k) its pixel row: jumps between the zero line and
// the curve at -w, w and 360 - w.
template <class Y> void draw_half_wave_part(Surface& g, int y0, Y y) {
    constexpr int w = half_wave_start;
    g.move_to(x0 - 180, y0);
    run(g, -180, -w, y);
    g.line(x0 - w, y(-w), x0 - w, y0);
    run(g, 1 - w, w - 1, y);
    g.line(x0 + w, y0, x0 + w, y(w));
    run(g, w, 360 - w, y);
    g.line(x0 + 360 - w, y(360 - w), x0 + 360 - w, y0);
    run(g, 361 - w, 360, y);
}

// Entry 17, sine half-wave from w: its jumps are vertical lines from the zero line.
void draw_half_wave(Curve c, const DegreeTable& f, int y0, Surface& g) {
    constexpr int w = half_wave_start;
    const auto f_at = [&](int k) { return y0 - scaled(f[k]); };
    const auto f_minus_at = [&](int k) { return y0 - scaled(f[-k]); };
    switch (c) {
    case Curve::f:
        g.move_to(x0 - 180, y0);
        run(g, -180, w - 1, f_at);
        g.line(x0 + w, y0, x0 + w, f_at(w));
        return run(g, w, 360, f_at);
    case Curve::f_minus:
        g.move_to(x0 - 180, y0);
        run(g, -180, -w, f_minus_at);
        g.line(x0 - w, f_at(w), x0 - w, y0);
        run(g, 1 - w, 360 - w, f_minus_at);
        g.line(x0 + 360 - w, f_at(w), x0 + 360 - w, y0);
        return run(g, 361 - w, 360, f_minus_at);
    case Curve::g:
        return draw_half_wave_part(g, y0, [&](int k) { return y0 - half_sum(f, k, -k); });
    case Curve::u:
        return draw_half_wave_part(g, y0, [&](int k) { return y0 - half_difference(f, k, -k); });
    }
}

// A piece of an entry-21 curve: the corner (from, dy) when scale is 0, otherwise the sine
// S(k) at every k = from..to, drawn R(scale * S(k) / divisor) above the zero line.
struct SinePiece {
    int from, to;
    int dy;
    int scale;
    int divisor;
};

constexpr SinePiece corner(int k, int dy) {
    return {k, k, dy, 0, 1};
}
constexpr SinePiece sine_run(int from, int to, int scale, int divisor = 1) {
    return {from, to, 0, scale, divisor};
}

// Entry 21, phase-controlled sine: zero from each zero crossing to w past it, then the
// sine; the jumps at -w, w and w + 180 are corners.
constexpr int w21 = control_angle;
constexpr std::array controlled_f{corner(-180, 0),        corner(-w21, 0),
                                  corner(-w21, 76),       sine_run(-w21, 0, 76),
                                  corner(w21, 0),         corner(w21, -76),
                                  sine_run(w21, 180, 76), corner(w21 + 180, 0),
                                  corner(w21 + 180, 76),  sine_run(w21 + 180, 360, 76)};
constexpr std::array controlled_f_minus{corner(-180, 0),       sine_run(-180, -w21, -76),
                                        corner(-w21, 0),       corner(0, 0),
                                        sine_run(0, w21, -76), corner(w21, 0),
                                        corner(180, 0),        sine_run(180, w21 + 180, -76),
                                        corner(w21 + 180, 0),  corner(360, 0)};
constexpr std::array controlled_g{corner(-180, 0),        sine_run(-180, -w21, -38),
                                  corner(-w21, 38),       sine_run(-w21, 0, 38),
                                  sine_run(0, w21, -38),  corner(w21, -38),
                                  sine_run(w21, 180, 38), sine_run(180, w21 + 180, -38),
                                  corner(w21 + 180, 38),  sine_run(w21 + 180, 360, 38)};
constexpr std::array controlled_u{corner(-180, 0), sine_run(-180, 360, 76, 2)};

std::span<const SinePiece> controlled_pieces(Curve c) {
    switch (c) {
    case Curve::f:
        return controlled_f;
    case Curve::f_minus:
        return controlled_f_minus;
    case Curve::g:
        return controlled_g;
    case Curve::u:
        return controlled_u;
    }
    throw model::RangeError();
}

void draw_controlled(Curve c, int y0, Surface& g) {
    bool first = true;
    for (const SinePiece& p : controlled_pieces(c)) {
        if (p.scale == 0) {
            if (first)
                g.move_to(x0 + p.from, y0 + p.dy);
            else
                g.line_to(x0 + p.from, y0 + p.dy);
        } else {
            run(g, p.from, p.to,
                [&](int k) { return y0 - rnd(p.scale * std::sin(radians(k)) / p.divisor); });
        }
        first = false;
    }
}

} // namespace

std::size_t DegreeTable::index(int k) {
    if (k < lowest || k > highest) throw model::RangeError();
    return static_cast<std::size_t>(k - lowest);
}

DegreeTable fill_fwert(int e) {
    if (model::catalogue_entry(model::EntryNumber(e)).shape.kind != model::ShapeKind::sampled)
        throw model::RangeError();
    DegreeTable f;
    for (int k = 0; k <= 360; ++k) f[k] = model::function_value(e, radians(k));
    for (int k = -360; k <= -1; ++k) f[k] = f[k + 360];
    return f;
}

void draw_degree_curve(int e, Curve c, const DegreeTable& fwert, int y0, Surface& g) {
    if (const PlainEntry* p = find_plain(e)) return draw_plain(*p, c, fwert, y0, g);
    switch (e) {
    case 16:
        return draw_exponential(c, fwert, y0, g);
    case 17:
        return draw_half_wave(c, fwert, y0, g);
    case 21:
        return draw_controlled(c, y0, g);
    default:
        throw model::RangeError();
    }
}

} // namespace views
