// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the own function FE: its texts, its curves worked out from the corner points,
// and the symmetry names, against shapes whose symmetries are known.
#include "model/catalogue.h"
#include "model/coefficients.h"
#include "model/constants.h"
#include "model/convergence.h"
#include "model/fkt_daten.h"
#include "picture_queries.h"
#include "views/convergence_view.h"
#include "views/function_view.h"
#include "views/own_function_curves.h"
#include "views/spektrum_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace model;
using namespace picture_queries;
using views::Curve;
using views::PenStyle;

namespace {

using Points = std::vector<PeriodCorner>;

const Points odd_square{{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}};
const Points sawtooth{{0, 0}, {0.5L, 1}, {0.5L, -1}, {1, 0}};
const Points one_sided_pulse{{0, 1}, {0.125L, 1}, {0.125L, 0}, {1, 0}};

struct Prepared {
    ViewState s = initial_view_state();
    std::unique_ptr<SignalData> d = std::make_unique<SignalData>();
    views::Picture picture;
    std::string caption;

    // FE prepared and its function view drawn.
    Prepared(const OwnFunction& f, bool arg_t) {
        s.arg_t = arg_t;
        fkt_daten(own_function_entry(f), s, *d);
        caption = views::zeichne_fkt(f, s, *d, picture);
    }

    views::Picture convergence(const OwnFunction& f) const {
        views::Picture p;
        views::draw_convergence(views::own_convergence(f, *d), s, *d, p);
        return p;
    }
};

// The picture of FE against the catalogue's picture of F<nr>: "F<nr> " reads "FE " in the
// texts, and a sample of a harmonic or the partial sum may lie a pixel off where the
// coefficients' last bits decide a tie of the rounding.
void expect_same_picture(const views::Picture& fe, const views::Picture& catalogue, int nr) {
    ASSERT_EQ(fe.ops().size(), catalogue.ops().size()) << "F" << nr;
    std::string from = "F";
    from.append(std::to_string(nr)).append(" ");
    for (std::size_t i = 0; i < fe.ops().size(); ++i) {
        const views::Op& x = fe.ops()[i];
        views::Op y = catalogue.ops()[i];
        if (const auto at = y.text.find(from); at != std::string::npos)
            y.text = y.text.substr(0, at) + "FE " + y.text.substr(at + from.size());
        if (x.kind != views::Op::Kind::line || x.pen.style != PenStyle::solid) {
            EXPECT_EQ(x.to_string(), y.to_string()) << "F" << nr << " op " << i;
            continue;
        }
        EXPECT_EQ(x.pen.colour, y.pen.colour) << "F" << nr << " op " << i;
        EXPECT_EQ(x.x1, y.x1);
        EXPECT_EQ(x.x2, y.x2);
        EXPECT_LE(std::abs(x.y1 - y.y1), 1) << "F" << nr << " op " << i;
        EXPECT_LE(std::abs(x.y2 - y.y2), 1) << "F" << nr << " op " << i;
    }
}

} // namespace

TEST(OwnFunctionView, TitleAndTextsNameFeForBothArguments) {
    for (const bool arg_t : {true, false}) {
        const Prepared v({"Rechteck", odd_square}, arg_t);
        const std::string a = arg_t ? "t" : "X";
        EXPECT_EQ(v.caption.rfind(
                      "                FE ( " + a + " ) : EIGENE FUNKTION Rechteck ,   k = ", 0),
                  0u)
            << v.caption;
        EXPECT_NE(v.caption.find(" ,    FE eff = 1.0000"), std::string::npos) << v.caption;
        EXPECT_NE(find_text(v.picture, "FE ( " + a + " )"), nullptr);
        const std::string interval = arg_t ? " :  0 <= t < T " : " :  0 <= X < 2*PI";
        EXPECT_NE(find_text(v.picture, " INTERVALL EINER PERIODE VON  FE ( " + a + " )" + interval),
                  nullptr);
    }
}

// Drawn from the catalogue's own corners, FE is the catalogue's picture under another label:
// the same ideal curve, and coefficients close enough for the same pixels.
TEST(OwnFunctionView, StraightLineEntriesAsFeDrawTheCataloguePicture) {
    int compared = 0;
    for (int nr = 1; nr <= model::function_count; ++nr) {
        const Points points = model::catalogue_corner_points(nr);
        if (points.empty()) continue;
        ASSERT_EQ(check_points(points).fault, PointFault::none) << "F" << nr;
        CoefficientArray a{}, b{}, ca{}, cb{};
        own_coefficients(points, a, b);
        fill_coefficients(fkt_typ(nr), ca, cb);
        for (int n = 0; n < coefficient_count; ++n) {
            EXPECT_NEAR(static_cast<double>(a[n]), static_cast<double>(ca[n]), 1E-15) << nr;
            EXPECT_NEAR(static_cast<double>(b[n]), static_cast<double>(cb[n]), 1E-15) << nr;
        }
        // Where the catalogue draws its jump at t = 0 at both ends, FE draws it at one.
        const std::span<const model::RadianCorner> drawn = model::straight_line_curve(fkt_typ(nr));
        // And where the catalogue's vertical preset is not FE's, the scales differ.
        const CatalogueEntry& entry = catalogue_entry(fkt_typ(nr));
        const FunctionEntry own = own_function_entry({"", points});
        if (drawn.size() != points.size() || entry.ymin != own.ymin || entry.ymax != own.ymax)
            continue;
        const Prepared fe({"", points}, true);
        ViewState s = initial_view_state();
        s.fktnr = nr;
        auto d = std::make_unique<SignalData>();
        fkt_daten(static_cast<std::uint8_t>(nr), s, *d);
        views::Picture catalogue;
        views::zeichne_fkt(s, *d, catalogue);
        expect_same_picture(fe.picture, catalogue, nr);
        ++compared;
    }
    EXPECT_GE(compared, 8);
}

TEST(OwnFunctionView, PeriodCurveAddsTheWrapPieceAtBothEnds) {
    // The triangle given by its peaks only: the piece from −1 at 3/4 runs to 1 at 5/4.
    EXPECT_EQ(views::own_period_curve(Points{{0.25L, 1}, {0.75L, -1}}),
              (std::vector<PeriodCorner>{{0, 0}, {0.25L, 1}, {0.75L, -1}, {1, 0}}));
    EXPECT_EQ(views::own_period_curve(odd_square),
              (std::vector<PeriodCorner>{{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}}));
    EXPECT_EQ(views::own_period_curve(Points{{0, 1}, {0.5L, 0}}),
              (std::vector<PeriodCorner>{{0, 1}, {0.5L, 0}, {1, 1}}));
}

TEST(OwnFunctionView, EvenOddCornersFromMinusHalfToOnePeriod) {
    struct Case {
        const char* name;
        Points points;
        Curve curve;
        std::vector<PeriodCorner> corners;
    };
    const Case cases[] = {
        {"square F",
         odd_square,
         Curve::f,
         {{-0.5L, -1}, {0, -1}, {0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}}},
        {"square F(-t)",
         odd_square,
         Curve::f_minus,
         {{-0.5L, 1}, {0, 1}, {0, -1}, {0.5L, -1}, {0.5L, 1}, {1, 1}}},
        {"sawtooth g", sawtooth, Curve::g, {{-0.5L, 0}, {0, 0}, {0.5L, 0}, {1, 0}}},
        {"pulse u",
         one_sided_pulse,
         Curve::u,
         {{-0.5L, 0},
          {-0.125L, 0},
          {-0.125L, -0.5L},
          {0, -0.5L},
          {0, 0.5L},
          {0.125L, 0.5L},
          {0.125L, 0},
          {0.875L, 0},
          {0.875L, -0.5L},
          {1, -0.5L}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(views::own_even_odd_corners(c.points, c.curve), c.corners) << c.name;
}

TEST(OwnFunctionView, SymmetryNamesFromThePoints) {
    struct Case {
        const char* name;
        Points points;
        std::pair<std::string_view, std::string_view> f, g, u;
    };
    const std::pair<std::string_view, std::string_view> zero{"############", ""};
    const std::pair<std::string_view, std::string_view> odd_and_half{"UNGERADE  und",
                                                                     "UNGERADE HP-SYMM."};
    const std::pair<std::string_view, std::string_view> even_and_half{"GERADE  und",
                                                                      "UNGERADE HP-SYMM."};
    const std::pair<std::string_view, std::string_view> even{"GERADE", ""};
    const std::pair<std::string_view, std::string_view> odd{"UNGERADE", ""};
    const Case cases[] = {
        {"odd square", odd_square, odd_and_half, zero, odd_and_half},
        {"even square",
         {{0, 1}, {0.25L, 1}, {0.25L, -1}, {0.75L, -1}, {0.75L, 1}, {1, 1}},
         even_and_half,
         even_and_half,
         zero},
        {"triangle by its peaks", {{0.25L, 1}, {0.75L, -1}}, odd_and_half, zero, odd_and_half},
        {"sawtooth", sawtooth, odd, zero, odd},
        {"even pulse",
         {{0, 1}, {0.125L, 1}, {0.125L, 0}, {0.875L, 0}, {0.875L, 1}, {1, 1}},
         even,
         even,
         zero},
        {"one-sided pulse", one_sided_pulse, {"KEINE", ""}, even, odd},
        {"half-period repeat",
         {{0, 0}, {0.25L, 1}, {0.5L, 0}, {0.75L, 1}, {1, 0}},
         {"GERADE  und", "GERADE HP-SYMM."},
         {"GERADE  und", "GERADE HP-SYMM."},
         zero},
        {"half-wave only",
         {{0, 0}, {0.1L, 1}, {0.5L, 0}, {0.6L, -1}, {1, 0}},
         {"UNGERADE HP-SYMM.", ""},
         even_and_half,
         odd_and_half},
        {"zero", {{0, 0}, {1, 0}}, zero, zero, zero},
    };
    for (const Case& c : cases) {
        const auto boxes = views::own_symmetry_boxes(c.points);
        const std::pair<std::string_view, std::string_view> expected[] = {c.f, c.g, c.u};
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(boxes[r].line1, expected[r].first) << c.name << " row " << r;
            EXPECT_EQ(boxes[r].line2, expected[r].second) << c.name << " row " << r;
        }
    }
}

TEST(OwnFunctionView, EvenOddViewNamesFeAndDrawsFromThePoints) {
    ViewState s = initial_view_state();
    views::Picture p;
    const OwnFunction square{"", odd_square};
    views::zeichne_ger_unger(square, s, p);
    for (const char* text : {"FE ( t )", "FE ( - t )", "FE g ( t ) = [ FE ( t ) + FE ( - t ) ] / 2",
                             "FE u ( t ) = [ FE ( t ) - FE ( - t ) ] / 2", "UNGERADE  und"})
        EXPECT_NE(find_text(p, text), nullptr) << text;
    // F in row 0 (zero line 146): the jump at t = 0 from −1 to 1 at x0 = 262.
    EXPECT_TRUE(has_line(p, 262, 222, 262, 70));
    // u in row 2 (zero line 566) is F itself: its jump at t = 1/2, 180 pixels on.
    EXPECT_TRUE(has_line(p, 442, 490, 442, 642));
}

TEST(OwnFunctionView, EvenMirrorImageSitsAPixelOffSoThatBothShow) {
    ViewState s = initial_view_state();
    const OwnFunction even_pulse{
        "", {{0, 1}, {0.125L, 1}, {0.125L, 0}, {0.875L, 0}, {0.875L, 1}, {1, 1}}};
    views::Picture p;
    views::zeichne_ger_unger(even_pulse, s, p);
    std::vector<Op> f, f_minus;
    // Row 0 (zero line 146) holds F and then F(−t), drawn with pen width 2.
    for (const Op& op : of_kind(p, Op::Kind::line)) {
        if (op.pen.width != 2 || op.y1 > 250) continue;
        (op.pen.colour == s.farbe[6] ? f : f_minus).push_back(op);
    }
    ASSERT_FALSE(f.empty());
    ASSERT_EQ(f.size(), f_minus.size());
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f_minus[i].x1, f[i].x1 + 1);
        EXPECT_EQ(f_minus[i].y1, f[i].y1 + 1);
    }
    // The odd square's F(−t) is not F: it lies at its exact place, the jump at t = 0 from 1 to −1.
    views::Picture odd;
    views::zeichne_ger_unger(OwnFunction{"", odd_square}, s, odd);
    EXPECT_TRUE(has_line(odd, 262, 70, 262, 222));
}

// Rows fixed at ±1 would draw a peak of 1.2 through the titles and −1.5 under the argument
// texts: the upper grid line stands for the next tenth above F's largest magnitude instead,
// the value texts follow it, and every curve stays within its row's grid.
TEST(OwnFunctionView, EvenOddRowsScaleToAFunctionBeyondOne) {
    struct Row {
        const char* name;
        Points points;
        std::vector<std::string> texts; // at the grid lines from the top down
        int peak_dy;                    // where F's extreme lies in row 0
    };
    const std::vector<Row> rows = {
        {"peak of 1.2",
         {{0, 0}, {0.25L, 1.2L}, {0.5L, 0}, {0.5L, -1}, {1, 0}},
         {"1.2", "0.6", "0", "-0.6", "-1.2"},
         -76},
        {"trough of -1.5",
         {{0, 1}, {0.5L, 1}, {0.5L, -1.5L}, {1, 0.2L}},
         {"1.5", "0.75", "0", "-0.75", "-1.5"},
         76},
    };
    constexpr int x0 = 262, grid_left = x0 - 183;
    const ViewState s = initial_view_state();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        views::Picture p;
        views::zeichne_ger_unger(OwnFunction{"", row.points}, s, p);
        bool extreme_drawn = false;
        for (const int y0 : {146, 356, 566}) {
            for (int j = 0; j < 5; ++j) {
                const Op* text = text_at(p, grid_left, y0 + 38 * (j - 2) - 7);
                ASSERT_NE(text, nullptr) << "grid line " << j;
                EXPECT_EQ(text->text, row.texts[j]);
            }
            // The curves, drawn 2 pixels wide, each in its row between its grid's ends.
            for (const Op& op : of_kind(p, Op::Kind::line)) {
                if (op.pen.width != 2 || std::abs(op.y1 - y0) > 105) continue;
                for (const int y : {op.y1, op.y2})
                    EXPECT_LE(std::abs(y - y0), 76) << op.to_string();
                for (const int x : {op.x1, op.x2}) {
                    EXPECT_GE(x, x0 - 180) << op.to_string();
                    EXPECT_LE(x, x0 + 360) << op.to_string();
                }
                if (y0 == 146 && (op.y1 == y0 + row.peak_dy || op.y2 == y0 + row.peak_dy))
                    extreme_drawn = true;
            }
        }
        EXPECT_TRUE(extreme_drawn) << "F's extreme on the outer grid line of row 0";
    }
}

// The spectrum and the convergence view read FE's prepared coefficients; the convergence
// figures take FE's bounds from its points, so the square drawn by hand is the catalogue's F9:
// its cosine terms are 0, not rounding residues that the chart would scale up.
TEST(OwnFunctionView, SpectrumAndConvergenceOfFe) {
    const OwnFunction square{"Rechteck", odd_square};
    const Prepared fe(square, true);
    views::Picture spectrum;
    views::zeichne_spek(fe.s, *fe.d, spectrum);
    EXPECT_EQ(views::own_text_caption(fe.s, *fe.d)
                  .rfind("                FE ( t ) : EIGENE FUNKTION Rechteck", 0),
              0u);
    ViewState s = initial_view_state();
    s.fktnr = 9;
    auto d = std::make_unique<SignalData>();
    fkt_daten(9, s, *d);
    views::Picture catalogue;
    views::zeichne_spek(s, *d, catalogue);
    ASSERT_EQ(spectrum.ops().size(), catalogue.ops().size());
    for (std::size_t i = 0; i < catalogue.ops().size(); ++i)
        EXPECT_EQ(spectrum.ops()[i].to_string(), catalogue.ops()[i].to_string()) << i;

    const ConvergenceFigures own = views::own_convergence(square, *d);
    const ConvergenceFigures f9 = catalogue_convergence(fkt_typ(9));
    EXPECT_EQ(own.has_jump, f9.has_jump);
    for (int n = 0; n < coefficient_count; ++n) {
        EXPECT_NEAR(static_cast<double>(own.rows[n].rms_error_rel),
                    static_cast<double>(f9.rows[n].rms_error_rel), 1E-12)
            << n;
        EXPECT_NEAR(static_cast<double>(own.rows[n].overshoot),
                    static_cast<double>(f9.rows[n].overshoot), 1E-12)
            << n;
    }
    EXPECT_NE(find_text(fe.convergence(square), "   GRENZWERT ( GIBBS ):  8.95 %"), nullptr);
    const OwnFunction triangle{"", {{0.25L, 1}, {0.75L, -1}}};
    EXPECT_EQ(find_text(Prepared(triangle, true).convergence(triangle),
                        "   GRENZWERT ( GIBBS ):  8.95 %"),
              nullptr)
        << "no jump, no limit";
}
