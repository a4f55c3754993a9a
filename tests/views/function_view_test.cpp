// SPDX-License-Identifier: GPL-3.0-or-later
// The function view, asserted on its recorded drawing operations.
#include "model/catalogue.h"
#include "model/constants.h"
#include "model/prepared_function.h"
#include "model/run_time_errors.h"
#include "picture_queries.h"
#include "views/function_view.h"
#include "views/pixel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace model;
using namespace picture_queries;
using views::PenStyle;

namespace {

// A test may change s, or the prepared range, between prepare() and draw().
struct Drawn : prepared_function::Prepared {
    // Holds only the operations of the latest draw(), which clears it first.
    views::Picture picture;
    std::string caption;

    // summind becomes the upper index n; each halving divides the shown interval by two, as the T
    // / 2 and T / 4 texts show.
    explicit Drawn(int nr, int summind = 5, int halvings = 0)
        : Prepared({.function = nr, .n = summind, .halvings = halvings}) {}
    // Returns *this so a test can chain prepare().draw() or change the prepared data in between.
    Drawn& prepare() {
        Prepared::prepare();
        return *this;
    }
    Drawn& draw() {
        picture.clear_ops();
        caption = views::zeichne_fkt(s, *d, picture);
        return *this;
    }
};

// Segments drawn with the partial sum's pen (the last 710 lines).
std::vector<Op> last_lines(const views::Picture& p, std::size_t count) {
    // Needs at least count lines; the partial sum is drawn last, so its 710 segments end the list.
    std::vector<Op> lines = of_kind(p, Op::Kind::line);
    return {lines.end() - static_cast<long>(count), lines.end()};
}

} // namespace

TEST(FunctionView, FrameScaleAndTextsForTheRangeMinusOneToOne) {
    Drawn v(1, 0);
    v.prepare().draw();
    const auto& ops = v.picture.ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].to_string(), "clear #000000");
    EXPECT_EQ(ops[1].to_string(), "rect 2 36 750 677 solid 3 #808080");
    EXPECT_EQ(ops[2].to_string(), "text 17 231 #ffffff -11 \"F1 ( t )\"");
    // Zero line at 617 − rnd(285.5) = 331: the tie goes to the even 286.
    EXPECT_TRUE(has_line(v.picture, 77, 331, 710, 331));
    // Scale texts sit six rows above their marks: for -1 to 1, the mark of 1 is at 617 - 571 = 46
    // with its text at 40, and that of -1 is at 617 with its text at 611.
    for (auto [text, y] : {std::pair{" 1", 40}, {" 0", 325}, {"-1", 611}}) {
        const Op* t = text_at(v.picture, 67, y);
        ASSERT_NE(t, nullptr) << text;
        EXPECT_EQ(t->text, text);
    }
    // A range of exactly -1 to 1 writes no extreme values at x 7, unlike a wider range.
    EXPECT_EQ(text_at(v.picture, 7, 40), nullptr);
    EXPECT_EQ(text_at(v.picture, 7, 611), nullptr);
    EXPECT_EQ(find_text(v.picture, " 2"), nullptr);
    EXPECT_EQ(find_text(v.picture, "-2"), nullptr);
    EXPECT_EQ(v.caption, "                F1 ( t ) : BIPOLARE SÄGEZAHN- SCHWINGUNG ,   k = 62.6 % "
                         ",    F1 eff = 0.5774");
}

TEST(FunctionView, EmptyRangeBecomesMinusOneToOne) {
    Drawn v(1, 0, 1); // zero samples, no preset: ymin = ymax = 0
    v.prepare();
    // The view widens equal ymin and ymax to -1 to 1 for its drawing only, so the zero line and
    // the scale texts match the first test.
    ASSERT_EQ(v.d->ymin, v.d->ymax);
    v.draw();
    EXPECT_TRUE(has_line(v.picture, 77, 331, 710, 331));
    const Op* one = text_at(v.picture, 67, 40);
    const Op* minus_one = text_at(v.picture, 67, 611);
    ASSERT_TRUE(one && minus_one);
    EXPECT_EQ(one->text, " 1");
    EXPECT_EQ(minus_one->text, "-1");
    EXPECT_EQ(v.d->ymin, v.d->ymax); // the view keeps its adjustment to itself
}

TEST(FunctionView, ScaleMarksByTheirRows) {
    struct Case {
        long double ymin, ymax;
        bool two, one, minus_one, minus_two;
        int zero_row;
    };
    // Rows follow 617 - (v - ymin) / (ymax - ymin) * 571: for -1 to 3, zero lies at 617 - 142.75,
    // or 474, and for 0.2 to 1.2 at 617 + 114.2, or 731.
    const Case cases[] = {
        {-0.5L, 0.5L, false, false, false, false, 331},
        {-1, 3, true, true, true, false, 474},        // y(2) = 189, above the box but on the window
        {0.2L, 1.2L, false, true, false, false, 731}, // 0 outside the range: still drawn
        {-3, 1, false, true, true, true, 189},
    };
    for (const Case& c : cases) {
        // Entry 12, with its prepared range overwritten between prepare() and draw().
        Drawn v(12);
        v.prepare();
        v.d->ymin = c.ymin;
        v.d->ymax = c.ymax;
        v.draw();
        EXPECT_EQ(find_text(v.picture, " 2") != nullptr, c.two) << c.ymin << ' ' << c.ymax;
        EXPECT_EQ(find_text(v.picture, " 1") != nullptr, c.one) << c.ymin << ' ' << c.ymax;
        EXPECT_EQ(find_text(v.picture, "-1") != nullptr, c.minus_one) << c.ymin << ' ' << c.ymax;
        EXPECT_EQ(find_text(v.picture, "-2") != nullptr, c.minus_two) << c.ymin << ' ' << c.ymax;
        EXPECT_TRUE(has_line(v.picture, 77, c.zero_row, 710, c.zero_row)) << c.ymin;
    }
}

TEST(FunctionView, UpperAndLowerValueTexts) {
    Drawn v(9, 1); // (4/π)·sin x widens the range beyond ±1
    v.prepare().draw();
    ASSERT_NE(text_at(v.picture, 7, 40), nullptr);
    // With the range beyond -1 to 1, the extremes are written at x 7 in the rows of the top and
    // bottom texts, 40 and 611, to five decimals.
    EXPECT_EQ(text_at(v.picture, 7, 40)->text, " 1.27323");
    EXPECT_EQ(text_at(v.picture, 7, 611)->text, "-1.27323");
}

TEST(FunctionView, IntervalTextsInBothArguments) {
    struct Case {
        bool arg_t;
        int halvings;
        int x;
        const char* text;
    };
    // The end text moves from x 675 to 670 for X. Each halving doubles the divisor, so 20 halvings
    // give 2^20 = 1048576, and with no halving a trailing blank stands in place of the divisor.
    const Case cases[] = {
        {true, 0, 675, "t max = T "},        {true, 1, 675, "t max = T / 2"},
        {true, 2, 675, "t max = T / 4"},     {false, 0, 670, "X max = 2*PI "},
        {false, 1, 670, "X max = 2*PI / 2"}, {true, 20, 675, "t max = T / 1048576"},
    };
    for (const Case& c : cases) {
        Drawn v(3, 5, c.halvings);
        v.s.arg_t = c.arg_t;
        v.prepare().draw();
        const Op* t = text_at(v.picture, c.x, 627);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->text, c.text);
        EXPECT_NE(find_text(v.picture, c.arg_t ? "----> t" : "----> X"), nullptr);
        EXPECT_NE(find_text(v.picture, c.arg_t ? "t = 0.00" : "X = 0.00"), nullptr);
        EXPECT_NE(find_text(v.picture,
                            c.arg_t ? " INTERVALL EINER PERIODE VON  F3 ( t ) :  0 <= t < T "
                                    : " INTERVALL EINER PERIODE VON  F3 ( X ) :  0 <= X < 2*PI"),
                  nullptr);
    }
}

TEST(FunctionView, CornerPointsBeyondTheBoxAndTheirClamp) {
    // Half a period: the points at π lie at 710, those at 2π at 1338 (F1 = entry 1).
    Drawn half(1, 5, 1);
    half.prepare().draw();
    // Yellow is the function's pen here; its three segments run to π, down the jump at π and on to
    // 2π.
    std::vector<Op> yellow;
    for (const Op& op : of_kind(half.picture, Op::Kind::line))
        if (op.pen.colour == colours::yellow) yellow.push_back(op);
    ASSERT_EQ(yellow.size(), 3u);
    EXPECT_EQ(yellow[0].x1, 82);
    EXPECT_EQ(yellow[0].x2, 710);
    EXPECT_EQ(yellow[1].x1, 710);
    EXPECT_EQ(yellow[1].x2, 710);
    EXPECT_EQ(yellow[2].x2, 1338);
    EXPECT_EQ(yellow[0].pen.style, PenStyle::dot); // dotted, width 2: draws solid
    EXPECT_EQ(yellow[0].pen.width, 2);

    Drawn tiny(1, 5, 6); // 1/64: 2π would lie at 40274
    tiny.prepare().draw();
    std::vector<Op> f;
    for (const Op& op : of_kind(tiny.picture, Op::Kind::line))
        if (op.pen.colour == colours::yellow) f.push_back(op);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].x2, 82 + 32 * 628); // π: 20178, not clamped
    // The end at 2π is held at 30000, while the corner at π keeps its place.
    EXPECT_EQ(f[2].x2, 30000);
}

TEST(FunctionView, SampledEntriesWithTheirFixedSegments) {
    // F16 (entry 16): the jump at 0, 711 samples, and a closing segment to (2π, 1).
    Drawn v(16, 3, 1);
    v.prepare().draw();
    std::vector<Op> f;
    for (const Op& op : of_kind(v.picture, Op::Kind::line))
        if (op.pen.colour == colours::yellow) f.push_back(op);
    // One vertical jump at x 82, 710 segments between samples, and the closing segment from 710 to
    // 1338 at one halving.
    ASSERT_EQ(f.size(), 1u + 710u + 1u);
    EXPECT_EQ(f[0].x1, 82);
    EXPECT_EQ(f[0].x2, 82);
    EXPECT_EQ(f[1].x1, 82);
    EXPECT_EQ(f.back().x1, 710);
    EXPECT_EQ(f.back().x2, 1338);

    // F17: (0,0)–(α,0)–(α, sin α), then the samples; F21 likewise with α = π/2.
    for (int nr : {17, 21}) {
        Drawn w(nr);
        w.prepare().draw();
        std::vector<Op> g;
        for (const Op& op : of_kind(w.picture, Op::Kind::line))
            if (op.pen.colour == colours::yellow) g.push_back(op);
        ASSERT_EQ(g.size(), 2u + 710u) << nr;
        // The corner is rounded to a whole pixel: 82 + 104.67 gives 187.
        const int alpha_x = nr == 17 ? 82 + 105 : 82 + 157; // 628/6 = 104.67, 628/4 = 157
        EXPECT_EQ(g[0].x2, alpha_x) << nr;
        EXPECT_EQ(g[1].x1, alpha_x) << nr;
        EXPECT_EQ(g[1].x2, alpha_x) << nr;
        // After the two fixed segments the sampled curve starts again from x 82.
        EXPECT_EQ(g[2].x1, 82) << nr;
    }
}

TEST(FunctionView, SingleHarmonicsAndTheirText) {
    struct Case {
        bool einzel;
        int summind;
        std::size_t harmonic_segments;
        PenStyle partial_sum_style;
    };
    // With einzel, (summind + 1) * 710 aqua width-1 segments are drawn, 710 for summind 0 and 2840
    // for 3; without it there are none and the partial sum is dotted.
    const Case cases[] = {
        {true, 0, 710, PenStyle::solid},
        {true, 3, 4 * 710, PenStyle::solid},
        {false, 3, 0, PenStyle::dot},
    };
    for (const Case& c : cases) {
        Drawn v(9, c.summind);
        v.s.einzel = c.einzel;
        v.prepare().draw();
        std::size_t harmonics = 0;
        for (const Op& op : of_kind(v.picture, Op::Kind::line))
            if (op.pen.colour == colours::aqua && op.pen.width == 1) ++harmonics;
        EXPECT_EQ(harmonics, c.harmonic_segments) << c.einzel << c.summind;
        EXPECT_EQ(text_at(v.picture, 382, 659) != nullptr, c.einzel);
        const std::string n = std::to_string(c.summind);
        // The partial-sum text at (382, 644) is written with or without einzel and names summind.
        EXPECT_EQ(text_at(v.picture, 382, 644)->text,
                  " DARGESTELLT IST DIE PARTIALSUMME ÜBER   " + n + "   SUMMAND(EN)");
        for (const Op& op : last_lines(v.picture, 710)) {
            EXPECT_EQ(op.pen.colour, colours::fuchsia);
            EXPECT_EQ(op.pen.width, 2);
            EXPECT_EQ(op.pen.style, c.partial_sum_style);
        }
    }
}

TEST(FunctionView, TwoDigitNumbersAndArgumentX) {
    Drawn v(10);
    v.s.arg_t = false;
    v.prepare().draw();
    EXPECT_EQ(text_at(v.picture, 17, 231)->text, "F10 ( X )");
    // rfind at position 0 can only match at the start, so this checks that the caption begins with
    // the padded title.
    EXPECT_EQ(v.caption.rfind("                F10 ( X ) : ", 0), 0u);
}

// At the deepest interval every function draws at every upper index without a range or
// overflow error.
TEST(FunctionView, DeepestIntervalDrawsEverywhere) {
    for (int nr = 1; nr <= model::function_count; ++nr)
        for (int n : {0, 1, 2, 5, 30})
            for (bool arg_t : {true, false}) {
                // Combines max_halvings with n of 0, 1, 2, 5 and 30 in both arguments; prepare()
                // and draw() together must throw nothing.
                Drawn v(nr, n, max_halvings);
                v.s.arg_t = arg_t;
                EXPECT_NO_THROW(v.prepare().draw()) << "F" << nr << " n " << n;
            }
}

TEST(FunctionView, CoordinatesBeyondThirtyTwoBitsAreRangeErrors) {
    Drawn v(12);
    v.prepare();
    v.d->ymin = 0;
    // A range of 1e-9 gives 571e9 pixels per unit, so the mark rows fall far outside an int and
    // draw() must throw RangeError.
    v.d->ymax = 1e-9L; // y(2) = 617 − 1.1e12
    EXPECT_THROW(v.draw(), RangeError);
}

TEST(PixelRounding, HalvesGoToTheEvenNeighbour) {
    // Ties round to even, and every other value to the nearest whole number; the result must fit a
    // 32-bit int, so 2147483647 itself converts.
    const std::pair<long double, int> cases[] = {
        {285.5L, 286},
        {284.5L, 284},
        {-0.5L, 0},
        {-1.5L, -2},
        {2.5L, 2},
        {0.49999L, 0},
        {-285.5L, -286},
        {1e9L + 0.5L, 1000000000},
        {2147483647.0L, 2147483647},
        // one unit in the last place off a half: wrong where the constant misses the
        // significand's width
        {std::nextafter(0.5L, 1.0L), 1},
        {std::nextafter(2.5L, 2.0L), 2},
        {std::nextafter(-1.5L, -1.0L), -1},
    };
    // The cast to double only serves the failure message.
    for (auto [v, expected] : cases) EXPECT_EQ(views::rnd(v), expected) << static_cast<double>(v);
    EXPECT_THROW(views::rnd(2147483647.5L), RangeError); // rounds to 2^31
    EXPECT_THROW(views::rnd(-2147483649.0L), RangeError);
    EXPECT_THROW(views::rnd(1e30L), RangeError);
}

// The curve of F of every straight-line entry against the catalogue's definition F(x):
// each corner lies on F just left or right of it (F is periodic), and so does the middle
// of each segment that is not a jump. A corner moved or a level changed fails here.
TEST(FunctionView, CornerCurvesLieOnTheDefinition) {
    // Counts the display numbers drawn as corner curves; exactly 14 must be.
    int straight = 0;
    for (int nr = 1; nr <= model::function_count; ++nr) {
        Drawn v(nr, 0);
        v.prepare().draw();
        std::vector<Op> f;
        for (const Op& op : of_kind(v.picture, Op::Kind::line))
            if (op.pen.colour == v.s.farbe[2] && op.pen.width == 2) f.push_back(op);
        // More than 20 segments of farbe[2] at width 2 mark a curve drawn from samples, which this
        // test leaves out.
        if (f.size() > 20) continue; // a sampled curve
        ++straight;
        const int e = fkt_typ(nr);
        const long double lo = v.d->ymin, hi = v.d->ymax, two_pi = 2 * pi;
        // A point is on F if F, at its phase or one pixel's phase (2π / 628) to either side,
        // wrapped into 0 to 2π, maps within 1.5 pixels of its y by 617 - (F - ymin) / (ymax -
        // ymin) * 571; for -1 to 1, F = 1 maps to 46.
        const auto on_f = [&](long double x, long double y) {
            const long double p = (x - 82) / 628 * two_pi, step = two_pi / 628;
            for (long double q : {p - step, p, p + step}) {
                q = q < 0 ? q + two_pi : q > two_pi ? q - two_pi : q;
                if (std::fabs(617 - (function_value(e, q) - lo) / (hi - lo) * 571 - y) <= 1.5L)
                    return true;
            }
            return false;
        };
        for (const Op& op : f) {
            EXPECT_TRUE(on_f(op.x1, op.y1)) << "F" << nr << ' ' << op.to_string();
            EXPECT_TRUE(on_f(op.x2, op.y2)) << "F" << nr << ' ' << op.to_string();
            // Vertical segments are jumps whose middles are off F, so only their ends are checked.
            if (op.x1 != op.x2) {
                EXPECT_TRUE(on_f((op.x1 + op.x2) / 2.0L, (op.y1 + op.y2) / 2.0L))
                    << "F" << nr << ' ' << op.to_string();
            }
        }
    }
    EXPECT_EQ(straight, 14);
}

// The argument axis's texts where they belong, typed from the window's pictures.
TEST(FunctionView, ArgumentAxisTextsInPlace) {
    struct Case {
        bool arg_t;
        int x, y;
        const char* text;
    };
    // The start at x 62, the arrow at 396 and the end text at 675 or 670 share row 627; the title
    // is at (17, 231) and the interval line at (82, 644).
    const Case cases[] = {
        {true, 62, 627, "t = 0.00"},
        {true, 396, 627, "----> t"},
        {true, 675, 627, "t max = T "},
        {false, 62, 627, "X = 0.00"},
        {false, 396, 627, "----> X"},
        {false, 670, 627, "X max = 2*PI "},
        {true, 17, 231, "F1 ( t )"},
        {false, 17, 231, "F1 ( X )"},
        {true, 82, 644, " INTERVALL EINER PERIODE VON  F1 ( t ) :  0 <= t < T "},
        {false, 82, 644, " INTERVALL EINER PERIODE VON  F1 ( X ) :  0 <= X < 2*PI"},
    };
    for (const Case& c : cases) {
        Drawn v(1);
        v.s.arg_t = c.arg_t;
        v.prepare().draw();
        const Op* t = text_at(v.picture, c.x, c.y);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->text, c.text);
    }
}
