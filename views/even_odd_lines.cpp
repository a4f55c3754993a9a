// SPDX-License-Identifier: GPL-3.0-or-later
// Vertex lists of the straight-line curves of the even/odd view. Where F(t) and F(-t)
// coincide, their lists sit a pixel or two apart so that both stay visible; g and u lie at
// their exact places.
#include "views/even_odd_lines.h"

#include "model/catalogue.h"
#include "model/run_time_errors.h"

#include <array>
#include <span>

namespace views {

namespace {

// A corner (dx, dy) from (x0, y0) of the row, dy downward (-76 is +1). A pulse list adds
// w_factor times the entry's pulse width w in whole degrees to dx; an extra vertex is drawn only by
// the entries that ask for the extra vertices.
struct Vertex {
    int dx;
    int dy;
    int w_factor = 0;
    bool extra = false;
};

constexpr Vertex at(int dx, int dy) {
    return {dx, dy};
}
constexpr Vertex plus_w(int dx, int dy) {
    return {dx, dy, 1};
}
constexpr Vertex minus_w(int dx, int dy) {
    return {dx, dy, -1};
}
constexpr Vertex extra(Vertex v) {
    v.extra = true;
    return v;
}

using Vertices = std::span<const Vertex>;

constexpr std::array zero_line{at(-180, 0), at(360, 0)};

// Entry 1, bipolar sawtooth; entry 22 shares its F(t), F(-t) and u.
constexpr std::array sawtooth_f{at(-179, -76), at(-179, 76), at(179, -76), at(179, 76), at(360, 0)};
constexpr std::array sawtooth_f_minus{at(-181, 76), at(-181, -76), at(181, 76), at(181, -76),
                                      at(360, 0)};
constexpr std::array sawtooth_u{at(-180, -76), at(-180, 76), at(180, -76), at(180, 76), at(360, 0)};
// Entry 22: the constant component -1/2.
constexpr std::array constant_g{at(-180, 38), at(360, 38)};

// Entry 2, odd square wave.
constexpr std::array odd_square_f{at(-179, -76), at(-179, 76), at(-1, 76),  at(-1, -76),
                                  at(181, -76),  at(181, 76),  at(359, 76), at(359, -76)};
constexpr std::array odd_square_f_minus{at(-181, 76), at(-181, -76), at(1, -76),   at(1, 76),
                                        at(179, 76),  at(179, -76),  at(361, -76), at(361, 76)};
constexpr std::array odd_square_u{at(-180, -76), at(-180, 76), at(0, 76),   at(0, -76),
                                  at(180, -76),  at(180, 76),  at(360, 76), at(360, -76)};

// Entry 3, even square wave.
constexpr std::array even_square_f{at(-180, 77), at(-91, 77), at(-91, -77), at(91, -77),
                                   at(91, 77),   at(269, 77), at(269, -77), at(360, -77)};
constexpr std::array even_square_f_minus{at(-180, 77), at(-89, 77), at(-89, -77), at(89, -77),
                                         at(89, 77),   at(271, 77), at(271, -77), at(360, -77)};
constexpr std::array even_square_g{at(-180, 76), at(-90, 76), at(-90, -76), at(90, -76),
                                   at(90, 76),   at(270, 76), at(270, -76), at(360, -76)};

// Entry 7, triangle; its u is F(t).
constexpr std::array triangle_f{at(-180, 0), at(-90, 76), at(90, -76), at(270, 76), at(360, 0)};
constexpr std::array triangle_f_minus{at(-180, 0), at(-90, -76), at(90, 76), at(270, -76),
                                      at(360, 0)};

// Entry 8, trapezoid with ramps of 60 degrees; its u is F(t).
constexpr std::array trapezoid_f{at(-180, 0),  at(-120, 76), at(-60, 76), at(60, -76),
                                 at(120, -76), at(240, 76),  at(300, 76), at(360, 0)};
constexpr std::array trapezoid_f_minus{at(-180, 0), at(-120, -76), at(-60, -76), at(60, 76),
                                       at(120, 76), at(240, -76),  at(300, -76), at(360, 0)};

// Entries 9 to 12, unipolar pulses of half-width w centred on t = 0.
constexpr std::array unipolar_f{at(-180, -1),  minus_w(-1, -1),  minus_w(-1, -77),  plus_w(1, -77),
                                plus_w(1, -1), minus_w(361, -1), minus_w(361, -77), at(360, -77)};
constexpr std::array unipolar_f_minus{at(-180, 1),       minus_w(1, 1), minus_w(1, -75),
                                      plus_w(-1, -75),   plus_w(-1, 1), minus_w(359, 1),
                                      minus_w(359, -75), at(360, -75)};
constexpr std::array unipolar_g{at(-180, 0),  minus_w(0, 0),   minus_w(0, -76),   plus_w(0, -76),
                                plus_w(0, 0), minus_w(360, 0), minus_w(360, -76), at(360, -76)};

// Entry 13, centred bipolar pulses.
constexpr std::array centred_f{at(-180, 77), at(-134, 77), at(-134, 1),  at(-44, 1),  at(-44, -75),
                               at(46, -75),  at(46, 1),    at(134, 1),   at(134, 77), at(226, 77),
                               at(226, 1),   at(316, 1),   at(316, -75), at(360, -75)};
constexpr std::array centred_f_minus{at(-180, 75), at(-136, 75), at(-136, -1), at(-46, -1),
                                     at(-46, -77), at(44, -77),  at(44, -1),   at(136, -1),
                                     at(136, 75),  at(224, 75),  at(224, -1),  at(314, -1),
                                     at(314, -77), at(360, -77)};
constexpr std::array centred_g{at(-180, 76), at(-135, 76), at(-135, 0),  at(-45, 0),  at(-45, -76),
                               at(45, -76),  at(45, 0),    at(135, 0),   at(135, 76), at(225, 76),
                               at(225, 0),   at(315, 0),   at(315, -76), at(360, -76)};

// Entries 4 and 19, bipolar pulses of width w at 0 and at T/2. The extra u vertices bring
// entry 19's odd part back to the zero line between its pulses.
constexpr std::array bipolar_f{at(-179, 0), at(-179, 76), plus_w(-180, 76), plus_w(-180, 0),
                               at(1, 0),    at(1, -76),   plus_w(0, -76),   plus_w(0, 0),
                               at(181, 0),  at(181, 76),  plus_w(180, 76),  plus_w(180, 0),
                               at(360, 0),  at(360, -76)};
constexpr std::array bipolar_f_minus{at(-180, 0), minus_w(0, 0),   minus_w(0, -76),   at(-1, -76),
                                     at(-1, 0),   minus_w(180, 0), minus_w(180, 76),  at(179, 76),
                                     at(179, 0),  minus_w(360, 0), minus_w(360, -76), at(359, -76),
                                     at(359, 0)};
constexpr std::array bipolar_g{
    at(-180, 38),   plus_w(-180, 38), plus_w(-180, 0),   minus_w(0, 0),    minus_w(0, -38),
    plus_w(0, -38), plus_w(0, 0),     minus_w(180, 0),   minus_w(180, 38), plus_w(180, 38),
    plus_w(180, 0), minus_w(360, 0),  minus_w(360, -38), at(360, -38)};
constexpr std::array bipolar_u{at(-180, -38),
                               at(-180, 38),
                               plus_w(-180, 38),
                               extra(plus_w(-180, 0)),
                               extra(minus_w(0, 0)),
                               minus_w(0, 38),
                               at(0, 38),
                               at(0, -38),
                               plus_w(0, -38),
                               extra(plus_w(0, 0)),
                               extra(minus_w(180, 0)),
                               minus_w(180, -38),
                               at(180, -38),
                               at(180, 38),
                               plus_w(180, 38),
                               extra(plus_w(180, 0)),
                               extra(minus_w(360, 0)),
                               minus_w(360, 38),
                               at(360, 38),
                               at(360, -38)};

// Entry 20, unipolar pulse from 0 to T/8.
constexpr std::array single_pulse_f{at(-179, 0), at(1, 0),   at(1, -76),  at(45, -76),
                                    at(45, 0),   at(361, 0), at(361, -76)};
constexpr std::array single_pulse_f_minus{at(-180, 0),  at(-45, 0),   at(-45, -76),
                                          at(-1, -76),  at(-1, 0),    at(315, 0),
                                          at(315, -76), at(359, -76), at(359, 0)};
constexpr std::array single_pulse_g{at(-180, 0), at(-45, 0), at(-45, -38), at(45, -38),
                                    at(45, 0),   at(315, 0), at(315, -38), at(360, -38)};
constexpr std::array single_pulse_u{at(-180, 0), at(-45, 0),  at(-45, 38), at(0, 38),
                                    at(0, -38),  at(45, -38), at(45, 0),   at(315, 0),
                                    at(315, 38), at(360, 38), at(360, -38)};

// The pulse lists' w from the catalogue's pulse share: a bipolar pulse's width is the share
// of 360 degrees, a centred unipolar pulse's half-width the share of 180, cut to whole
// degrees (entries 11 and 12: 22 and 11).
enum class PulseW { none = 0, half_width = 180, width = 360 };

struct LineEntry {
    int entry;
    PulseW w;
    bool extras; // draws the extra vertices
    Vertices f, f_minus, g, u;
};

constexpr PulseW no_w = PulseW::none, half_width = PulseW::half_width, width = PulseW::width;
constexpr std::array<LineEntry, 14> line_entries{{
    {1, no_w, false, sawtooth_f, sawtooth_f_minus, zero_line, sawtooth_u},
    {2, no_w, false, odd_square_f, odd_square_f_minus, zero_line, odd_square_u},
    {3, no_w, false, even_square_f, even_square_f_minus, even_square_g, zero_line},
    {4, width, false, bipolar_f, bipolar_f_minus, bipolar_g, bipolar_u},
    {7, no_w, false, triangle_f, triangle_f_minus, zero_line, triangle_f},
    {8, no_w, false, trapezoid_f, trapezoid_f_minus, zero_line, trapezoid_f},
    {9, half_width, false, unipolar_f, unipolar_f_minus, unipolar_g, zero_line},
    {10, half_width, false, unipolar_f, unipolar_f_minus, unipolar_g, zero_line},
    {11, half_width, false, unipolar_f, unipolar_f_minus, unipolar_g, zero_line},
    {12, half_width, false, unipolar_f, unipolar_f_minus, unipolar_g, zero_line},
    {13, no_w, false, centred_f, centred_f_minus, centred_g, zero_line},
    {19, width, true, bipolar_f, bipolar_f_minus, bipolar_g, bipolar_u},
    {20, no_w, false, single_pulse_f, single_pulse_f_minus, single_pulse_g, single_pulse_u},
    {22, no_w, false, sawtooth_f, sawtooth_f_minus, constant_g, sawtooth_u},
}};

int w_of(const LineEntry& l) {
    const long double share = model::catalogue_entry(model::EntryNumber(l.entry)).shape.pulse;
    return static_cast<int>(share * static_cast<int>(l.w));
}

const LineEntry* find_entry(int e) {
    for (const LineEntry& l : line_entries)
        if (l.entry == e) return &l;
    return nullptr;
}

Vertices vertices(const LineEntry& l, Curve c) {
    switch (c) {
    case Curve::f:
        return l.f;
    case Curve::f_minus:
        return l.f_minus;
    case Curve::g:
        return l.g;
    case Curve::u:
        return l.u;
    }
    throw model::RangeError();
}

} // namespace

void draw_line_curve(int e, Curve c, int y0, Surface& g) {
    const LineEntry* l = find_entry(e);
    if (!l) throw model::RangeError();
    const int w = w_of(*l);
    bool first = true;
    for (const Vertex& v : vertices(*l, c)) {
        if (v.extra && !l->extras) continue;
        const int x = even_odd_x0 + v.dx + v.w_factor * w, y = y0 + v.dy;
        if (first)
            g.move_to(x, y);
        else
            g.line_to(x, y);
        first = false;
    }
}

} // namespace views
