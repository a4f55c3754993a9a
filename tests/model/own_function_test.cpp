// SPDX-License-Identifier: GPL-3.0-or-later
// The own function: the catalogue's straight-line entries drawn as corner points give the
// catalogue's coefficients, an asymmetric shape with two jumps matches numerical
// integration, and the checks, values, texts and preparation that the views rely on.
#include "model/catalogue.h"
#include "model/convergence.h"
#include "model/fkt_daten.h"
#include "model/own_function.h"
#include "model/partial_sum_sound.h"
#include "model/run_time_errors.h"
#include "period_integral.h"
#include "prepared_function.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace model;

namespace {

using Points = std::vector<PeriodCorner>;

const Points square{{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}};

// A straight-line catalogue entry drawn as corner points.
struct Shape {
    // The catalogue entry number passed to fill_coefficients, catalogue_bounds and rms_text for
    // comparison.
    int e;
    Points points;
};

// 1 within d/2 of either period end and 0 between, which is a pulse d·T wide centred on t = 0. For
// example d = 0.5 gives 1 on [0, 0.25] and [0.75, 1].
Points pulse(long double d) {
    return {{0, 1}, {d / 2, 1}, {d / 2, 0}, {1 - d / 2, 0}, {1 - d / 2, 1}, {1, 1}};
}

// A shape whose points do not start at t = 0 closes across the period end. Entry 7's last piece
// runs from (0.75, −1) to (1.25, 1), so it passes 0 at t = 1, as ValuesAtJumpsAndPeriodEnds
// checks.
const std::vector<Shape> catalogue_shapes{
    {1, {{0.5L, 1}, {0.5L, -1}}}, // the last piece runs on to (1.5, 1)
    {2, square},
    {3, {{0, 1}, {0.25L, 1}, {0.25L, -1}, {0.75L, -1}, {0.75L, 1}, {1, 1}}},
    {4, {{0, 1}, {0.25L, 1}, {0.25L, 0}, {0.5L, 0}, {0.5L, -1}, {0.75L, -1}, {0.75L, 0}, {1, 0}}},
    {7, {{0.25L, 1}, {0.75L, -1}}},
    {8, {{0, 0}, {1 / 6.0L, 1}, {2 / 6.0L, 1}, {4 / 6.0L, -1}, {5 / 6.0L, -1}, {1, 0}}},
    {9, pulse(0.5L)},
    {10, pulse(0.25L)},
    {11, pulse(0.125L)},
    {12, pulse(0.0625L)},
    {13,
     {{0, 1},
      {0.125L, 1},
      {0.125L, 0},
      {0.375L, 0},
      {0.375L, -1},
      {0.625L, -1},
      {0.625L, 0},
      {0.875L, 0},
      {0.875L, 1},
      {1, 1}}},
    {19,
     {{0, 1}, {0.125L, 1}, {0.125L, 0}, {0.5L, 0}, {0.5L, -1}, {0.625L, -1}, {0.625L, 0}, {1, 0}}},
    {20, {{0, 1}, {0.125L, 1}, {0.125L, 0}, {1, 0}}},
    {22, {{0, -0.5L}, {0.5L, 0.5L}, {0.5L, -1.5L}, {1, -0.5L}}},
};

// Two jumps (at T·120/384 and T·276/384), a kink at T·336/384 and a slope across the period
// end, written out piece by piece.
const Points asymmetric{{0, 0.2L},        {0.3125L, 1.2L},   {0.3125L, -0.4L},
                        {0.71875L, 0.9L}, {0.71875L, -1.1L}, {0.875L, 0.3L}};

// A reference written without own_value. It expects x in [0, 2π), and its last piece ends at (1,
// 0.2), the first point's value one period later.
long double asymmetric_value(long double x) {
    const long double t = x / (2 * pi);
    const auto line = [t](long double t0, long double y0, long double t1, long double y1) {
        return y0 + (y1 - y0) * (t - t0) / (t1 - t0);
    };
    if (t < 0.3125L) return line(0, 0.2L, 0.3125L, 1.2L);
    if (t < 0.71875L) return line(0.3125L, -0.4L, 0.71875L, 0.9L);
    if (t < 0.875L) return line(0.71875L, -1.1L, 0.875L, 0.3L);
    return line(0.875L, 0.3L, 1, 0.2L);
}

} // namespace

TEST(OwnFunction, CatalogueShapesGiveTheCatalogueCoefficients) {
    for (const Shape& shape : catalogue_shapes) {
        CoefficientArray a, b, ca, cb;
        own_coefficients(shape.points, a, b);
        fill_coefficients(shape.e, ca, cb);
        for (int n = 0; n < coefficient_count; ++n) {
            EXPECT_TRUE(near(a[n], ca[n], 1e-15L)) << "entry " << shape.e << " a[" << n << "]";
            EXPECT_TRUE(near(b[n], cb[n], 1e-15L)) << "entry " << shape.e << " b[" << n << "]";
        }
        // The bounds must match the catalogue exactly, not just nearly. substr(9) drops "FE eff =
        // " so that only the number is compared with rms_text.
        const FunctionBounds f = own_bounds(shape.points), c = catalogue_bounds(shape.e);
        EXPECT_TRUE(near(f.mean_square, c.mean_square, 1e-15L)) << "entry " << shape.e;
        EXPECT_EQ(f.sup, c.sup) << "entry " << shape.e;
        EXPECT_EQ(f.inf, c.inf) << "entry " << shape.e;
        EXPECT_EQ(f.largest_jump, c.largest_jump) << "entry " << shape.e;
        EXPECT_EQ(own_function_entry({"", shape.points}).eff_text.substr(9), rms_text(shape.e))
            << "entry " << shape.e;
    }
}

// The terms that cancel leave no residue: a chart of the spectrum would scale it up.
TEST(OwnFunction, TermsThatCancelAreExactlyZero) {
    const struct {
        const char* name;
        Points points;
        bool odd;
    } cases[] = {
        {"odd square", square, true},
        {"sawtooth", {{0, 0}, {0.5L, 1}, {0.5L, -1}, {1, 0}}, true},
        {"even pulse", {{0, 1}, {0.125L, 1}, {0.125L, 0}, {0.875L, 0}, {0.875L, 1}, {1, 1}}, false},
    };
    for (const auto& c : cases) {
        CoefficientArray a{}, b{};
        own_coefficients(c.points, a, b);
        // In odd shapes every a_n must be exactly 0, a_0 included. In even shapes each b_n from n
        // = 1 must be 0, and b_0 is not checked.
        for (int n = c.odd ? 0 : 1; n < coefficient_count; ++n)
            EXPECT_EQ(c.odd ? a[n] : b[n], 0.0L) << c.name << " n = " << n;
    }
}

TEST(OwnFunction, AsymmetricShapeMatchesNumericalIntegration) {
    CoefficientArray a, b;
    own_coefficients(asymmetric, a, b);
    // a_0 is the mean over the period, (1/2π)∫f. a_n and b_n below are (1/π)∫f·cos nx and
    // (1/π)∫f·sin nx.
    EXPECT_TRUE(near(a[0], period_integral(asymmetric_value) / (2 * pi), 1e-15L));
    for (int n = 1; n < coefficient_count; ++n) {
        const long double an =
            period_integral([n](long double x) { return asymmetric_value(x) * std::cos(n * x); });
        const long double bn =
            period_integral([n](long double x) { return asymmetric_value(x) * std::sin(n * x); });
        EXPECT_TRUE(near(a[n], an / pi, 1e-15L)) << "a[" << n << "]";
        EXPECT_TRUE(near(b[n], bn / pi, 1e-15L)) << "b[" << n << "]";
    }
    const FunctionBounds f = own_bounds(asymmetric);
    const long double mean_square =
        period_integral([](long double x) { return asymmetric_value(x) * asymmetric_value(x); });
    EXPECT_TRUE(near(f.mean_square, mean_square / (2 * pi), 1e-15L));
    EXPECT_EQ(f.sup, 1.2L);
    EXPECT_EQ(f.inf, -1.1L);
    EXPECT_TRUE(near(f.largest_jump, 2.0L, 1e-18L)); // 0.9 down to −1.1
    std::vector<long double> x(384), values(384);
    // The offset of 0.37 keeps every sample off the jumps at 120/384 and 276/384 of the period,
    // where the reference and own_value could take different sides.
    for (int i = 0; i < 384; ++i) x[i] = 2 * pi * (i + 0.37L) / 384;
    own_values(asymmetric, x, values);
    for (int i = 0; i < 384; ++i) EXPECT_TRUE(near(values[i], asymmetric_value(x[i]), 1e-17L)) << i;
}

TEST(OwnFunction, SteepPieceComesCloseToTheJumpItReplaces) {
    // The jump at t = 0.5 is replaced by a piece 1E-12 of the period wide, and each coefficient
    // may differ from the square's by at most 1E-10.
    const Points steep{{0, 1}, {0.5L, 1}, {0.5L + 1e-12L, -1}, {1, -1}};
    CoefficientArray a, b, sa, sb;
    own_coefficients(steep, a, b);
    own_coefficients(square, sa, sb);
    for (int n = 0; n < coefficient_count; ++n) {
        EXPECT_TRUE(near(a[n], sa[n], 1e-10L)) << n;
        EXPECT_TRUE(near(b[n], sb[n], 1e-10L)) << n;
    }
}

TEST(OwnFunction, ValuesAtJumpsAndPeriodEnds) {
    struct Case {
        Points points;
        long double t, expected;
    };
    // At a jump the value after it is taken, so the square gives −1 at t = 0.5 and 1 at t = 0. At
    // t = 1 the last piece's end is used, not the value at t = 0. Any t is reduced into [0, 1)
    // first: 1.25 gives 0.25, and −0.25 gives 0.75.
    const Case cases[] = {
        {square, 0, 1},
        {square, 0.25L, 1},
        {square, 0.5L, -1}, // right-continuous at the jump
        {square, 1, -1},    // the last piece at the end of the period
        {{{0.25L, 1}, {0.75L, -1}}, 0, 0},
        {{{0.25L, 1}, {0.75L, -1}}, 1, 0},
        {{{0.25L, 1}, {0.75L, -1}}, 0.125L, 0.5L},
        {{{0.25L, 1}, {0.75L, -1}}, 0.875L, -0.5L},
        {{{0.5L, 1}, {0.5L, -1}}, 0.5L, -1},
        {{{0.5L, 1}, {0.5L, -1}}, 0, 0},
        {{{0, 0.5L}, {0, -0.5L}, {0.5L, 0.5L}}, 0, -0.5L}, // a jump at t = 0 itself
        {{{0, 0.5L}, {0, -0.5L}, {0.5L, 0.5L}}, 1, 0.5L},
        {square, 1.25L, 1}, // reduced into the period
        {square, -0.25L, -1},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(near(own_value(c.points, 2 * pi * c.t), c.expected, 1e-18L)) << c.t;
}

TEST(OwnFunction, PointChecksNameTheFirstFault) {
    struct Case {
        Points points;
        PointFault fault;
        int index;
    };
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    Points too_many(65);
    for (int i = 0; i < 65; ++i) too_many[i] = {i / 64.0L, 0};
    // index is the first point at fault. For too few points it is the number of points. NaN fails
    // as outside the range. t = 0 and t = 1 count as one t for the limit of two points. 64 points
    // pass, and a 65th gets index 64.
    const Case cases[] = {
        {square, PointFault::none, -1},
        {{}, PointFault::too_few, 0},
        {{{0.5L, 0}}, PointFault::too_few, 1},
        {{{0, 0}, {1.0001L, 0}}, PointFault::t_outside, 1},
        {{{-0.0001L, 0}, {1, 0}}, PointFault::t_outside, 0},
        {{{nan, 0}, {1, 0}}, PointFault::t_outside, 0},
        {{{0, 0}, {0.5L, 1.5001L}}, PointFault::y_outside, 1},
        {{{0, -1.5L}, {0.5L, 1.5L}, {0.5L, nan}}, PointFault::y_outside, 2},
        {{{0, 0}, {0.6L, 1}, {0.4L, 1}}, PointFault::t_decreasing, 2},
        {{{0, 0}, {0.5L, 1}, {0.5L, 0}, {0.5L, -1}}, PointFault::three_at_one_t, 3},
        {{{0, 0}, {0, 1}, {1, 0}}, PointFault::three_at_one_t, 2}, // t = 0 and t = 1
        {{{0, 0}, {1, 1}, {1, 0}}, PointFault::three_at_one_t, 2},
        {too_many, PointFault::too_many, 64},
        {Points(too_many.begin(), too_many.begin() + 64), PointFault::none, -1},
    };
    for (const Case& c : cases) {
        const PointCheck check = check_points(c.points);
        EXPECT_EQ(check.fault, c.fault) << c.points.size();
        EXPECT_EQ(check.index, c.index) << c.points.size();
        // point_fault_text is empty only for none.
        EXPECT_EQ(point_fault_text(c.fault).empty(), c.fault == PointFault::none);
    }
    // Three points at t = 0 fail check_points. Every computation then throws RangeError instead of
    // giving a result.
    const Points bad{{0, 0}, {0, 1}, {0, 2}};
    CoefficientArray a, b;
    EXPECT_THROW(own_coefficients(bad, a, b), RangeError);
    EXPECT_THROW(own_bounds(bad), RangeError);
    EXPECT_THROW(own_value(bad, 0), RangeError);
    // x and values differ in size, which also throws.
    std::vector<long double> x(2), values(1);
    EXPECT_THROW(own_values(square, x, values), RangeError);
}

TEST(OwnFunction, EntryTextsInTheCatalogueFormat) {
    struct Case {
        OwnFunction f;
        const char *k_text, *eff_text;
        long double ymin, ymax;
    };
    // ymin and ymax start at −1 and 1 and widen to the points: 1.5 for "Gleich" and −1.25 for the
    // unnamed shape. With no fundamental, k is replaced by the sentence "k entfällt, da Grundwelle
    // fehlt".
    const Case cases[] = {
        {{"Rechteck", square}, "k = 43.5 %", "FE eff = 1.0000", -1, 1},
        {{"Dreieck", {{0.25L, 1}, {0.75L, -1}}}, "k = 12.0 %", "FE eff = 0.5774", -1, 1},
        {{"Trapez", catalogue_shapes[5].points}, "k =  4.6 %", "FE eff = 0.7454", -1, 1},
        // Period T/2: no fundamental (its coefficient is a rounding residue).
        {{"Doppel", {{0, 0}, {0.25L, 1}, {0.5L, 0}, {0.75L, 1}, {1, 0}}},
         "k entfällt, da Grundwelle fehlt",
         "FE eff = 0.5774",
         -1,
         1},
        {{"Gleich", {{0, 1.5L}, {1, 1.5L}}},
         "k entfällt, da Grundwelle fehlt",
         "FE eff = 1.5000",
         -1,
         1.5L},
        {{"", {{0, -1.25L}, {0.5L, 0.5L}}}, "k = 12.0 %", "FE eff = 0.6292", -1.25L, 1},
    };
    for (const Case& c : cases) {
        const FunctionEntry entry = own_function_entry(c.f);
        EXPECT_EQ(entry.fkt_name, "EIGENE FUNKTION " + c.f.name);
        EXPECT_EQ(entry.k_text, c.k_text) << c.f.name;
        EXPECT_EQ(entry.eff_text, c.eff_text) << c.f.name;
        EXPECT_EQ(entry.ymin, c.ymin) << c.f.name;
        EXPECT_EQ(entry.ymax, c.ymax) << c.f.name;
    }
}

TEST(OwnFunction, PreparedLikeTheCatalogueEntryItDraws) {
    ViewState s = initial_view_state();
    s.summind = 30;
    auto own = std::make_unique<SignalData>();
    // The own square passes through fkt_daten and must give the catalogue's partial sums, its
    // seventh harmonic, its coefficients and ymax.
    fkt_daten(own_function_entry({"Rechteck", square}), s, *own);
    const prepared_function::Prepared prepared({.function = 9, .n = 30}); // entry 2
    const SignalData* catalogue = prepared.d.get();
    EXPECT_EQ(own->fkt_name, "EIGENE FUNKTION Rechteck");
    EXPECT_EQ(own->eff_text, "FE eff = 1.0000");
    EXPECT_EQ(s.dx, prepared.s.dx);
    for (int i = 0; i < grid_size; ++i) {
        EXPECT_TRUE(near(own->psumme[i], catalogue->psumme[i], 1e-14L)) << i;
        EXPECT_TRUE(near(own->harm[7][i], catalogue->harm[7][i], 1e-15L)) << i;
    }
    for (int n = 0; n < coefficient_count; ++n)
        EXPECT_TRUE(near(own->A[n], catalogue->A[n], 1e-15L)) << n;
    EXPECT_TRUE(near(own->ymax, catalogue->ymax, 1e-14L));

    // The preset widened to the points, then the samples of n = 0 alone.
    s.summind = 0;
    // With only n = 0, ymax comes from the points (1.5) while ymin keeps the preset −1.
    fkt_daten(own_function_entry({"", {{0, 1.5L}, {0.5L, -0.2L}}}), s, *own);
    EXPECT_EQ(own->ymax, 1.5L);
    EXPECT_EQ(own->ymin, -1);
    // 31 lies beyond the summind range fkt_daten accepts, so it throws RangeError.
    s.summind = 31;
    EXPECT_THROW(fkt_daten(own_function_entry({"", square}), s, *own), RangeError);
}

TEST(OwnFunction, ConvergenceAndSoundLikeTheCatalogueEntry) {
    CoefficientArray a, b;
    own_coefficients(square, a, b);
    const ConvergenceFigures own = convergence_figures(a, b, own_bounds(square));
    const ConvergenceFigures catalogue = catalogue_convergence(2);
    for (int n = 0; n < coefficient_count; ++n) {
        EXPECT_TRUE(near(own.rows[n].rms_error_rel, catalogue.rows[n].rms_error_rel, 1e-9L)) << n;
        EXPECT_TRUE(near(own.rows[n].overshoot, catalogue.rows[n].overshoot, 1e-9L)) << n;
    }
    // Period T/2: the fundamental is a rounding residue, so n = 1 is silent, n = 2 is not.
    own_coefficients(Points{{0, 0}, {0.25L, 1}, {0.5L, 0}, {0.75L, 1}, {1, 0}}, a, b);
    // The fundamental is only a rounding residue, yet n = 1 gives all-zero samples. n = 2 is
    // scaled so that its peak reaches 32767, the largest 16-bit sample.
    const auto one = partial_sum_samples(a, b, 1), two = partial_sum_samples(a, b, 2);
    EXPECT_TRUE(std::all_of(one.begin(), one.end(), [](auto v) { return v == 0; }));
    EXPECT_EQ(*std::max_element(two.begin(), two.end()), 32767);
}
