// SPDX-License-Identifier: GPL-3.0-or-later
// The even/odd view's frame: titles, headings, value and argument texts, grid and axes,
// font heights, drawing order and what the picture does not depend on.
#include "even_odd_support.h"

#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace even_odd_test;
using views::Op;

namespace {

bool is_text(const Op& op) {
    return op.kind == Op::Kind::text;
}

// The ops of the frame: everything between the clear and the first text in the
// surface's own font height (the first symmetry text).
std::vector<Op> frame_ops(const std::vector<Op>& ops) {
    std::vector<Op> out;
    // Index 0 is the clear op, so the scan starts at 1.
    for (std::size_t i = 1; i < ops.size(); ++i) {
        // Frame texts are 18 pixels high; the first text of another height is a symmetry text and
        // ends the frame, while lines pass through whatever their pen.
        if (is_text(ops[i]) && ops[i].font_height != 18) break;
        out.push_back(ops[i]);
    }
    return out;
}

// The frame ops of one row: from its title at (x0 + 20, y0 - 94) to the next row's title.
std::vector<std::string> frame_row(const std::vector<Op>& ops, int row) {
    // Titles sit 20 pixels right of x0 and 94 above the row's zero line: row 1 has x0 = 262 and y0
    // = 356, so its title is at (282, 262).
    const auto frame = frame_ops(ops);
    const auto title_of = [&](int r) {
        return std::find_if(frame.begin(), frame.end(), [&](const Op& op) {
            return is_text(op) && op.x1 == x0 + 20 && op.y1 == row_y0[r] - 94;
        });
    };
    // The last row runs to the frame's end; a title that is not found gives end.
    return strings({title_of(row), row == 2 ? frame.end() : title_of(row + 1)});
}

} // namespace

// Value lines are 38 pixels apart, half a unit at 76 pixels per unit, each label 7 above its line.
// Vertical lines every 45 pixels from 82 to 622 span 540 pixels, -T/2 to T, so each step is T/8;
// the dashed vertical at x0 = 262 is t = 0.
TEST(EvenOddFrame, MiddleRowOfF5WithArgumentT) {
    // Row 1, zero line 356, colour farbe[8] #888888, foreground #aaaaaa.
    const std::vector<std::string> expected{
        R"op(text 282 262 #888888 18 "F5 g ( t ) = [ F5 ( t ) + F5 ( - t ) ] / 2")op",
        R"op(text 632 300 #888888 18 "SYMMETRIE(N):")op",
        "line 632 318 732 318 solid 1 #888888",
        R"op(text 69 349 #aaaaaa 18 "0")op",
        R"op(text 59 311 #aaaaaa 18 "0.5")op",
        R"op(text 56 387 #aaaaaa 18 "-0.5")op",
        R"op(text 69 273 #aaaaaa 18 "1")op",
        R"op(text 67 425 #aaaaaa 18 "-1")op",
        "line 79 280 622 280 dot 1 #aaaaaa",
        "line 79 318 622 318 dot 1 #aaaaaa",
        "line 79 356 622 356 dot 1 #aaaaaa",
        "line 79 394 622 394 dot 1 #aaaaaa",
        "line 79 432 622 432 dot 1 #aaaaaa",
        "line 82 437 82 280 dot 1 #aaaaaa",
        "line 127 437 127 280 dot 1 #aaaaaa",
        "line 172 437 172 280 dot 1 #aaaaaa",
        "line 217 437 217 280 dot 1 #aaaaaa",
        "line 262 437 262 280 dot 1 #aaaaaa",
        "line 307 437 307 280 dot 1 #aaaaaa",
        "line 352 437 352 280 dot 1 #aaaaaa",
        "line 397 437 397 280 dot 1 #aaaaaa",
        "line 442 437 442 280 dot 1 #aaaaaa",
        "line 487 437 487 280 dot 1 #aaaaaa",
        "line 532 437 532 280 dot 1 #aaaaaa",
        "line 577 437 577 280 dot 1 #aaaaaa",
        "line 622 437 622 280 dot 1 #aaaaaa",
        "line 262 435 262 275 dash 1 #aaaaaa",
        "line 82 356 627 356 dash 1 #aaaaaa",
        R"op(text 72 440 #aaaaaa 18 "-T/2")op",
        R"op(text 162 440 #aaaaaa 18 "-T/4")op",
        R"op(text 260 440 #aaaaaa 18 "0")op",
        R"op(text 342 440 #aaaaaa 18 "T/4")op",
        R"op(text 432 440 #aaaaaa 18 "T/2")op",
        R"op(text 522 440 #aaaaaa 18 "3T/4")op",
        R"op(text 620 440 #aaaaaa 18 "T")op",
    };
    // The clear comes before any frame op.
    const auto ops = draw(5);
    EXPECT_EQ(ops.front().to_string(), "clear #010101");
    EXPECT_EQ(frame_row(ops, 1), expected);
}

TEST(EvenOddFrame, TopRowTitlesHeadingAndUnderline) {
    const auto row = frame_row(draw(7), 0);
    ASSERT_GE(row.size(), 4u);
    const std::vector<std::string> head(row.begin(), row.begin() + 4);
    EXPECT_EQ(head, (std::vector<std::string>{
                        R"op(text 282 52 #666666 18 "F7 ( t )")op",
                        R"op(text 632 90 #666666 18 "SYMMETRIE(N):")op",
                        "line 632 108 732 108 solid 1 #666666",
                        R"op(text 202 52 #777777 18 "F7 ( - t )")op",
                    }));
}

// Row 2's zero line is 566: title at 566 - 94 = 472, heading 56 above zero at 510 and its
// underline 18 lower, as in the other rows.
TEST(EvenOddFrame, BottomRowTitle) {
    const auto row = frame_row(draw(12), 2);
    ASSERT_GE(row.size(), 3u);
    EXPECT_EQ(row[0],
              R"op(text 282 472 #999999 18 "F12 u ( t ) = [ F12 ( t ) - F12 ( - t ) ] / 2")op");
    EXPECT_EQ(row[1], R"op(text 632 510 #999999 18 "SYMMETRIE(N):")op");
    EXPECT_EQ(row[2], "line 632 528 732 528 solid 1 #999999");
}

TEST(EvenOddFrame, ArgumentXChangesOnlyTitlesAndArgumentTexts) {
    // Both pictures must match in op count, and every op that differs must be an 18-pixel text.
    const auto t = draw(7, true), x = draw(7, false);
    ASSERT_EQ(t.size(), x.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].to_string() == x[i].to_string()) continue;
        ASSERT_TRUE(is_text(x[i])) << x[i].to_string();
        EXPECT_EQ(x[i].font_height, 18);
        // Collects only row 0's argument texts, 84 below its zero line; the changed titles are
        // checked on their own below.
        if (x[i].y1 == 146 + 84) changed.push_back(x[i].to_string());
    }
    for (const char* text :
         {R"op(text 282 52 #666666 18 "F7 ( X )")op", R"op(text 202 52 #777777 18 "F7 ( - X )")op",
          R"op(text 282 262 #888888 18 "F7 g ( X ) = [ F7 ( X ) + F7 ( - X ) ] / 2")op",
          R"op(text 282 472 #999999 18 "F7 u ( X ) = [ F7 ( X ) - F7 ( - X ) ] / 2")op"}) {
        const auto s = strings(x);
        EXPECT_NE(std::find(s.begin(), s.end(), text), s.end()) << text;
    }
    // The argument texts of row 0, left to right; the texts "0" stay where they were.
    EXPECT_EQ(changed, (std::vector<std::string>{
                           R"op(text 72 230 #aaaaaa 18 "-PI")op",
                           R"op(text 162 230 #aaaaaa 18 "-PI/2")op",
                           R"op(text 342 230 #aaaaaa 18 "PI/2")op",
                           R"op(text 440 230 #aaaaaa 18 "PI")op",
                           R"op(text 522 230 #aaaaaa 18 "3PI/2")op",
                           R"op(text 617 230 #aaaaaa 18 "2PI")op",
                       }));
}

TEST(EvenOddFrame, DisplayNumber22ShiftsTheValueTextsOfRowZeroOnly) {
    // A value label is an 18-pixel text whose x, parsed from the op string after its kind, is at
    // most 69.
    const auto value_texts = [](const std::vector<std::string>& row) {
        std::vector<std::string> out;
        for (const std::string& s : row)
            if (s.rfind("text", 0) == 0 && s.find(" 18 ") != std::string::npos &&
                std::stoi(s.substr(5)) <= 69) // left of the first argument text at x 72
                out.push_back(s);
        return out;
    };
    // Under display number 22 row 0's labels read 0.5 down to -1.5 on the same rows 63..215; the
    // zero label moves from 139 to 101, onto the grid line one step above the zero line.
    const auto ops22 = draw(22);
    EXPECT_EQ(value_texts(frame_row(ops22, 0)), (std::vector<std::string>{
                                                    R"op(text 54 139 #aaaaaa 18 "-0.5")op",
                                                    R"op(text 61 101 #aaaaaa 18 "0")op",
                                                    R"op(text 58 177 #aaaaaa 18 "-1")op",
                                                    R"op(text 54 63 #aaaaaa 18 "0.5")op",
                                                    R"op(text 54 215 #aaaaaa 18 "-1.5")op",
                                                }));
    const std::vector<std::string> usual_row2{
        R"op(text 69 559 #aaaaaa 18 "0")op",    R"op(text 59 521 #aaaaaa 18 "0.5")op",
        R"op(text 56 597 #aaaaaa 18 "-0.5")op", R"op(text 69 483 #aaaaaa 18 "1")op",
        R"op(text 67 635 #aaaaaa 18 "-1")op",
    };
    // Row 2 keeps the usual labels: its zero line is 566 and the zero label 7 above at 559.
    EXPECT_EQ(value_texts(frame_row(ops22, 2)), usual_row2);
    // Entry 22 is shown only under display number 22; every other number keeps the usual
    // texts in row 0.
    for (int nr = 1; nr <= 21; ++nr) {
        const auto row0 = value_texts(frame_row(draw(nr), 0));
        // Five labels each time; only the first, 0, and the last, -1, are pinned.
        ASSERT_EQ(row0.size(), 5u);
        EXPECT_EQ(row0[0], R"op(text 69 139 #aaaaaa 18 "0")op") << nr;
        EXPECT_EQ(row0[4], R"op(text 67 215 #aaaaaa 18 "-1")op") << nr;
    }
}

// The whole picture is compared, so none of the upper index, interval, single-harmonics flag or
// spectrum form reaches this view; xmax_rad and dx are derived from the new xmax as 2π · 0.125 and
// that over 710.
TEST(EvenOddFrame, DoesNotDependOnUpperIndexIntervalOrSingleHarmonics) {
    for (int nr : {1, 16, 21}) {
        const model::ViewState s = marked_state();
        model::ViewState other = s;
        other.summind = 30;
        other.xmax = 0.125L;
        other.xmax_rad = model::two_pi * other.xmax;
        other.dx = other.xmax_rad / 710;
        other.einzel = false;
        other.spectrum_form = model::SpectrumForm::mag_phase;
        model::ViewState none = s;
        // An upper index of 0 checks the low end as well.
        none.summind = 0;
        EXPECT_EQ(strings(draw(nr, s)), strings(draw(nr, other))) << nr;
        EXPECT_EQ(strings(draw(nr, s)), strings(draw(nr, none))) << nr;
    }
}

TEST(EvenOddFrame, DrawingTwiceGivesTheSamePicture) {
    // Redrawing after clear_ops must give the same ops, so nothing from the first call carries
    // into the second through the picture.
    views::Picture p;
    draw_even_odd(17, marked_state(), p);
    const auto first = strings(p.ops());
    p.clear_ops();
    draw_even_odd(17, marked_state(), p);
    EXPECT_EQ(strings(p.ops()), first);
}

TEST(EvenOddFrame, FrameTextsAre18PixelsAndSymmetryTextsKeepTheSurfaceHeight) {
    // Checked at the default height and at 14, with the picture's height unchanged after drawing.
    for (int height : {views::default_font_height, 14}) {
        views::Picture p;
        p.set_font_height(height);
        draw_even_odd(9, marked_state(), p);
        int frame = 0, symmetry = 0;
        for (const Op& op : p.ops()) {
            if (!is_text(op)) continue;
            // Symmetry texts stand at x 632 under the heading "SYMMETRIE(N):", which itself is a
            // frame text.
            if (op.x1 == 632 && op.text != "SYMMETRIE(N):") {
                EXPECT_EQ(op.font_height, height) << op.to_string();
                ++symmetry;
            } else {
                EXPECT_EQ(op.font_height, 18) << op.to_string();
                ++frame;
            }
        }
        // Per row a title, a heading, five values and seven arguments; the F(-t) title.
        EXPECT_EQ(frame, 3 * 14 + 1);
        EXPECT_EQ(symmetry, 5);
        EXPECT_EQ(p.font_height(), height);
    }
}

TEST(EvenOddFrame, LeavesPenAndFontAsDocumented) {
    views::Picture p;
    // Pen set to dash and width 3 beforehand; afterwards it is solid, width 2 and black, and so is
    // the font colour.
    p.set_pen_style(views::PenStyle::dash);
    p.set_pen_width(3);
    draw_even_odd(3, marked_state(), p);
    EXPECT_EQ(p.pen().style, views::PenStyle::solid);
    EXPECT_EQ(p.pen().width, 2);
    EXPECT_EQ(p.pen().colour, model::colours::black);
    EXPECT_EQ(p.font_colour(), model::colours::black);
}

// Coarse kinds of op, in drawing order with repeats merged: the grid and axes lie under
// the curves, each row's symmetry texts come before its curve, F(-t) after F(t).
TEST(EvenOddFrame, DrawingOrder) {
    const auto ops = draw(13);
    std::vector<std::string> kinds;
    for (const Op& op : ops) {
        std::string kind;
        // Width-1 lines and 18-pixel texts count as frame. The slot colours here are greys #666666
        // to #999999, so the red byte over 0x11 gives the slot: 0x66 / 0x11 = 6.
        if (op.kind == Op::Kind::clear)
            kind = "clear";
        else if (is_text(op) && op.font_height == 18)
            kind = "frame";
        else if (is_text(op))
            kind = "symmetry " + std::to_string(op.colour.r / 0x11);
        else if (op.pen.width == 1)
            kind = "frame";
        else
            kind = "curve " + std::to_string(op.pen.colour.r / 0x11);
        // Repeats merge, so each kind appears once per stretch of consecutive ops.
        if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"clear", "frame", "symmetry 6", "curve 6", "curve 7",
                                               "symmetry 8", "curve 8", "symmetry 9", "curve 9"}));
}

TEST(EvenOddFrame, SchemeThreeIsBlackOnWhite) {
    model::ViewState s = model::initial_view_state();
    model::apply_colour_scheme(s, 3);
    for (int nr : {2, 16, 21}) {
        const auto ops = draw(nr, s);
        // Scheme 3 clears to white and draws every other op, text or line, in black.
        EXPECT_EQ(ops.front().colour, model::colours::white);
        for (std::size_t i = 1; i < ops.size(); ++i) {
            // Texts carry their own colour, lines their pen's.
            const model::Colour c = is_text(ops[i]) ? ops[i].colour : ops[i].pen.colour;
            EXPECT_EQ(c, model::colours::black) << ops[i].to_string();
        }
    }
}

TEST(EvenOddFrame, SchemeOneDrawsMirrorImageAndEvenPartInPurple) {
    model::ViewState s = model::initial_view_state();
    model::apply_colour_scheme(s, 1);
    std::set<int> purple_rows;
    // Rows split halfway between zero lines: (146 + 356) / 2 = 251 and (356 + 566) / 2 = 461; only
    // curves of pen width 2 count.
    for (const Op& op : draw(1, s))
        if (op.kind == Op::Kind::line && op.pen.width == 2 &&
            op.pen.colour == model::colours::purple)
            purple_rows.insert(op.y1 < 251 ? 0 : op.y1 < 461 ? 1 : 2);
    // Purple appears in rows 0 and 1 only, which hold F(-t) and the even part, and not in row 2 of
    // the odd part.
    EXPECT_EQ(purple_rows, (std::set<int>{0, 1}));
}
