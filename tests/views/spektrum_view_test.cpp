// SPDX-License-Identifier: GPL-3.0-or-later
// The line-spectrum view, read back from its display list: scales, markers and bars, the
// index axis, the table with its texts, groups and colours, and number texts under a
// locale with a decimal comma.
#include "views/spektrum_view.h"

#include "model/prepared_function.h"
#include "picture_queries.h"
#include "views/picture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace views;
using model::Colour;
using model::SignalData;
using model::ViewState;
using prepared_function::Prepared;
namespace colours = model::colours;

namespace {

// Pairs each spectrum form with the two flags the tests branch on. kart is true for cos/sin and
// Re/Im: their upper base row is 191, and they have no decibel form. reell is true for the forms
// indexed n = 0..30, which have 31 markers per chart, and false for n = -30..30, which have 61.
// name only labels failure messages.
struct FormFlags {
    bool kart, reell;
    const char* name;
    model::SpectrumForm form;
};

constexpr FormFlags cos_sin{true, true, "cos/sin", model::SpectrumForm::cos_sin};
constexpr FormFlags amp_phase{false, true, "A, phi", model::SpectrumForm::amp_phase};
constexpr FormFlags re_im{true, false, "Re, Im", model::SpectrumForm::re_im};
constexpr FormFlags mag_phase{false, false, "|c|, PHI", model::SpectrumForm::mag_phase};
// The four forms in the order the loops visit them; the two reell forms come first.
constexpr FormFlags all_forms[] = {cos_sin, amp_phase, re_im, mag_phase};

// s is taken by value, so overriding spectrum_form never changes the caller's state. With no state
// given, the view is drawn from the initial view state.
Picture draw(FormFlags f, const SignalData& d, ViewState s = model::initial_view_state()) {
    Picture p;
    s.spectrum_form = f.form;
    zeichne_spek(s, d, p);
    return p;
}

// Exact match on the anchor (x1, y1). Every text drawn there is kept, in drawing order, so a
// duplicate shows up as a second entry.
std::vector<Op> texts_at(const Picture& p, int x, int y) {
    std::vector<Op> found;
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::text && op.x1 == x && op.y1 == y) found.push_back(op);
    return found;
}

// The one text at (x, y), or an empty text op when there is none or more than one.
Op text_at(const Picture& p, int x, int y) {
    const std::vector<Op> found = texts_at(p, x, y);
    // Returning a default op instead of asserting lets each test keep going and report every wrong
    // cell.
    return found.size() == 1 ? found[0] : Op{Op::Kind::text};
}

// Row 338 lies between the upper chart (rows 59..323) and the lower chart (rows 353..617).
// Anything whose top edge is above it counts as upper.
bool upper_half(int y) {
    return y < 338;
}

// Markers (hollow width-1 rectangles) of the upper or the lower chart.
std::vector<Op> markers(const Picture& p, bool upper) {
    // The chart is chosen by the rectangle's top edge y1. A marker centred on row r spans r - 2..r
    // + 3, as the tests check.
    std::vector<Op> found;
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::rect && op.pen.width == 1 && upper_half(op.y1) == upper)
            found.push_back(op);
    return found;
}

// A marker together with the op drawn right after it, which is the bar when one exists.
struct MarkerAndBar {
    Op marker, bar;
};

// The marker of the chart at column x and the bar drawn right after it; a marker without
// a bar gives a bar of kind clear.
MarkerAndBar marker_and_bar(const Picture& p, bool upper, int x) {
    const std::vector<Op>& ops = p.ops();
    // The bound i + 1 < size keeps ops[i + 1] readable, so a marker that is the very last op is
    // never found. The first match wins. Markers span x - 2..x + 3, so index column 102 matches a
    // marker with x1 = 100.
    for (std::size_t i = 0; i + 1 < ops.size(); ++i)
        if (ops[i].kind == Op::Kind::rect && ops[i].pen.width == 1 && ops[i].x1 == x - 2 &&
            upper_half(ops[i].y1) == upper)
            return {ops[i], ops[i + 1].kind == Op::Kind::line ? ops[i + 1] : Op{Op::Kind::clear}};
    // Nothing found yields two value-initialised ops, so a following check on marker.kind fails.
    return {};
}

// Separator lines of the table.
std::vector<Op> separators(const Picture& p) {
    std::vector<Op> found;
    // Only the table's separators run exactly from 480 to 760. The grid, ticks and chart lines all
    // start left of 480.
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::line && op.pen.width == 1 && op.x1 == 480 && op.x2 == 760)
            found.push_back(op);
    return found;
}

// Rows strictly between 61 and 636 keep the 31 table cells. They drop the column titles at rows
// 43/45 and the header at row 646.
std::vector<Op> texts_in_column(const Picture& p, int x) {
    std::vector<Op> found;
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::text && op.x1 == x && op.y1 > 61 && op.y1 < 636)
            found.push_back(op);
    return found;
}

// Table rows: real forms n = 0..30 at 72, 98..162, 188..252, ... 548..612; complex forms
// n = -15..15 at 72..136, 162..226, 252..316, 342, 368..432, 458..522, 548..612.
std::vector<int> expected_rows(bool reell) {
    std::vector<int> rows;
    // Pushes count rows spaced 16 apart. For example, group(98, 5) gives 98, 114, 130, 146, 162.
    // The wider gap to the next group (162 to 188) is where a separator line sits.
    const auto group = [&rows](int first, int count) {
        for (int k = 0; k < count; ++k) rows.push_back(first + 16 * k);
    };
    // Real forms get 1 + 6 * 5 = 31 rows. Complex forms get 15 rows for n = -15..-1, the lone n =
    // 0 row at 342, then 15 rows for n = +1..+15, which is again 31.
    if (reell) {
        group(72, 1);
        for (int first : {98, 188, 278, 368, 458, 548}) group(first, 5);
    } else {
        for (int first : {72, 162, 252}) group(first, 5);
        group(342, 1);
        for (int first : {368, 458, 548}) group(first, 5);
    }
    return rows;
}

} // namespace

// Under colour scheme 1, the first five ops must be the query helper's divided frame built with
// that colour argument, so nothing may be drawn before them.
TEST(SpectrumView, StartsWithRepaintAndTheGreyFrame) {
    ViewState s = model::initial_view_state();
    model::apply_colour_scheme(s, 1);
    const Picture p = draw(cos_sin, SignalData{}, s);
    EXPECT_EQ(picture_queries::first_ops(p, 5), picture_queries::divided_frame_ops("#ffffff"));
}

// With every b zero there is no largest sine term, so the lower scale falls back to 1. Negative
// scale labels are anchored 5 columns further left than positive ones, at x 18 instead of 23.
TEST(SpectrumView, AllZeroSineTermsGiveTheLowerScaleOne) {
    const ViewState s = model::initial_view_state();
    const Picture p =
        draw(cos_sin, *Prepared({.function = 2}).d); // full-wave rectified cosine: every b is 0
    EXPECT_EQ(text_at(p, 23, 347).text, " 1.0000000");
    EXPECT_EQ(text_at(p, 23, 347).colour, s.farbe[5]);
    EXPECT_EQ(text_at(p, 18, 611).text, "-1.0000000");

    // Each index n has its marker at column 90 + 12n. All 31 sit on the base row 485, so y1 = 483
    // and y2 = 488.
    const std::vector<Op> lower = markers(p, false);
    ASSERT_EQ(lower.size(), 31u);
    for (int n = 0; n <= 30; ++n) {
        const MarkerAndBar mb = marker_and_bar(p, false, 90 + 12 * n);
        EXPECT_EQ(mb.marker.to_string(), "rect " + std::to_string(88 + 12 * n) + " 483 " +
                                             std::to_string(93 + 12 * n) + " 488 solid 1 #ffff00")
            << n;
        EXPECT_EQ(mb.bar.kind, Op::Kind::clear) << n; // a marker on its base row has no bar
    }

    // Row 0 of the right column holds a text instead of b[0], drawn in the upper chart's colour.
    // Zero values print short as " 0.00", while non-zero ones get seven decimals.
    const std::vector<Op> right = texts_in_column(p, 620);
    ASSERT_EQ(right.size(), 31u);
    EXPECT_EQ(right[0].text, "<--- GLEICHANTEIL");
    EXPECT_EQ(right[0].colour, s.farbe[4]);
    EXPECT_EQ(right[7].text, "b [ 07 ] =  0.00");
    EXPECT_EQ(right[30].text, "b [ 30 ] =  0.00");
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(right[n].colour, s.farbe[5]) << n;
}

// upper_base is 191, the middle of rows 59..323, for the signed Cartesian forms. It is 323, the
// chart's bottom, for the amplitude and magnitude forms. The lower chart is always signed around
// 485. row1 is the n = 1 row: 98 in real tables and 368 in complex ones.
TEST(SpectrumView, AllZeroDataGivesScaleOneAndZeroTextsInEveryForm) {
    struct Case {
        FormFlags form;
        int upper_base;
        int left_x, row1;
        const char* left1;
        const char* right1;
    };
    const Case cases[] = {
        {cos_sin, 191, 495, 98, "a [ 01 ] =  0.00", "b [ 01 ] =  0.00"},
        {amp_phase, 323, 495, 98, "A [ 01 ] =  0.00", "phi [ 01 ] =     0.00 °"},
        {re_im, 191, 485, 368, "c re [ +01 ] =  0.00", "c im [ +01 ] =  0.00"},
        {mag_phase, 323, 485, 368, "| c | [ +01 ] =  0.00", "PHI [ +01 ] =      0.00 °"},
    };
    for (const Case& c : cases) {
        const Picture p = draw(c.form, SignalData{});
        // The upper scale text sits 6 rows above the chart's top edge (59 - 6 = 53) and still
        // reads 1 when every value is zero.
        EXPECT_EQ(text_at(p, 23, 53).text, " 1.0000000") << c.form.name;
        EXPECT_EQ(text_at(p, c.left_x, c.row1).text, c.left1) << c.form.name;
        EXPECT_EQ(text_at(p, 620, c.row1).text, c.right1) << c.form.name;
        for (const bool upper : {true, false}) {
            const int base = upper ? c.upper_base : 485;
            const std::vector<Op> found = markers(p, upper);
            // Every index gets a marker even when its value is zero: 31 for n = 0..30 and 61 for n
            // = -30..30.
            ASSERT_EQ(found.size(), c.form.reell ? 31u : 61u) << c.form.name;
            for (const Op& m : found) {
                EXPECT_EQ(m.y1, base - 2) << c.form.name;
                EXPECT_EQ(m.y2, base + 3) << c.form.name;
                EXPECT_EQ(marker_and_bar(p, upper, m.x1 + 2).bar.kind, Op::Kind::clear)
                    << c.form.name;
            }
        }
    }
    // The phase of index 0 is a table cell of the real amplitude and phase form.
    EXPECT_EQ(text_at(draw(amp_phase, SignalData{}), 620, 72).text, "phi [ 00 ] =     0.00 °");
}

// The scale of each chart is the largest absolute value it shows, so that value reaches the chart
// edge. Bars run from the base row to 2 rows short of the marker centre. For example, a[3] = 2
// with scale 2 puts the marker on row 59, and its bar runs from 191 to 61.
TEST(SpectrumView, ValuesAtTheScaleReachTheChartEdgesAndBarsStopShort) {
    struct Case {
        const char* name;
        FormFlags form;
        void (*fill)(SignalData&);
        bool upper;
        int x, marker_y, base, bar_end;
    };
    // Upper scale 2 from a[3] and a[5]; lower scale 0.5 from b[30]. b[1] is half the lower scale.
    const auto cos_terms = [](SignalData& d) {
        d.a[3] = 2;
        d.a[5] = -2;
        d.b[30] = -0.5L;
        d.b[1] = 0.25L;
    };
    const auto amplitude = [](SignalData& d) {
        d.A[7] = 3;
        d.A[8] = 1.5L;
        d.phi[1] = 180;
        d.phi[2] = -180;
    };
    const auto complex_parts = [](SignalData& d) {
        d.c_re[30] = 1;
        d.c_im[30] = 0.25L;
    };
    const auto magnitude_phase = [](SignalData& d) {
        d.c_betrag[30] = 0.5L;
        d.c_phi[30] = 180;
    };
    // Columns are 90 + 12n in real forms and 90 + 6(n + 30) in complex ones, so n = +30 is at 450
    // and n = -30 at 90.
    const Case cases[] = {
        {"a = s", cos_sin, cos_terms, true, 126, 59, 191, 61},
        {"a = -s", cos_sin, cos_terms, true, 150, 323, 191, 321},
        {"b = -s", cos_sin, cos_terms, false, 450, 617, 485, 615},
        {"b = s/2", cos_sin, cos_terms, false, 102, 419, 485, 421},
        {"A = s", amp_phase, amplitude, true, 174, 59, 323, 61},
        {"A = s/2", amp_phase, amplitude, true, 186, 191, 323, 193},
        {"phi = 180", amp_phase, amplitude, false, 102, 353, 485, 355},
        {"phi = -180", amp_phase, amplitude, false, 114, 617, 485, 615},
        {"c_re at +30", re_im, complex_parts, true, 450, 59, 191, 61},
        {"c_re at -30", re_im, complex_parts, true, 90, 59, 191, 61},
        {"c_im at +30", re_im, complex_parts, false, 450, 353, 485, 355},
        {"c_im at -30", re_im, complex_parts, false, 90, 617, 485, 615},
        {"|c| at -30", mag_phase, magnitude_phase, true, 90, 59, 323, 61},
        {"PHI at +30", mag_phase, magnitude_phase, false, 450, 353, 485, 355},
        {"PHI at -30", mag_phase, magnitude_phase, false, 90, 617, 485, 615},
    };
    for (const Case& c : cases) {
        SignalData d;
        c.fill(d);
        const MarkerAndBar mb = marker_and_bar(draw(c.form, d), c.upper, c.x);
        EXPECT_EQ(mb.marker.kind, Op::Kind::rect) << c.name;
        EXPECT_EQ(mb.marker.x2, c.x + 3) << c.name;
        EXPECT_EQ(mb.marker.y1, c.marker_y - 2) << c.name;
        EXPECT_EQ(mb.marker.y2, c.marker_y + 3) << c.name;
        EXPECT_EQ(mb.bar.kind, Op::Kind::line) << c.name;
        EXPECT_EQ(mb.bar.pen.width, 3) << c.name;
        EXPECT_EQ(mb.bar.pen.style, PenStyle::solid) << c.name;
        EXPECT_EQ(mb.bar.x1, c.x) << c.name;
        EXPECT_EQ(mb.bar.x2, c.x) << c.name;
        EXPECT_EQ(mb.bar.y1, c.base) << c.name;
        EXPECT_EQ(mb.bar.y2, c.bar_end) << c.name;
    }

    SignalData d;
    cos_terms(d);
    const Picture p = draw(cos_sin, d);
    // Scale labels sit 6 rows above each chart edge (53, 317, 347, 611). They read plus and minus
    // the scale of their chart.
    EXPECT_EQ(text_at(p, 23, 53).text, " 2.0000000");
    EXPECT_EQ(text_at(p, 18, 317).text, "-2.0000000");
    EXPECT_EQ(text_at(p, 23, 347).text, " 0.5000000");
    EXPECT_EQ(text_at(p, 18, 611).text, "-0.5000000");
}

// Scale 128 over a 132-row half height makes 16 give 16.5 rows and 48 give 49.5 rows. The expected
// 16 and 50 both land on the even neighbour, so neither always-up nor always-down rounding passes.
TEST(SpectrumView, BarHeightsRoundHalvesToEven) {
    SignalData d;
    d.a[0] = 128; // the scale: 16 / 128 * 132 = 16.5 pixels
    d.a[1] = 16;
    d.a[2] = -16;
    d.a[3] = 48; // 49.5 pixels
    const Picture p = draw(cos_sin, d);
    EXPECT_EQ(marker_and_bar(p, true, 102).marker.y1, 191 - 16 - 2);
    EXPECT_EQ(marker_and_bar(p, true, 114).marker.y1, 191 + 16 - 2);
    EXPECT_EQ(marker_and_bar(p, true, 126).marker.y1, 191 - 50 - 2);
}

TEST(SpectrumView, SquareWaveSpectrumWithUpperIndexZero) {
    // The view shows all 31 coefficients whatever the upper index.
    const Picture p = draw(cos_sin, *Prepared({.function = 9, .n = 0}).d);
    EXPECT_EQ(text_at(p, 23, 53).text, " 1.0000000");  // every a is 0
    EXPECT_EQ(text_at(p, 23, 347).text, " 1.2732395"); // b[1] = 4/pi
    // b[1] is the lower scale, so its marker centres on the top edge 353 (y1 = 351).
    EXPECT_EQ(marker_and_bar(p, false, 102).marker.y1, 351);
    const MarkerAndBar third = marker_and_bar(p, false, 126); // b[3] = b[1] / 3: 44 pixels
    EXPECT_EQ(third.marker.y1, 439);
    // The bar stops on 443, 2 rows short of the marker centre 441, on the side toward the base
    // row.
    EXPECT_EQ(third.bar.y2, 443);
    EXPECT_EQ(marker_and_bar(p, false, 438).marker.y1, 485 - 5 - 2); // b[29] = b[1] / 29
    EXPECT_EQ(text_at(p, 620, 114).text, "b [ 02 ] =  0.00");
    EXPECT_EQ(text_at(p, 620, 130).text, "b [ 03 ] =  0.4244132");
}

TEST(SpectrumView, NegativeIndicesMirrorImaginaryPartsAndPhases) {
    SignalData d;
    d.c_re[7] = 0.125L;
    d.c_im[7] = 0.25L;
    d.c_betrag[7] = 0.5L;
    d.c_phi[7] = 45;
    // For n = +7 the +1..+5 rows end at 432, +6 is at 458 and +7 at 474. For n = -7 the -10 row is
    // 162, so -7 is three steps of 16 further on.
    const int row_plus = 368 + 90 + 16, row_minus = 162 + 48; // n = +7 and n = -7

    const Picture parts = draw(re_im, d);
    EXPECT_EQ(text_at(parts, 485, row_plus).text, "c re [ +07 ] =  0.1250000");
    EXPECT_EQ(text_at(parts, 485, row_minus).text, "c re [ -07 ] =  0.1250000");
    EXPECT_EQ(text_at(parts, 620, row_plus).text, "c im [ +07 ] =  0.2500000");
    EXPECT_EQ(text_at(parts, 620, row_minus).text, "c im [ -07 ] = -0.2500000");
    // Column 312 is n = +7 and 228 is n = -7. c_re[7] is the largest real part, so both reach row
    // 59. The imaginary parts reach opposite edges, 353 and 617, because the -7 one is negated.
    EXPECT_EQ(marker_and_bar(parts, true, 312).marker.y1, 57);
    EXPECT_EQ(marker_and_bar(parts, true, 228).marker.y1, 57);
    EXPECT_EQ(marker_and_bar(parts, false, 312).marker.y1, 351);
    EXPECT_EQ(marker_and_bar(parts, false, 228).marker.y1, 615);

    const Picture polar = draw(mag_phase, d);
    EXPECT_EQ(text_at(polar, 485, row_minus).text, "| c | [ -07 ] =  0.5000000");
    EXPECT_EQ(text_at(polar, 620, row_plus).text, "PHI [ +07 ] =    45.000 °");
    EXPECT_EQ(text_at(polar, 620, row_minus).text, "PHI [ -07 ] =   -45.000 °");
    EXPECT_EQ(marker_and_bar(polar, true, 228).marker.y1, 57);
    // The phase scale is fixed at 180 degrees over 132 rows: 45 / 180 * 132 = 33. That puts +45 at
    // 485 - 33 = 452 and -45 at 485 + 33 = 518.
    EXPECT_EQ(marker_and_bar(polar, false, 312).marker.y1, 452 - 2); // 45° is 33 pixels
    EXPECT_EQ(marker_and_bar(polar, false, 228).marker.y1, 518 - 2);
}

TEST(SpectrumView, TableRowsGroupsAndIndexTexts) {
    struct Case {
        FormFlags form;
        int left_x;
        const char* first_left;
        const char* left_n7;
        const char* last_left;
        std::vector<int> separator_rows;
        Colour separator;
    };
    // Separators fall in the gaps between row groups. Complex tables get an extra one at 334,
    // between n = -1 and the lone n = 0 row, and another at 360, after it.
    const Case cases[] = {
        {cos_sin,
         495,
         "a [ 00 ] = ",
         "a [ 07 ] = ",
         "a [ 30 ] = ",
         {90, 180, 270, 360, 450, 540},
         colours::white}, // the foreground colour of scheme 2
        {amp_phase,
         495,
         "A [ 00 ] = ",
         "A [ 07 ] = ",
         "A [ 30 ] = ",
         {90, 180, 270, 360, 450, 540},
         colours::grey},
        {re_im,
         485,
         "c re [ -15 ] = ",
         "c re [ -07 ] = ",
         "c re [ +15 ] = ",
         {154, 244, 334, 360, 450, 540},
         colours::white}, // the foreground colour of scheme 2
        {mag_phase,
         485,
         "| c | [ -15 ] = ",
         "| c | [ -07 ] = ",
         "| c | [ +15 ] = ",
         {154, 244, 334, 360, 450, 540},
         colours::white}, // the foreground colour of scheme 2
    };
    const auto starts_with = [](const std::string& text, const char* prefix) {
        return text.rfind(prefix, 0) == 0;
    };
    for (const Case& c : cases) {
        const Picture p = draw(c.form, *Prepared({.function = 16}).d);
        const std::vector<Op> left = texts_in_column(p, c.left_x);
        const std::vector<Op> right = texts_in_column(p, 620);
        const std::vector<int> rows = expected_rows(c.form.reell);
        ASSERT_EQ(left.size(), 31u) << c.form.name;
        ASSERT_EQ(right.size(), 31u) << c.form.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(left[i].y1, rows[i]) << c.form.name << ' ' << i;
            EXPECT_EQ(right[i].y1, rows[i]) << c.form.name << ' ' << i;
        }
        EXPECT_TRUE(starts_with(left.front().text, c.first_left)) << left.front().text;
        EXPECT_TRUE(starts_with(left.back().text, c.last_left)) << left.back().text;
        const int n7 = c.form.reell ? 7 : 8; // n = 7, or n = -7 as the 9th row
        EXPECT_TRUE(starts_with(left[n7].text, c.left_n7)) << left[n7].text;
        // Complex tables stop at ±15, so no cell may show index 16. The axis labels such as "16"
        // carry no bracket and are not matched.
        for (const Op& op : p.ops()) {
            if (op.kind == Op::Kind::text && !c.form.reell) {
                EXPECT_EQ(op.text.find("16 ]"), std::string::npos) << op.text;
            }
        }

        const std::vector<Op> lines = separators(p);
        ASSERT_EQ(lines.size(), c.separator_rows.size()) << c.form.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].y1, c.separator_rows[i]) << c.form.name;
            EXPECT_EQ(lines[i].y2, c.separator_rows[i]) << c.form.name;
            EXPECT_EQ(lines[i].pen.colour, c.separator) << c.form.name;
        }
    }
}

// All four left cells are drawn in farbe[4]. The right cell is the text in farbe[4], except in
// amplitude/phase form, where it is phi[0] in farbe[5].
TEST(SpectrumView, RowZeroCellsOfEachForm) {
    struct Case {
        FormFlags form;
        int left_x, row;
        const char* left;
        const char* right;
        int right_slot;
    };
    // Full-wave rectified cosine: a[0] = 1/pi, b[0] = 0.
    const Case cases[] = {
        {cos_sin, 495, 72, "a [ 00 ] =  0.3183099", "<--- GLEICHANTEIL", 4},
        {amp_phase, 495, 72, "A [ 00 ] =  0.3183099", "phi [ 00 ] =    90.000 °", 5},
        {re_im, 485, 342, "c re [ +00 ] =  0.3183099", "<--- GLEICHANTEIL", 4},
        {mag_phase, 485, 342, "| c | [ +00 ] =  0.3183099", "<--- GLEICHANTEIL", 4},
    };
    ViewState s = model::initial_view_state();
    model::apply_colour_scheme(s, 1);
    for (const Case& c : cases) {
        const Picture p = draw(c.form, *Prepared({.function = 2}).d, s);
        EXPECT_EQ(text_at(p, c.left_x, c.row).text, c.left) << c.form.name;
        EXPECT_EQ(text_at(p, c.left_x, c.row).colour, s.farbe[4]) << c.form.name;
        EXPECT_EQ(text_at(p, 620, c.row).text, c.right) << c.form.name;
        EXPECT_EQ(text_at(p, 620, c.row).colour, s.farbe[c.right_slot]) << c.form.name;
    }
}

// Each chart draws its texts, markers and bars in its own slot: farbe[4] for the upper chart and
// farbe[5] for the lower.
TEST(SpectrumView, ChartsAndColumnsTakeTheirColours) {
    ViewState s = model::initial_view_state();
    model::apply_colour_scheme(s, 1);
    const Colour upper = s.farbe[4], lower = s.farbe[5];
    for (const FormFlags& f : all_forms) {
        const Picture p = draw(f, *Prepared({.function = 16}).d, s);
        int upper_texts = 0, lower_texts = 0, bars = 0;
        for (const Op& op : p.ops()) {
            // x < 87 keeps the labels left of the charts. Row 333 is the index axis and row 646
            // the header; both are excluded here and checked for vg_farbe below.
            if (op.kind == Op::Kind::text && op.x1 < 87 && op.y1 != 333 && op.y1 < 636) {
                EXPECT_EQ(op.colour, upper_half(op.y1) ? upper : lower) << f.name << op.text;
                ++(upper_half(op.y1) ? upper_texts : lower_texts);
            }
            if (op.kind == Op::Kind::rect && op.pen.width == 1) {
                EXPECT_EQ(op.pen.colour, upper_half(op.y1) ? upper : lower) << f.name;
            }
            // Bars are the only vertical width-3 lines left of the table.
            if (op.kind == Op::Kind::line && op.pen.width == 3 && op.x1 == op.x2 && op.x1 < 480) {
                EXPECT_EQ(op.pen.colour, upper_half(op.y1) ? upper : lower) << f.name;
                ++bars;
            }
            if (op.kind == Op::Kind::text &&
                (op.y1 == 333 || op.y1 == 646 || (op.x1 >= 480 && op.y1 < 61))) {
                EXPECT_EQ(op.colour, s.vg_farbe) << f.name << op.text;
            }
            if (op.kind == Op::Kind::line && op.pen.width == 1 && op.x1 < 480) {
                EXPECT_EQ(op.pen.colour, colours::grey) << f.name; // grid, ticks, chart lines
            }
        }
        EXPECT_GE(upper_texts, 5) << f.name; // caption, zero label, scale text
        EXPECT_GE(lower_texts, 3) << f.name;
        // A bar is drawn only when the marker's centre lies more than 2 rows from its base row.
        // The base row is 485 below, and 191 or 323 above depending on the form. So each such
        // marker must account for exactly one bar.
        int markers_with_bars = 0; // those more than 2 rows from their base row
        for (const bool upper : {true, false})
            for (const Op& m : markers(p, upper))
                markers_with_bars += std::abs(m.y1 + 2 - (!upper ? 485 : f.kart ? 191 : 323)) > 2;
        EXPECT_EQ(bars, markers_with_bars) << f.name;
        EXPECT_GT(bars, f.reell ? 30 : 60) << f.name;
        // The left table column is drawn in the upper chart's colour. In the right column only the
        // row-0 text is, and every other cell takes the lower colour.
        for (const Op& op : texts_in_column(p, f.reell ? 495 : 485)) EXPECT_EQ(op.colour, upper);
        for (const Op& op : texts_in_column(p, 620))
            EXPECT_EQ(op.colour, op.text == "<--- GLEICHANTEIL" ? upper : lower) << op.text;
    }
}

// texts must appear exactly at their anchors. absent lists anchors where no text may exist: a
// magnitude chart has no signed labels, and a Cartesian lower chart has no degree labels.
TEST(SpectrumView, ChartFramesOfTheTwoKindsOfForm) {
    struct Case {
        FormFlags form;
        std::vector<std::pair<std::pair<int, int>, const char*>> texts;
        std::vector<std::pair<int, int>> absent;
    };
    // Phase charts carry fixed degree labels at x 50, 66 rows apart from 347 down to 611. An
    // amplitude chart labels its zero at the bottom (317) instead of the middle (185).
    const Case cases[] = {
        {cos_sin,
         {{{35, 101}, "COSINUS"},
          {{13, 116}, "AMPLITUDEN"},
          {{44, 131}, "   a [ n ] "},
          {{23, 185}, " 0.0000000"},
          {{49, 395}, "SINUS"},
          {{13, 410}, "AMPLITUDEN"},
          {{44, 425}, "   b [ n ] "},
          {{23, 479}, " 0.0000000"}},
         {{50, 347}, {23, 317}}},
        {amp_phase,
         {{{49, 101}, "SINUS"},
          {{44, 131}, "   A [ n ] "},
          {{23, 317}, " 0.0000000"},
          {{28, 365}, "PHASEN-"},
          {{28, 380}, "WINKEL"},
          {{33, 395}, "phi [ n ] "},
          {{50, 347}, "   180°"},
          {{50, 413}, "    90°"},
          {{50, 479}, "     0°"},
          {{50, 545}, "   -90°"},
          {{50, 611}, "  -180°"}},
         {{23, 185}, {18, 317}, {23, 347}, {18, 611}, {23, 479}}},
        {re_im,
         {{{30, 101}, "REALTEIL-"},
          {{41, 131}, "c re [ n ]"},
          {{30, 395}, "IMAGTEIL-"},
          {{41, 425}, "c im [ n ]"}},
         {{50, 347}}},
        {mag_phase,
         {{{30, 101}, "BETRAGS-"},
          {{41, 131}, " | c | [ n ]"},
          {{30, 395}, "PHI [ n ]"},
          {{50, 611}, "  -180°"}},
         {{18, 317}, {23, 347}}},
    };
    for (const Case& c : cases) {
        const Picture p = draw(c.form, *Prepared({.function = 16}).d);
        for (const auto& [at, text] : c.texts)
            EXPECT_EQ(text_at(p, at.first, at.second).text, text) << c.form.name;
        for (const auto& at : c.absent)
            EXPECT_TRUE(texts_at(p, at.first, at.second).empty())
                << c.form.name << ' ' << at.first << ' ' << at.second;
    }

    // The phase chart's scale is fixed at 180 degrees: 90 degrees is half way up.
    SignalData d;
    d.phi[1] = 90;
    d.phi[2] = 45;
    const Picture p = draw(amp_phase, d);
    // 90 degrees is 66 rows up from 485, giving 419; 45 degrees is 33 rows up, giving 452.
    EXPECT_EQ(marker_and_bar(p, false, 102).marker.y1, 419 - 2);
    EXPECT_EQ(marker_and_bar(p, false, 114).marker.y1, 452 - 2);
}

TEST(SpectrumView, IndexAxisLeavesOutSomeNumbers) {
    using Labels = std::vector<std::pair<int, const char*>>;
    // Labels sit 5 columns left of their index column for two characters. The real axis drops 24,
    // 26 and 28; the complex axis drops 20 and 25.
    const Labels real{{85, " 0"},  {109, " 2"}, {133, " 4"}, {157, " 6"}, {181, " 8"},
                      {205, "10"}, {229, "12"}, {253, "14"}, {277, "16"}, {301, "18"},
                      {325, "20"}, {349, "22"}, {445, "30"}};
    const Labels complex{{82, "-30"},  {112, "-25"}, {142, "-20"}, {172, "-15"},
                         {202, "-10"}, {232, "-5"},  {265, " 0"},  {295, " 5"},
                         {325, "10"},  {355, "15"},  {445, "30"}};
    for (const FormFlags& f : all_forms) {
        const Picture p = draw(f, SignalData{});
        Labels found;
        for (const Op& op : p.ops())
            if (op.kind == Op::Kind::text && op.y1 == 333 && op.x1 != 378)
                found.emplace_back(op.x1, op.text.c_str());
        const Labels& expected = f.reell ? real : complex;
        ASSERT_EQ(found.size(), expected.size()) << f.name;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].first, expected[i].first) << f.name << ' ' << i;
            EXPECT_STREQ(found[i].second, expected[i].second) << f.name << ' ' << i;
        }
        EXPECT_EQ(text_at(p, 378, 333).text, "n = f / f1 -->");

        int ticks = 0, grid = 0;
        for (const Op& op : p.ops()) {
            if (op.kind != Op::Kind::line || op.x1 != op.x2 || op.pen.width != 1) continue;
            // Ticks run from row 318 to 327, one every 2 indices (24 px) in real forms and every 5
            // (30 px) in complex ones. That gives 16 ticks for 0..30 and 13 for -30..30.
            if (op.y1 == 327 && op.y2 == 318) {
                EXPECT_EQ(op.pen.style, PenStyle::solid);
                EXPECT_EQ((op.x1 - 90) % (f.reell ? 24 : 30), 0) << op.x1;
                ++ticks;
            }
            // Each index gets one dotted grid line reaching up to 59. It starts at 326 in real
            // forms and at 323 in complex ones.
            if (op.y2 == 59) {
                EXPECT_EQ(op.pen.style, PenStyle::dot);
                EXPECT_EQ(op.y1, f.reell ? 326 : 323);
                ++grid;
            }
            if (op.y2 == 617) {
                EXPECT_EQ(op.y1, f.reell ? 350 : 353);
            }
        }
        EXPECT_EQ(ticks, f.reell ? 16 : 13) << f.name;
        EXPECT_EQ(grid, f.reell ? 31 : 61) << f.name;
    }
}

TEST(SpectrumView, HeaderAndColumnTitles) {
    struct Case {
        FormFlags form;
        const char* header;
        int left_x, y;
        const char* left;
        const char* right;
    };
    // The magnitude/phase titles are drawn at row 45, the others at row 43.
    const Case cases[] = {
        {cos_sin,
         "DARGESTELLT SIND DIE   R E L L E N   FOURIER- KOEFFIZIENTEN   ALS  SINUS-  UND  "
         "COSINUS- ANTEILE  FÜR     n =  0 .... 30",
         495, 43, "COSINUS- TERME", "SINUS- TERME"},
        {amp_phase,
         "DARGESTELLT SIND DIE   R E L L E N   FOURIER- KOEFFIZIENTEN   ALS  SINUS- AMPLITUDEN  "
         "UND  PHASENWINKEL  FÜR     n =  0 .... 30",
         495, 43, "SINUS- AMPLITUDEN", "PHASENWINKEL"},
        {re_im,
         "DARGESTELLT SIND DIE   K O M P L E X E N   FOURIER- KOEFFIZIENTEN   NACH REAL- UND  "
         "IMAGINÄRTEIL  FÜR      n = -30 ... 30",
         485, 43, "REALTEILE", "IMAGINÄRTEILE"},
        {mag_phase,
         "DARGESTELLT SIND DIE   K O M P L E X E N   FOURIER- KOEFFIZIENTEN   NACH BETRAG UND  "
         "PHASENWINKEL  FÜR      n = -30 ... 30",
         485, 45, "| c |    BETRÄGE", "PHASENWINKEL"},
    };
    for (const Case& c : cases) {
        const Picture p = draw(c.form, SignalData{});
        // The header is anchored at (8, 646) in every form.
        EXPECT_EQ(text_at(p, 8, 646).text, c.header);
        EXPECT_EQ(text_at(p, c.left_x, c.y).text, c.left);
        EXPECT_EQ(text_at(p, 620, c.y).text, c.right);
    }
}

// Values with magnitude below 1e-10 print in the short zero form, while exactly 1e-10 already
// prints with full digits. Amplitudes get seven decimals and phases three, so -179.9994 prints as
// -179.999.
TEST(SpectrumView, ZeroTextsStartBelowOneTenBillionth) {
    SignalData d;
    d.a[1] = 1E-10L;
    d.a[2] = -0.99E-10L;
    d.b[1] = -2.5L;
    d.phi[1] = -0.99E-10L;
    d.phi[2] = 1E-10L;
    d.phi[3] = -179.9994L;
    const Picture values = draw(cos_sin, d);
    EXPECT_EQ(text_at(values, 495, 98).text, "a [ 01 ] =  0.0000000");
    EXPECT_EQ(text_at(values, 495, 114).text, "a [ 02 ] =  0.00");
    EXPECT_EQ(text_at(values, 620, 98).text, "b [ 01 ] = -2.5000000");
    const Picture phases = draw(amp_phase, d);
    EXPECT_EQ(text_at(phases, 620, 98).text, "phi [ 01 ] =     0.00 °");
    EXPECT_EQ(text_at(phases, 620, 114).text, "phi [ 02 ] =     0.000 °");
    EXPECT_EQ(text_at(phases, 620, 130).text, "phi [ 03 ] =  -179.999 °");
}

TEST(SpectrumView, LeavesTheSurfaceAttributesAsDrawn) {
    for (const FormFlags& f : all_forms) {
        ViewState s = model::initial_view_state();
        s.spectrum_form = f.form;
        Picture p;
        // Starting with a dashed pen means a view that never sets the style itself would fail the
        // solid check below.
        p.set_pen_style(PenStyle::dash);
        const Prepared f16({.function = 16});
        const SignalData& d = *f16.d;
        zeichne_spek(s, d, p);
        // After drawing, the pen is grey only for amplitude/phase, the one form that is neither
        // kart nor complex; every other form leaves vg_farbe.
        EXPECT_EQ(p.pen().colour, f.kart || !f.reell ? s.vg_farbe : colours::grey) << f.name;
        EXPECT_EQ(p.pen().width, 1) << f.name;
        EXPECT_EQ(p.pen().style, PenStyle::solid) << f.name;
        EXPECT_EQ(p.font_colour(), s.farbe[5]) << f.name;
        EXPECT_EQ(p.font_height(), default_font_height) << f.name;
    }
}

namespace {

// A decimal comma and a thousands point, as a German locale has them.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // "\3" groups the digits in threes.
    std::string do_grouping() const override { return "\3"; }
};

// Puts a German locale in force for its lifetime: the system's if it has one, else the
// C++ global locale with German punctuation.
class GermanLocale {
  public:
    // Both the C++ global locale and the C locale are saved before switching. The C name is copied
    // into a string because the pointer setlocale returns may be overwritten by later calls.
    GermanLocale() : old_cpp_(std::locale()), old_c_(std::setlocale(LC_ALL, nullptr)) {
        try {
            std::locale::global(std::locale("de_DE.UTF-8")); // sets the C locale too
        } catch (const std::runtime_error&) {
            // std::locale("de_DE.UTF-8") throws std::runtime_error when the system lacks that
            // locale. A locale built from a facet has no name, so std::locale::global leaves the C
            // locale unchanged in this branch.
            std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
        }
    }
    // Restores the C++ global locale first, then the saved C locale by name, so other tests see
    // neither German setting.
    ~GermanLocale() {
        std::locale::global(old_cpp_);
        std::setlocale(LC_ALL, old_c_.c_str());
    }

  private:
    std::locale old_cpp_;
    std::string old_c_;
};

} // namespace

TEST(SpectrumView, NumbersKeepTheDecimalPointUnderAGermanLocale) {
    const Prepared f16({.function = 16});
    const SignalData& d = *f16.d; // decaying exponential: phi[n] = arctan(1/(n pi))
    const GermanLocale german;
    {
        // A new ostringstream takes the global locale, so "0,5" proves the German punctuation
        // reaches stream output.
        std::ostringstream probe;
        probe << 0.5;
        ASSERT_EQ(probe.str(), "0,5"); // the locale is in force
    }
    // No text in any form may contain a comma. The view's number texts have to keep the point
    // whatever the global locale is.
    for (const FormFlags& f : all_forms) {
        const Picture p = draw(f, d);
        for (const Op& op : p.ops()) {
            if (op.kind == Op::Kind::text) {
                EXPECT_EQ(op.text.find(','), std::string::npos) << op.text;
            }
        }
    }
    const Picture p = draw(amp_phase, d);
    EXPECT_EQ(text_at(p, 620, 98).text, "phi [ 01 ] =    17.657 °");
    EXPECT_EQ(text_at(p, 50, 347).text, "   180°");
    EXPECT_EQ(text_at(p, 23, 317).text, " 0.0000000");
}

namespace {

// Same as draw with the initial view state, but it passes AmplitudeScale::decibel to the view.
Picture draw_in_decibel(FormFlags f, const SignalData& d) {
    Picture p;
    ViewState s = model::initial_view_state();
    s.spectrum_form = f.form;
    zeichne_spek(s, d, p, AmplitudeScale::decibel);
    return p;
}

// The dashed guide's point at column x, or -1 when no dashed segment ends there.
int guide_row_at(const Picture& p, int x, std::size_t which) {
    // Collects the end row of every dashed line ending at column x, in drawing order. which
    // selects the first or second guide, and -1 covers too few of them.
    std::vector<int> rows;
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::line && op.pen.style == PenStyle::dash && op.x2 == x)
            rows.push_back(op.y2);
    return which < rows.size() ? rows[which] : -1;
}

} // namespace

TEST(SpectrumViewDecibel, MarksEveryTwentyDecibelsDownToMinusEighty) {
    // The decibel axis spans 80 dB over rows 59..323, so every 20 dB is 66 rows.
    const Picture p = draw_in_decibel(amp_phase, *Prepared({.function = 1}).d);
    EXPECT_EQ(text_at(p, 23, 53).text, "0 dB");
    const struct {
        int row;
        const char* label;
    } marks[] = {{125, "-20"}, {191, "-40"}, {257, "-60"}, {323, "-80"}};
    for (const auto& m : marks) {
        SCOPED_TRACE(m.label);
        // Each level label sits 6 rows above its line at x 455, and each line runs across the
        // chart from 87 to 450.
        EXPECT_EQ(text_at(p, 455, m.row - 6).text, m.label);
        EXPECT_TRUE(picture_queries::has_line(p, 87, m.row, 450, m.row));
    }
    EXPECT_EQ(text_at(p, 44, 146).text, "in  dB");
}

// Function 1 has A[n] = 2 / (pi n): its lines fall 20 dB a decade from 0 dB at n = 1, so
// n lies 66 log10(n) rows below the top (264 rows for 80 dB), on the -20 dB guide, and the
// -40 dB guide lies twice as far down.
TEST(SpectrumViewDecibel, LinesStandAtTheirLevelAndOnTheirGuide) {
    for (const FormFlags f : {amp_phase, mag_phase}) {
        SCOPED_TRACE(f.name);
        const Picture p = draw_in_decibel(f, *Prepared({.function = 1}).d);
        // Real forms place n at 90 + 12n, and complex forms at 90 + 6(n + 30).
        const auto x_of = [&](int n) { return f.reell ? 90 + 12 * n : 90 + 6 * (n + 30); };
        for (int n : {1, 2, 3, 10, 30}) {
            SCOPED_TRACE(n);
            // For example, n = 10 gives 59 + 66 = 125, and n = 2 gives 59 + round(19.87) = 79.
            const int level_row = 59 + static_cast<int>(std::nearbyint(66 * std::log10(n)));
            EXPECT_EQ(marker_and_bar(p, true, x_of(n)).marker.y1, level_row - 2);
            if (n == 1) continue; // the guides start there
            EXPECT_EQ(guide_row_at(p, x_of(n), 0), level_row);
            // The -40 dB guide falls 40 dB a decade, which is twice the rows. For n = 2 that is
            // round(39.7) = 40, so the guide ends on row 99.
            EXPECT_EQ(guide_row_at(p, x_of(n), 1),
                      59 + static_cast<int>(std::nearbyint(132 * std::log10(n))));
        }
        // No constant part: its line is below any level and stands on the floor.
        EXPECT_EQ(marker_and_bar(p, true, x_of(0)).marker.y1, 321);
        EXPECT_EQ(marker_and_bar(p, true, x_of(0)).bar.kind, Op::Kind::clear);
    }
}

// Passing AmplitudeScale::linear explicitly must give the same op list as the default argument.
// Only the forms that are not kart offer a decibel view; for cos/sin and Re/Im the decibel
// argument changes nothing.
TEST(SpectrumViewDecibel, LinearIsTheSpecifiedViewAndFormsWithoutMagnitudesIgnoreDecibel) {
    const Prepared prepared({.function = 7});
    const SignalData& d = *prepared.d;
    for (const FormFlags f : all_forms) {
        SCOPED_TRACE(f.name);
        Picture linear;
        ViewState s = model::initial_view_state();
        s.spectrum_form = f.form;
        zeichne_spek(s, d, linear, AmplitudeScale::linear);
        EXPECT_EQ(linear.ops().size(), draw(f, d).ops().size());
        EXPECT_EQ(picture_queries::first_ops(linear, 100000),
                  picture_queries::first_ops(draw(f, d), 100000));
        EXPECT_EQ(has_decibel_form(f.form), !f.kart);
        if (!has_decibel_form(f.form)) {
            EXPECT_EQ(picture_queries::first_ops(draw_in_decibel(f, d), 100000),
                      picture_queries::first_ops(linear, 100000));
        }
    }
}
