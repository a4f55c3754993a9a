// SPDX-License-Identifier: GPL-3.0-or-later
// The degree curves of the even/odd view (its sampled entries): one point per degree of
// phase, with the offsets of the even functions, the jumps of entries 16, 17 and 21 and the
// gap of entry 16's even part, checked against the functions' values computed here.
#include "even_odd_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using namespace even_odd_test;

namespace {

using Segment = std::pair<Pt, Pt>;
using Segments = std::vector<Segment>;
using Value = std::function<long double(int)>;

// Converts a phase in degrees to radians; the curves take one pixel per degree, so k is also the x
// offset from x0, from -180 (-T/2) to 360 (T).
long double radians(int k) {
    return static_cast<long double>(k) * std::numbers::pi_v<long double> / 180;
}
// Rounds to the nearest whole pixel in the current rounding mode, which by default sends exact
// halves to the even neighbour.
int r(long double v) {
    return static_cast<int>(std::nearbyint(v));
}
long double sin_deg(int k) {
    return std::sin(radians(k));
}
long double cos_deg(int k) {
    return std::cos(radians(k));
}

// Pixels above the zero line of the even and odd parts of f at phase k.
int even(const Value& f, int k) {
    // One unit of the function is 76 pixels, so each part is the sum or difference times 38: for
    // the cosine at k = 0 the even part is (1 + 1) · 38 = 76.
    return r((f(k) + f(-k)) * 76 / 2);
}
// For the sine at k = 30 this gives (0.5 + 0.5) · 38 = 38, the same as 76 · sin 30, because the
// sine is wholly odd.
int odd(const Value& f, int k) {
    return r((f(k) - f(-k)) * 76 / 2);
}

// The segments of the curve in colour slot, relative to (x0, y0) of its row.
Segments drawn(int nr, int slot) {
    // Each slot's row has its own zero line, so its y0 is taken from that row; after rebasing, x
    // equals the phase in degrees.
    const int y0 = row_y0[row_of_slot(slot)];
    Segments out;
    // Keeps only the ops in the slot's colour, each shifted to its row's origin, so the expected
    // paths can be written in phase and pixels.
    for (const views::Op& op : curve_segments(draw(nr), slot))
        out.push_back({{op.x1 - x0, op.y1 - y0}, {op.x2 - x0, op.y2 - y0}});
    return out;
}

// Builds the expected segments as a pen would draw them.
class Path {
  public:
    // Places the pen without adding a segment; a move followed by a line writes a jump as one
    // vertical segment.
    Path& move(int x, int y) {
        at_ = {x, y};
        return *this;
    }
    // Appends one segment from the pen to (x, y) and leaves the pen there, so successive lines
    // form a joined path.
    Path& line(int x, int y) {
        segments_.push_back({at_, {x, y}});
        at_ = {x, y};
        return *this;
    }
    // A line to (k, -up(k)) for k = from..to.
    Path& run(int from, int to, const std::function<int(int)>& up) {
        // y is the negated height because screen rows grow downward. Each k adds one segment, so
        // -180..360 gives 541, and a run starting where the pen already stands first adds a
        // zero-length segment.
        for (int k = from; k <= to; ++k) line(k, -up(k));
        return *this;
    }
    const Segments& segments() const { return segments_; }

  private:
    Pt at_{};
    Segments segments_;
};

// Entries whose four curves each run once from -T/2 to T.
struct PlainCase {
    int nr;
    Value f;
    // start_* is the y the pen is placed at x = -180 before the first segment; the offsets are
    // subtracted from the height, so -1 lifts F(t) one pixel and +1 lowers F(-t) one pixel.
    int start_f, offset_f, start_f_minus, offset_f_minus, start_g;
};

long double half_wave_cosine(int k) {
    return std::max(cos_deg(k), 0.0L);
}
long double full_wave_cosine(int k) {
    return std::fabs(cos_deg(k));
}
// Keeps the sine for 0 ≤ k ≤ 180 and for k ≤ -180, which in the drawn range is only k = -180,
// where the sine is about zero.
long double half_wave_sine(int k) {
    return (k >= 0 && k <= 180) || k <= -180 ? sin_deg(k) : 0;
}
// Period 360: a negative phase takes the value at k + 360, so f falls from 1 at k = 0 to e^(-2)
// near 360, and k = -1 gives e^(-359/180), hence the jump at zero.
long double exponential(int k) {
    return std::exp(-static_cast<long double>(k < 0 ? k + 360 : k) / 180);
}
// The sine on 60..180 and on the same stretch one period earlier, -300..-180, zero elsewhere, so
// it jumps up to sin 60 at 60.
long double sine_from_60(int k) {
    return (k >= 60 && k <= 180) || (k >= -300 && k <= -180) ? sin_deg(k) : 0;
}

} // namespace

// Slots 6 to 9 hold F(t), F(-t), the even part and the odd part; every plain curve is one path of
// one segment per degree.
TEST(EvenOddDegreeCurves, PlainCurvesFollowTheFunctionWithTheOffsetsOfTheEvenFunctions) {
    const std::vector<PlainCase> cases{
        {2, half_wave_cosine, 0, -1, 0, 1, 0},       // entry 5
        {8, full_wave_cosine, -76, -1, -76, 1, -76}, // entry 6
        {5, sin_deg, 0, 0, 0, 0, 0},                 // entry 14
        {6, cos_deg, 76, -1, 76, 1, 76},             // entry 15
        {18, half_wave_sine, 0, 0, 0, 0, 0},         // entry 18
    };
    for (const PlainCase& c : cases) {
        const auto& f = c.f;
        EXPECT_EQ(drawn(c.nr, 6),
                  Path()
                      .move(-180, c.start_f)
                      .run(-180, 360, [&](int k) { return r(76 * f(k)) - c.offset_f; })
                      .segments())
            << c.nr;
        EXPECT_EQ(drawn(c.nr, 7),
                  Path()
                      .move(-180, c.start_f_minus)
                      .run(-180, 360, [&](int k) { return r(76 * f(-k)) - c.offset_f_minus; })
                      .segments())
            << c.nr;
        // The even and odd parts carry no offsets: they are rounded straight from the function's
        // values.
        EXPECT_EQ(drawn(c.nr, 8), Path()
                                      .move(-180, c.start_g)
                                      .run(-180, 360, [&](int k) { return even(f, k); })
                                      .segments())
            << c.nr;
        EXPECT_EQ(drawn(c.nr, 9),
                  Path().move(-180, 0).run(-180, 360, [&](int k) { return odd(f, k); }).segments())
            << c.nr;
    }
}

TEST(EvenOddDegreeCurves, SineMirrorsAboutTheZeroLineWithNoEvenPart) {
    const Segments f = drawn(5, 6), mirror = drawn(5, 7), g = drawn(5, 8), u = drawn(5, 9);
    // 541 segments, one per degree from -180 to 360; index i ends at phase i - 180.
    ASSERT_EQ(f.size(), 541u);
    ASSERT_EQ(mirror.size(), f.size());
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(mirror[i].second.x, f[i].second.x);
        EXPECT_EQ(mirror[i].second.y, -f[i].second.y);
        // sin k + sin(-k) is zero at every degree, so the even part stays on the zero line, and
        // (sin k - sin(-k)) / 2 is the sine itself, hence u equals f.
        EXPECT_EQ(g[i].second.y, 0);
    }
    EXPECT_EQ(u, f);
    // Index 270 is phase 90: 76 · sin 90 = 76 pixels up, y = -76.
    EXPECT_EQ(f[270].second, (Pt{90, -76})); // sin 90 = 1
    EXPECT_EQ(f[210].second, (Pt{30, -38})); // sin 30 = 1/2
    EXPECT_EQ(f[90].second, (Pt{-90, 76}));
}

TEST(EvenOddDegreeCurves, CosineEvenPartLiesAtTheTruePlaceOfF) {
    const Segments f = drawn(6, 6), mirror = drawn(6, 7), g = drawn(6, 8), u = drawn(6, 9);
    ASSERT_EQ(g.size(), f.size());
    for (std::size_t i = 0; i < f.size(); ++i) {
        // With offsets -1 and +1, F(t) lies one pixel above and F(-t) one below the even part,
        // which for the cosine equals the function: at k = 0, 76 + 1 = 77 gives y = -77.
        EXPECT_EQ(g[i].second.y, f[i].second.y + 1);
        EXPECT_EQ(mirror[i].second.y, f[i].second.y + 2);
        EXPECT_EQ(u[i].second.y, 0);
    }
    EXPECT_EQ(g[180].second, (Pt{0, -76}));
    EXPECT_EQ(f[180].second, (Pt{0, -77}));
    EXPECT_EQ(mirror[180].second, (Pt{0, -75}));
}

TEST(EvenOddDegreeCurves, ExponentialOddPartJumps33PixelsEachWayAtZeroAndT) {
    const Segments u = drawn(16, 9);
    // 180 segments for -180..-1, a vertical at 0, 360 for 1..360 and a vertical at 360: the runs
    // skip k = 0 itself.
    ASSERT_EQ(u.size(), 180u + 1 + 360 + 1);
    EXPECT_EQ(u[180], (Segment{{0, 33}, {0, -33}}));
    EXPECT_EQ(u.back(), (Segment{{360, 33}, {360, -33}}));
    // At k = -1, f(-1) ≈ 0.136 and f(1) = e^(-1/180) ≈ 0.994, so the odd part is (0.136 - 0.994) ·
    // 38 ≈ -32.6, rounded -33, drawn at y = 33.
    EXPECT_EQ(u[179].second, (Pt{-1, 33}));
    EXPECT_EQ(u[181].second, (Pt{1, -33}));
    EXPECT_EQ(u, Path()
                     .move(-180, 0)
                     .run(-180, -1, [](int k) { return odd(exponential, k); })
                     .move(0, 33)
                     .line(0, -33)
                     .run(1, 360, [](int k) { return odd(exponential, k); })
                     .move(360, 33)
                     .line(360, -33)
                     .segments());
}

TEST(EvenOddDegreeCurves, ExponentialEvenPartHasNoPointAtZero) {
    const Segments g = drawn(16, 8);
    // The even part is continuous at zero, so its path steps from k = -1 straight to k = 1 without
    // a point at 0; it starts at f(-180) = 1/e, 76 / e ≈ 27.96, rounded 28.
    for (const Segment& s : g) EXPECT_NE(s.second.x, 0);
    EXPECT_EQ(g, Path()
                     .move(-180, -r(std::exp(-1.0L) * 76))
                     .run(-180, -1, [](int k) { return even(exponential, k); })
                     .run(1, 360, [](int k) { return even(exponential, k); })
                     .segments());
    // Index 180 is the first segment of the second run, joining k = -1 and k = 1, which share one
    // even value, so the segment is level.
    EXPECT_EQ(g[180], (Segment{{-1, -r(76 * (1 + exponential(-1)) / 2)},
                               {1, -r(76 * (1 + exponential(-1)) / 2)}}));
}

TEST(EvenOddDegreeCurves, ExponentialFStartsAtTheValueOfMinusHalfPeriod) {
    const Segments f = drawn(16, 6), mirror = drawn(16, 7);
    ASSERT_FALSE(f.empty());
    // f(-180) = e^(-1), and F(-t) at -180 reads f(180), also e^(-1), so both curves start 28
    // pixels up.
    EXPECT_EQ(f.front().first, (Pt{-180, -28})); // 76 / e
    EXPECT_EQ(mirror.front().first, (Pt{-180, -28}));
    EXPECT_EQ(f[180].second, (Pt{0, -76}));
    // Index 179 ends at k = -1: 76 · e^(-359/180) ≈ 10.35, rounded 10.
    EXPECT_EQ(f[179].second, (Pt{-1, -10}));    // 76 e^(-359/180)
    EXPECT_EQ(f.back().second, (Pt{360, -10})); // 76 e^(-2)
    EXPECT_EQ(mirror[180].second, (Pt{0, -76}));
    EXPECT_EQ(mirror[181].second, (Pt{1, -10}));
}

TEST(EvenOddDegreeCurves, HalfWaveFromT6JumpsAtItsStartAndMirrorImage) {
    // 76 · sin 60 ≈ 65.8, rounded 66: the height of the jump.
    const auto f = [](int k) { return r(76 * sine_from_60(k)); };
    const auto mirror = [](int k) { return r(76 * sine_from_60(-k)); };
    // The run stops at 59 and the pen moves to (60, 0), so no segment joins 59 and 60; the jump is
    // the vertical up to 66, which the run from 60 repeats once.
    EXPECT_EQ(
        drawn(17, 6),
        Path().move(-180, 0).run(-180, 59, f).move(60, 0).line(60, -66).run(60, 360, f).segments());
    // F(-t) jumps where -k meets a jump of f: at k = -60 (f at 60) and at k = 300 (f at -300),
    // each time falling from 66 to zero.
    EXPECT_EQ(drawn(17, 7), Path()
                                .move(-180, 0)
                                .run(-180, -60, mirror)
                                .move(-60, -66)
                                .line(-60, 0)
                                .run(-59, 300, mirror)
                                .move(300, -66)
                                .line(300, 0)
                                .run(301, 360, mirror)
                                .segments());
    // The shape: zero before T/6, a jump to sin 60 = 0.866 at T/6, the sine down to zero
    // at T/2, zero up to T.
    const Segments drawn_f = drawn(17, 6);
    for (const Segment& s : drawn_f) {
        // Left of 60 the function is zero, and from 180 on sin 180 rounds to 0.
        if (s.second.x < 60 || s.second.x >= 180) {
            EXPECT_EQ(s.second.y, 0) << s.second;
        }
    }
    EXPECT_EQ(std::count(drawn_f.begin(), drawn_f.end(), Segment{{60, 0}, {60, -66}}), 1);
}

TEST(EvenOddDegreeCurves, HalfWaveFromT6EvenAndOddPartsJumpAtMinusW_W_And360MinusW) {
    const auto g = [](int k) { return even(sine_from_60, k); };
    const auto u = [](int k) { return odd(sine_from_60, k); };
    // Both parts follow one path shape: a fall to zero at -60, a rise from zero at 60 and a fall
    // to zero at 300, each half the full jump.
    for (const auto& [slot, part] :
         {std::pair{8, std::function<int(int)>(g)}, std::pair{9, std::function<int(int)>(u)}}) {
        EXPECT_EQ(drawn(17, slot), Path()
                                       .move(-180, 0)
                                       .run(-180, -60, part)
                                       .move(-60, -part(-60))
                                       .line(-60, 0)
                                       .run(-59, 59, part)
                                       .move(60, 0)
                                       .line(60, -part(60))
                                       .run(60, 300, part)
                                       .move(300, -part(300))
                                       .line(300, 0)
                                       .run(301, 360, part)
                                       .segments())
            << slot;
    }
    // (sin 60 + 0) / 2 · 76 ≈ 32.9, rounded 33; the odd part at -60 is (0 - sin 60) · 38, rounded
    // -33.
    EXPECT_EQ(g(60), 33); // sin 60 / 2
    EXPECT_EQ(u(-60), -33);
}

TEST(EvenOddDegreeCurves, HalfWaveRectifiedSineSplitsIntoHalfAbsoluteAndHalfSine) {
    const Segments g = drawn(18, 8), u = drawn(18, 9);
    ASSERT_EQ(g.size(), 541u);
    ASSERT_EQ(u.size(), 541u);
    for (std::size_t i = 0; i < g.size(); ++i) {
        const int k = static_cast<int>(i) - 180;
        // For 0 < k < 180 only f(k) = sin k is non-zero and for -180 < k < 0 only f(-k) = |sin k|,
        // so the sum is |sin k| and the difference sin k.
        EXPECT_EQ(g[i].second, (Pt{k, -r(std::fabs(sin_deg(k)) * 76 / 2)}));
        EXPECT_EQ(u[i].second, (Pt{k, -r(sin_deg(k) * 76 / 2)}));
        // No jumps.
        EXPECT_LE(std::abs(g[i].second.y - g[i].first.y), 1);
        EXPECT_LE(std::abs(u[i].second.y - u[i].first.y), 1);
    }
}

TEST(EvenOddDegreeCurves, ControlledSineOddPartIsHalfTheSine) {
    EXPECT_EQ(drawn(21, 9), Path()
                                .move(-180, 0)
                                .run(-180, 360, [](int k) { return r(76 * sin_deg(k) / 2); })
                                .segments());
}

TEST(EvenOddDegreeCurves, ControlledSineJumpsAtMinusW_W_AndWPlusHalfPeriod) {
    const auto f = [](int k) { return r(76 * sin_deg(k)); };
    const auto mirror = [](int k) { return r(76 * -sin_deg(k)); };
    const auto half = [](int k) { return r(38 * sin_deg(k)); };
    const auto half_mirror = [](int k) { return r(38 * -sin_deg(k)); };
    // F(t) is zero on -180..-90, 0..90 and 180..270, each drawn as one straight line, and the sine
    // elsewhere, with 76-pixel jumps at -90, 90 and 270.
    EXPECT_EQ(drawn(21, 6), Path()
                                .move(-180, 0)
                                .line(-90, 0)
                                .line(-90, 76)
                                .run(-90, 0, f)
                                .line(90, 0)
                                .line(90, -76)
                                .run(90, 180, f)
                                .line(270, 0)
                                .line(270, 76)
                                .run(270, 360, f)
                                .segments());
    // F(-t) is the negated sine on -180..-90, 0..90 and 180..270 and zero on the rest; it meets
    // zero smoothly at 0 and 180 and drops to it at -90, 90 and 270.
    EXPECT_EQ(drawn(21, 7), Path()
                                .move(-180, 0)
                                .run(-180, -90, mirror)
                                .line(-90, 0)
                                .line(0, 0)
                                .run(0, 90, mirror)
                                .line(90, 0)
                                .line(180, 0)
                                .run(180, 270, mirror)
                                .line(270, 0)
                                .line(360, 0)
                                .segments());
    // The even part is half of both, so at -90, 90 and 270 it jumps 76 pixels from one half-sine
    // to the other, e.g. from y = -38 to y = 38.
    EXPECT_EQ(drawn(21, 8), Path()
                                .move(-180, 0)
                                .run(-180, -90, half_mirror)
                                .line(-90, 38)
                                .run(-90, 0, half)
                                .run(0, 90, half_mirror)
                                .line(90, -38)
                                .run(90, 180, half)
                                .run(180, 270, half_mirror)
                                .line(270, 38)
                                .run(270, 360, half)
                                .segments());
}

TEST(EvenOddDegreeCurves, EveryCurveRunsFromMinusHalfPeriodToOnePeriod) {
    for (int nr : {2, 5, 6, 8, 16, 17, 18, 21}) {
        // Slots 6 to 9: F(t), F(-t), the even part and the odd part.
        for (int slot = 6; slot <= 9; ++slot) {
            const Segments s = drawn(nr, slot);
            ASSERT_FALSE(s.empty());
            EXPECT_EQ(s.front().first.x, -180) << nr << ' ' << slot;
            EXPECT_EQ(s.back().second.x, 360) << nr << ' ' << slot;
        }
    }
}
