// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the even/odd view tests: a state with one colour per role, the
// recorded picture of a display number, and the curves read back from it.
#pragma once

#include "model/signal_data.h"
#include "model/view_state.h"
#include "views/even_odd_view.h"
#include "views/picture.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace even_odd_test {

inline constexpr int x0 = 262;
inline constexpr int row_y0[3] = {146, 356, 566};

// A picture's colours tell each role apart: window #010101, foreground #aaaaaa,
// farbe[i] = #iiiiii.
inline model::ViewState marked_state(bool arg_t = true) {
    model::ViewState s = model::initial_view_state();
    s.window_colour = {1, 1, 1};
    s.vg_farbe = {0xaa, 0xaa, 0xaa};
    for (int i = 1; i <= 9; ++i) {
        const auto v = static_cast<std::uint8_t>(0x11 * i);
        s.farbe[i] = {v, v, v};
    }
    s.arg_t = arg_t;
    return s;
}

// The even/odd view of display number nr for s. The view reads no prepared data.
inline void draw_even_odd(int nr, model::ViewState s, views::Surface& g) {
    s.fktnr = nr;
    views::zeichne_ger_unger(s, g);
}

inline std::vector<views::Op> draw(int nr, const model::ViewState& s,
                                   int font_height = views::default_font_height) {
    views::Picture p;
    p.set_font_height(font_height);
    draw_even_odd(nr, s, p);
    return p.ops();
}

inline std::vector<views::Op> draw(int nr, bool arg_t = true) {
    return draw(nr, marked_state(arg_t));
}

inline std::vector<std::string> strings(const std::vector<views::Op>& ops) {
    std::vector<std::string> out;
    for (const views::Op& op : ops) out.push_back(op.to_string());
    return out;
}

struct Pt {
    int x, y;
    friend bool operator==(Pt, Pt) = default;
    friend std::ostream& operator<<(std::ostream& o, Pt p) {
        return o << '(' << p.x << ", " << p.y << ')';
    }
};

// The width-2 segments in colour slot `slot` (6: F(t), 7: F(-t), 8: g, 9: u).
inline std::vector<views::Op> curve_segments(const std::vector<views::Op>& ops, int slot) {
    const model::Colour c = marked_state().farbe[slot];
    std::vector<views::Op> out;
    for (const views::Op& op : ops)
        if (op.kind == views::Op::Kind::line && op.pen.width == 2 && op.pen.colour == c)
            out.push_back(op);
    return out;
}

inline int row_of_slot(int slot) {
    return slot <= 7 ? 0 : slot - 7;
}

// The curve of slot as chains of points relative to (x0, y0) of its row: a new chain
// begins where a segment does not start at the end of the one before.
inline std::vector<std::vector<Pt>> curve_chains(const std::vector<views::Op>& ops, int slot) {
    const int y0 = row_y0[row_of_slot(slot)];
    std::vector<std::vector<Pt>> chains;
    for (const views::Op& op : curve_segments(ops, slot)) {
        const Pt a{op.x1 - x0, op.y1 - y0}, b{op.x2 - x0, op.y2 - y0};
        if (chains.empty() || !(chains.back().back() == a)) chains.push_back({a});
        chains.back().push_back(b);
    }
    return chains;
}

// The curve as one list of points, for curves drawn after a single move to.
inline std::vector<Pt> curve_points(const std::vector<views::Op>& ops, int slot) {
    const auto chains = curve_chains(ops, slot);
    return chains.size() == 1 ? chains.front() : std::vector<Pt>{};
}

} // namespace even_odd_test
