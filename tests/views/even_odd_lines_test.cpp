// SPDX-License-Identifier: GPL-3.0-or-later
// The straight-line curves of the even/odd view, read back from the recorded picture as
// points relative to (x0, y0) of their rows.
#include "even_odd_support.h"

#include "model/catalogue.h"
#include "model/constants.h"

#include <gtest/gtest.h>

#include <array>

using namespace even_odd_test;

namespace {

using Points = std::vector<Pt>;

// Two points across the whole drawn width, from -180 to 360 at y = 0: the expected curve wherever
// that half of F vanishes, such as g of the sawtooth or u of the pulses.
const Points zero_line{{-180, 0}, {360, 0}};

// Display number of catalogue entry e.
int display_number(int e) {
    // Scans display numbers 1 to function_count and returns the first nr that fkt_typ maps to e,
    // so the lowest number wins when several show one entry; with no match it returns 0 and draw()
    // is handed that 0.
    for (int nr = 1; nr <= model::function_count; ++nr)
        if (model::fkt_typ(nr) == e) return nr;
    return 0;
}

// One point list per colour slot: f is slot 6, f_minus slot 7, g slot 8 and u slot 9, each
// relative to (x0, y0) of its own row.
struct Curves {
    Points f, f_minus, g, u;
};

// Reads all four slots from one drawing; curve_points gives an empty list for a slot drawn in
// several chains, so a broken curve fails the comparison instead of being merged.
Curves drawn_curves(int e) {
    const auto ops = draw(display_number(e));
    return {curve_points(ops, 6), curve_points(ops, 7), curve_points(ops, 8), curve_points(ops, 9)};
}

// Compares slot by slot so that a failure names the curve and the entry rather than one whole
// Curves value.
void expect_curves(int e, const Curves& expected) {
    const Curves drawn = drawn_curves(e);
    EXPECT_EQ(drawn.f, expected.f) << "F(t) of entry " << e;
    EXPECT_EQ(drawn.f_minus, expected.f_minus) << "F(-t) of entry " << e;
    EXPECT_EQ(drawn.g, expected.g) << "g of entry " << e;
    EXPECT_EQ(drawn.u, expected.u) << "u of entry " << e;
}

struct FixedCase {
    int entry;
    Curves curves;
};

// Unipolar pulses of half-width w centred on t = 0 (entries 9 to 12).
Curves unipolar(int w) {
    // F(t) rests one pixel up (-1 at rest, -77 on the pulse), F(-t) one pixel down and one pixel
    // narrower, and g lies exactly between. For w = 90 the first pulse of F(t) runs from -91 to 91
    // and the next starts at 271, that of F(-t) from -89 to 89 and at 269, and g from -90 to 90
    // and at 270.
    return {
        {{-180, -1},
         {-w - 1, -1},
         {-w - 1, -77},
         {w + 1, -77},
         {w + 1, -1},
         {361 - w, -1},
         {361 - w, -77},
         {360, -77}},
        {{-180, 1},
         {1 - w, 1},
         {1 - w, -75},
         {w - 1, -75},
         {w - 1, 1},
         {359 - w, 1},
         {359 - w, -75},
         {360, -75}},
        {{-180, 0}, {-w, 0}, {-w, -76}, {w, -76}, {w, 0}, {360 - w, 0}, {360 - w, -76}, {360, -76}},
        zero_line};
}

// Bipolar pulses of width w at 0 and T/2 (entries 4 and 19); u returns to the zero line
// between the pulses only where asked.
Curves bipolar(int w, bool u_returns_to_zero) {
    // Levels of 76 and -76 are values -1 and +1, and 38 and -38 in g and u are the halves. F(t)
    // starts at -179 and F(-t) ends at 359. For w = 45, F(t) is +1 on 1 to 45 and -1 on 181 to
    // 225, and g is +1/2 on -45 to 45.
    Curves c{{{-179, 0},
              {-179, 76},
              {w - 180, 76},
              {w - 180, 0},
              {1, 0},
              {1, -76},
              {w, -76},
              {w, 0},
              {181, 0},
              {181, 76},
              {w + 180, 76},
              {w + 180, 0},
              {360, 0},
              {360, -76}},
             {{-180, 0},
              {-w, 0},
              {-w, -76},
              {-1, -76},
              {-1, 0},
              {180 - w, 0},
              {180 - w, 76},
              {179, 76},
              {179, 0},
              {360 - w, 0},
              {360 - w, -76},
              {359, -76},
              {359, 0}},
             {{-180, 38},
              {w - 180, 38},
              {w - 180, 0},
              {-w, 0},
              {-w, -38},
              {w, -38},
              {w, 0},
              {180 - w, 0},
              {180 - w, 38},
              {w + 180, 38},
              {w + 180, 0},
              {360 - w, 0},
              {360 - w, -38},
              {360, -38}},
             {}};
    // Appends the zero stretch between two pulses only when u returns to zero; otherwise u goes
    // from one pulse's level straight to the next. With w = 90 the stretch from w - 180 to -w has
    // no length, so leaving it out puts (-90, 38) twice in a row, as entry 4 draws it.
    const auto returns = [&](Points between) {
        if (u_returns_to_zero) c.u.insert(c.u.end(), between.begin(), between.end());
    };
    // u jumps vertically at -180, 0, 180 and 360, alternating between 38 and -38; the inserts add
    // those jumps in order around the optional zero stretches, so the list stays one connected
    // chain.
    c.u = {{-180, -38}, {-180, 38}, {w - 180, 38}};
    returns({{w - 180, 0}, {-w, 0}});
    c.u.insert(c.u.end(), {{-w, 38}, {0, 38}, {0, -38}, {w, -38}});
    returns({{w, 0}, {180 - w, 0}});
    c.u.insert(c.u.end(), {{180 - w, -38}, {180, -38}, {180, 38}, {w + 180, 38}});
    returns({{w + 180, 0}, {360 - w, 0}});
    c.u.insert(c.u.end(), {{360 - w, 38}, {360, 38}, {360, -38}});
    return c;
}

} // namespace

// The lists here and in unipolar() and bipolar() are typed from the program's documents,
// not copied from the code; EvenOddShape checks the same curves against F(x).
TEST(EvenOddLines, FixedVertexLists) {
    // The ramp runs from y 76 to -76 between vertical jumps at -179 and 179, and the list stops at
    // (360, 0), halfway along the next ramp.
    const Points sawtooth_f{{-179, -76}, {-179, 76}, {179, -76}, {179, 76}, {360, 0}};
    // Corners at -90, 90 and 270 with no jumps; entries 7 and 8 reuse F(t) as u, draw F(-t) as its
    // mirror in y, and leave g on the zero line.
    const Points triangle_f{{-180, 0}, {-90, 76}, {90, -76}, {270, 76}, {360, 0}};
    const Points trapezoid_f{{-180, 0},  {-120, 76}, {-60, 76}, {60, -76},
                             {120, -76}, {240, 76},  {300, 76}, {360, 0}};
    // Each case gives F(t), F(-t), g and u in that order. In the step entries the jumps of F(t)
    // and F(-t) sit one pixel to either side of the exact ones that g and u draw, and in entries 3
    // and 13 their flat stretches sit one pixel above or below; entry 2's F(-t) and entry 20's
    // F(t) end at 361.
    const std::vector<FixedCase> cases{
        {1,
         {sawtooth_f,
          {{-181, 76}, {-181, -76}, {181, 76}, {181, -76}, {360, 0}},
          zero_line,
          {{-180, -76}, {-180, 76}, {180, -76}, {180, 76}, {360, 0}}}},
        {2,
         {{{-179, -76},
           {-179, 76},
           {-1, 76},
           {-1, -76},
           {181, -76},
           {181, 76},
           {359, 76},
           {359, -76}},
          {{-181, 76},
           {-181, -76},
           {1, -76},
           {1, 76},
           {179, 76},
           {179, -76},
           {361, -76},
           {361, 76}},
          zero_line,
          {{-180, -76},
           {-180, 76},
           {0, 76},
           {0, -76},
           {180, -76},
           {180, 76},
           {360, 76},
           {360, -76}}}},
        {3,
         {{{-180, 77},
           {-91, 77},
           {-91, -77},
           {91, -77},
           {91, 77},
           {269, 77},
           {269, -77},
           {360, -77}},
          {{-180, 77},
           {-89, 77},
           {-89, -77},
           {89, -77},
           {89, 77},
           {271, 77},
           {271, -77},
           {360, -77}},
          {{-180, 76},
           {-90, 76},
           {-90, -76},
           {90, -76},
           {90, 76},
           {270, 76},
           {270, -76},
           {360, -76}},
          zero_line}},
        {7,
         {triangle_f,
          {{-180, 0}, {-90, -76}, {90, 76}, {270, -76}, {360, 0}},
          zero_line,
          triangle_f}},
        {8,
         {trapezoid_f,
          {{-180, 0},
           {-120, -76},
           {-60, -76},
           {60, 76},
           {120, 76},
           {240, -76},
           {300, -76},
           {360, 0}},
          zero_line,
          trapezoid_f}},
        {13,
         {{{-180, 77},
           {-134, 77},
           {-134, 1},
           {-44, 1},
           {-44, -75},
           {46, -75},
           {46, 1},
           {134, 1},
           {134, 77},
           {226, 77},
           {226, 1},
           {316, 1},
           {316, -75},
           {360, -75}},
          {{-180, 75},
           {-136, 75},
           {-136, -1},
           {-46, -1},
           {-46, -77},
           {44, -77},
           {44, -1},
           {136, -1},
           {136, 75},
           {224, 75},
           {224, -1},
           {314, -1},
           {314, -77},
           {360, -77}},
          {{-180, 76},
           {-135, 76},
           {-135, 0},
           {-45, 0},
           {-45, -76},
           {45, -76},
           {45, 0},
           {135, 0},
           {135, 76},
           {225, 76},
           {225, 0},
           {315, 0},
           {315, -76},
           {360, -76}},
          zero_line}},
        {20,
         {{{-179, 0}, {1, 0}, {1, -76}, {45, -76}, {45, 0}, {361, 0}, {361, -76}},
          {{-180, 0},
           {-45, 0},
           {-45, -76},
           {-1, -76},
           {-1, 0},
           {315, 0},
           {315, -76},
           {359, -76},
           {359, 0}},
          {{-180, 0}, {-45, 0}, {-45, -38}, {45, -38}, {45, 0}, {315, 0}, {315, -38}, {360, -38}},
          {{-180, 0},
           {-45, 0},
           {-45, 38},
           {0, 38},
           {0, -38},
           {45, -38},
           {45, 0},
           {315, 0},
           {315, 38},
           {360, 38},
           {360, -38}}}},
        // The sawtooth with a constant component: entry 1's F(t), F(-t) and u; g is the
        // constant -1/2.
        {22,
         {sawtooth_f,
          {{-181, 76}, {-181, -76}, {181, 76}, {181, -76}, {360, 0}},
          {{-180, 38}, {360, 38}},
          {{-180, -76}, {-180, 76}, {180, -76}, {180, 76}, {360, 0}}}},
    };
    // Every case runs even after a failure, since expect_curves reports with EXPECT rather than
    // stopping.
    for (const FixedCase& c : cases) expect_curves(c.entry, c.curves);
}

TEST(EvenOddLines, UnipolarPulsesDifferOnlyInTheirHalfWidth) {
    // Half-widths halve from entry 9 to entry 12, with 45 / 2 taken as 22 and 22 / 2 as 11.
    const std::array<std::pair<int, int>, 4> widths{{{9, 90}, {10, 45}, {11, 22}, {12, 11}}};
    for (auto [e, w] : widths) expect_curves(e, unipolar(w));
}

TEST(EvenOddLines, NarrowestPulseSpans12PixelsEachSideInFAnd11InG) {
    // unipolar(11) written out: F reaches w + 1 = 12 on each side and its second pulse starts at
    // 361 - 11 = 350, while g reaches 11 and restarts at 349.
    const Curves c = drawn_curves(12);
    EXPECT_EQ(c.f, (Points{{-180, -1},
                           {-12, -1},
                           {-12, -77},
                           {12, -77},
                           {12, -1},
                           {350, -1},
                           {350, -77},
                           {360, -77}}));
    EXPECT_EQ(c.g, (Points{{-180, 0},
                           {-11, 0},
                           {-11, -76},
                           {11, -76},
                           {11, 0},
                           {349, 0},
                           {349, -76},
                           {360, -76}}));
}

TEST(EvenOddLines, BipolarPulsesShareTheirListsAndOnlyEntry19ReturnsToZero) {
    // w = 90 is a quarter of the 360-pixel period and w = 45 an eighth.
    expect_curves(4, bipolar(90, false));
    expect_curves(19, bipolar(45, true));
    // Entry 19's odd part written out: it rests on the zero line between its pulses.
    EXPECT_EQ(
        drawn_curves(19).u,
        (Points{{-180, -38}, {-180, 38}, {-135, 38}, {-135, 0}, {-45, 0},   {-45, 38},  {0, 38},
                {0, -38},    {45, -38},  {45, 0},    {135, 0},  {135, -38}, {180, -38}, {180, 38},
                {225, 38},   {225, 0},   {315, 0},   {315, 38}, {360, 38},  {360, -38}}));
    // Entry 4's odd part is a square wave of +-1/2 with jumps at -T/2, 0, T/2 and T.
    EXPECT_EQ(drawn_curves(4).u, (Points{{-180, -38},
                                         {-180, 38},
                                         {-90, 38},
                                         {-90, 38},
                                         {0, 38},
                                         {0, -38},
                                         {90, -38},
                                         {90, -38},
                                         {180, -38},
                                         {180, 38},
                                         {270, 38},
                                         {270, 38},
                                         {360, 38},
                                         {360, -38}}));
}

TEST(EvenOddLines, EveryListStartsAtMinusHalfPeriodAndEndsAtOnePeriod) {
    // Each slot of these entries must be a single chain that begins within one pixel of -180 and
    // ends within one pixel of 360.
    for (int e : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 19, 20, 22}) {
        const auto ops = draw(display_number(e));
        for (int slot = 6; slot <= 9; ++slot) {
            const auto chains = curve_chains(ops, slot);
            // The ASSERT stops the test on a slot drawn in several chains, before front() is read
            // from the first one.
            ASSERT_EQ(chains.size(), 1u) << "entry " << e << " slot " << slot;
            EXPECT_GE(chains.front().front().x, -181) << e;
            EXPECT_LE(chains.front().front().x, -179) << e;
            EXPECT_GE(chains.front().back().x, 359) << e;
            EXPECT_LE(chains.front().back().x, 361) << e;
        }
    }
}
