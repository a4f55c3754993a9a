// SPDX-License-Identifier: GPL-3.0-or-later
// The view state's change rules and colour schemes.
#include "model/run_time_errors.h"
#include "model/view_state.h"

#include <gtest/gtest.h>

using namespace model;

TEST(ViewState, StartsWithSchemeTwoAndTheInitialValues) {
    // The initial state uses colour scheme 2, with a black window and a white foreground. xmax_rad
    // is 2π times xmax, so it is 2π for xmax = 1.
    const ViewState s = initial_view_state();
    EXPECT_EQ(s.fktnr, 1);
    EXPECT_EQ(s.summind, 5);
    EXPECT_EQ(s.xmax, 1.0L);
    EXPECT_EQ(s.xmax_rad, 6.283185307179586477L);
    EXPECT_TRUE(s.arg_t && s.einzel);
    EXPECT_EQ(s.spectrum_form, SpectrumForm::cos_sin);
    EXPECT_FALSE(s.weiss);
    EXPECT_EQ(s.window_colour, colours::black);
    EXPECT_EQ(s.vg_farbe, colours::white);
    EXPECT_EQ(s.farbe[1], colours::fuchsia);
    EXPECT_EQ(s.farbe[2], colours::yellow);
    EXPECT_EQ(s.farbe[9], colours::lime);
}

TEST(ViewState, FunctionNumberWrapsAround) {
    ViewState s = initial_view_state();
    // Stepping back from function 1 lands on 22, and 21 steps forward from 1 reach 22 again, so
    // the numbers run from 1 to 22 in a ring.
    fktnr_zur(s);
    EXPECT_EQ(s.fktnr, 22);
    fktnr_vor(s);
    EXPECT_EQ(s.fktnr, 1);
    for (int k = 0; k < 21; ++k) fktnr_vor(s);
    EXPECT_EQ(s.fktnr, 22);
    fktnr_vor(s);
    EXPECT_EQ(s.fktnr, 1);
}

TEST(ViewState, UpperIndexIsClampedAtBothEnds) {
    ViewState s = initial_view_state();
    // summind is held to the range 0 to 30: a step down at 0 and a step up at 30 leave it
    // unchanged.
    s.summind = 0;
    summind_min(s);
    EXPECT_EQ(s.summind, 0);
    s.summind = 30;
    summind_plu(s);
    EXPECT_EQ(s.summind, 30);
    summind_min(s);
    EXPECT_EQ(s.summind, 29);
}

TEST(ViewState, IntervalHalvesDoublesAndStopsAtItsLimits) {
    ViewState s = initial_view_state();
    // 1 is the upper limit, so doubling at the start changes nothing. Each halving scales xmax_rad
    // by the same factor as xmax.
    xmax_dopp(s);
    EXPECT_EQ(s.xmax, 1.0L);
    EXPECT_EQ(s.xmax_rad, 6.283185307179586477L);
    for (long double expected : {0.5L, 0.25L, 0.125L}) {
        xmax_halb(s);
        EXPECT_EQ(s.xmax, expected);
        EXPECT_EQ(s.xmax_rad, 6.283185307179586477L * expected);
    }
    xmax_dopp(s);
    EXPECT_EQ(s.xmax, 0.25L);

    // A hundred halvings are more than the limit allows, so xmax stops at xmax_min = 1/1048576 =
    // 2⁻²⁰. Since powers of two stay exact, max_halvings doublings then climb back to exactly 1.
    for (int k = 0; k < 100; ++k) xmax_halb(s);
    EXPECT_EQ(s.xmax, xmax_min);
    EXPECT_EQ(s.xmax, 1.0L / 1048576);
    EXPECT_EQ(s.xmax_rad, 6.283185307179586477L * xmax_min);
    for (int k = 0; k < max_halvings; ++k) xmax_dopp(s);
    EXPECT_EQ(s.xmax, 1.0L);
}

// The schemes are typed from the program's documents, not copied from the code.
TEST(ViewState, ColourSchemeChangesOnlyColours) {
    struct Case {
        int k;
        bool weiss;
        Colour window, vg, f1, f2, f3, f4, f5, f6, f7, f8, f9;
    };
    using namespace colours;
    const Case cases[] = {
        {1, true, white, black, fuchsia, red, navy, navy, red, red, purple, purple, green},
        {2, false, black, white, fuchsia, yellow, aqua, lime, yellow, yellow, fuchsia, fuchsia,
         lime},
        {3, true, white, black, black, black, black, black, black, black, black, black, black},
    };
    for (const Case& c : cases) {
        // Every field that is not a colour is first moved off its initial value, so the checks
        // after apply_colour_scheme show that it leaves those fields alone.
        ViewState s = initial_view_state();
        s.fktnr = 7;
        s.summind = 12;
        xmax_halb(s);
        s.arg_t = false;
        s.einzel = false;
        s.spectrum_form = SpectrumForm::mag_phase;
        apply_colour_scheme(s, c.k);
        EXPECT_EQ(s.weiss, c.weiss) << c.k;
        EXPECT_EQ(s.window_colour, c.window) << c.k;
        EXPECT_EQ(s.vg_farbe, c.vg) << c.k;
        const Colour expected[] = {c.f1, c.f2, c.f3, c.f4, c.f5, c.f6, c.f7, c.f8, c.f9};
        // farbe is read from index 1 to 9 while expected[] is zero-based, hence the i − 1.
        for (int i = 1; i <= 9; ++i) EXPECT_EQ(s.farbe[i], expected[i - 1]) << c.k << ' ' << i;
        EXPECT_EQ(s.fktnr, 7);
        EXPECT_EQ(s.summind, 12);
        EXPECT_EQ(s.xmax, 0.5L);
        EXPECT_FALSE(s.arg_t || s.einzel);
        EXPECT_EQ(s.spectrum_form, SpectrumForm::mag_phase);
    }
    ViewState s = initial_view_state();
    // Only schemes 1 to 3 exist, so scheme 4 throws RangeError.
    EXPECT_THROW(apply_colour_scheme(s, 4), RangeError);
}
