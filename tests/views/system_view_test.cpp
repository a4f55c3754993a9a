// SPDX-License-Identifier: GPL-3.0-or-later
// The system view, read back from its display list: the output curve where the output's
// samples put it, the bars of input and output, |H| through its values at the harmonics, the
// texts of the system and the table; and the own function sent through like any function.
#include "views/system_view.h"

#include "model/coefficients.h"
#include "model/number_format.h"
#include "model/own_function.h"
#include "model/prepared_function.h"
#include "model/run_time_errors.h"
#include "picture_queries.h"
#include "views/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace views;
using model::LinearSystem;
using model::SystemKind;
using picture_queries::find_text;
using picture_queries::has_line;

namespace {

struct Drawn : prepared_function::Prepared {
    LinearSystem system;
    Picture p;

    Drawn(int nr, int n, LinearSystem sys, int scheme = 2, bool arg_t = true)
        : Prepared({.function = nr, .n = n, .arg_t = arg_t, .scheme = scheme}), system(sys) {
        std::string name = "F";
        name += std::to_string(nr);
        draw_system(model::compare_through(system, d->a, d->b, s.summind), *d, name, s, p);
    }
};

int row(long double share, int top, int bottom) {
    return bottom - static_cast<int>(std::nearbyint(share * (bottom - top)));
}

// The segments of width w in colour c, in drawing order.
std::vector<Op> lines_of(const Picture& p, int width, Colour c) {
    std::vector<Op> out;
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::line && op.pen.width == width && op.pen.colour == c)
            out.push_back(op);
    return out;
}

} // namespace

TEST(SystemView, CurvesBarsAndTheTransferCurve) {
    struct Row {
        const char* name;
        int nr, n;
        LinearSystem system;
    };
    const Row rows[] = {
        {"F9 through the RC low-pass", 9, 30, {SystemKind::lowpass1, 1, 0.707L}},
        {"F8 through the LC low-pass", 8, 12, {SystemKind::lowpass2, 0.5L, 0.707L}},
        {"F11 through the band-pass on its third harmonic", 11, 30, {SystemKind::bandpass, 3, 10}},
        {"F12 through the RC high-pass", 12, 5, {SystemKind::highpass1, 2, 0.707L}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Drawn v(r.nr, r.n, r.system);
        const model::SystemComparison c = model::compare_through(r.system, v.d->a, v.d->b, r.n);

        // One scale for both curves, 0 included: the output as 710 thick segments.
        long double low = 0, high = 0;
        for (int i = 0; i < 711; ++i)
            for (long double y : {c.input_samples[i], c.output_samples[i]}) {
                low = std::min(low, y);
                high = std::max(high, y);
            }
        const std::vector<Op> output = lines_of(v.p, 2, v.s.farbe[5]);
        ASSERT_EQ(output.size(), 710u);
        for (int i = 0; i < 710; i += 71) {
            EXPECT_EQ(output[i].x1, 82 + static_cast<int>(std::nearbyint(i / 710.0L * 628)));
            EXPECT_EQ(output[i].y1, row((c.output_samples[i] - low) / (high - low), 78, 290))
                << "i = " << i;
        }

        // Amplitude bars: the input's left of column 90 + 12·n, the output's right of it.
        long double top = 0;
        for (int n = 0; n <= 30; ++n) top = std::max({top, v.d->A[n], c.response.A[n]});
        for (int n = 0; n <= 30; ++n) {
            const int x = 90 + 12 * n;
            const int in = row(v.d->A[n] / top, 350, 596),
                      out = row(c.response.A[n] / top, 350, 596);
            EXPECT_EQ(in != 596, has_line(v.p, x - 2, 596, x - 2, in)) << "n = " << n;
            EXPECT_EQ(out != 596, has_line(v.p, x + 2, 596, x + 2, out)) << "n = " << n;
        }

        // |H| passes through its value at every harmonic, on a scale that reaches 1 at least.
        long double h_top = 1;
        for (int k = 0; k <= 360; ++k)
            h_top = std::max(h_top, std::abs(model::transfer(r.system, k / 12.0L)));
        for (int n = 0; n < 30; ++n) {
            const int y = row(c.response.h_abs[n] / h_top, 350, 596);
            const int x = 90 + 12 * n;
            EXPECT_TRUE(std::any_of(v.p.ops().begin(), v.p.ops().end(),
                                    [&](const Op& op) {
                                        return op.kind == Op::Kind::line && op.pen.width == 1 &&
                                               op.x1 == x && op.y1 == y && op.x2 == x + 1 &&
                                               op.pen.colour == v.s.vg_farbe;
                                    }))
                << "n = " << n;
        }

        // The table: the output's figures in its column, n in the header.
        EXPECT_NE(find_text(v.p, model::fixed(c.output.rms, 9, 5)), nullptr);
        EXPECT_NE(find_text(v.p, model::fixed(c.output.ripple, 9, 5)), nullptr);
        const Op* header = picture_queries::text_at(v.p, 8, 646);
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->text.ends_with("n =  0 .... " + std::to_string(r.n)));
    }
}

TEST(SystemView, TheSystemWithItsTransferFunction) {
    struct Row {
        LinearSystem system;
        std::string title;
    };
    const Row rows[] = {
        {{SystemKind::lowpass1, 1, 0.707L},
         "RC-Tiefpass 1. Ordnung      H = 1 / (1 + j f/fg)      fg = 1 · f1"},
        {{SystemKind::highpass1, 0.1L, 0.707L},
         "RC-Hochpass 1. Ordnung      H = j (f/fg) / (1 + j f/fg)      fg = 0.1 · f1"},
        {{SystemKind::lowpass2, 1.5L, 0.707L},
         "LC-Tiefpass 2. Ordnung      H = 1 / (1 − (f/f0)² + j f/(Q f0))      f0 = 1.5 · f1      "
         "Q = 0.707"},
        {{SystemKind::bandpass, 30, 20},
         "Bandpass (Schwingkreis)      H = 1 / (1 + j Q (f/f0 − f0/f))      f0 = 30 · f1      "
         "Q = 20"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        const Drawn v(1, 5, r.system);
        EXPECT_NE(find_text(v.p, r.title), nullptr);
    }
    // The fundamental of the RC low-pass at fg = f1: 3 dB down and 45° late.
    const Drawn rc(1, 5, {SystemKind::lowpass1, 1, 0});
    EXPECT_NE(find_text(rc.p, "   | H ( f1 ) |  =  0.70711   ( -3.01 dB )"), nullptr);
    EXPECT_NE(find_text(rc.p, "   arg H ( f1 )  =  -45.00 °"), nullptr);
    // X as the argument.
    const Drawn x(1, 5, {}, 2, false);
    EXPECT_NE(find_text(x.p, "X max = 2*PI "), nullptr);
}

// The own function square wave is F9 by its corner points: through a system its figures are
// F9's, and the view names it FE.
TEST(SystemView, TheOwnFunctionGoesThroughLikeAnyFunction) {
    const model::OwnFunction square{"Rechteck", {{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}}};
    const LinearSystem lc{SystemKind::lowpass2, 2, 5};
    model::ViewState s = model::initial_view_state();
    s.summind = 15;
    const auto d = std::make_unique<model::SignalData>();
    model::fkt_daten(model::own_function_entry(square), s, *d);
    Picture own;
    draw_system(model::compare_through(lc, d->a, d->b, s.summind), *d, "FE", s, own);

    const Drawn f9(9, 15, lc);
    const auto texts = [](const Picture& p) {
        std::vector<std::string> out;
        for (const Op& op : p.ops())
            if (op.kind == Op::Kind::text) out.push_back(op.text);
        return out;
    };
    std::vector<std::string> expected = texts(f9.p);
    for (std::string& t : expected)
        for (std::size_t at; (at = t.find("F9 ")) != std::string::npos;) t.replace(at, 3, "FE ");
    EXPECT_EQ(texts(own), expected);
}

TEST(SystemView, AnUpperIndexOutsideItsRangeIsARangeError) {
    const prepared_function::Prepared p;
    model::SystemComparison c = model::compare_through({}, p.d->a, p.d->b, 5);
    Picture picture;
    for (int n : {-1, 31}) {
        c.n = n;
        EXPECT_THROW(draw_system(c, *p.d, "F1", p.s, picture), model::RangeError);
    }
}

// A gain in dB never reads "-0.00": as many decimals as it takes, or 0.00.
TEST(SystemView, DecibelTextsShowWhatIsNotZero) {
    const struct {
        long double gain;
        const char* text;
    } rows[] = {{1, "0.00"},         {0.99944L, "-0.005"},   {1.0000001L, "0.000001"},
                {1 + 1E-9L, "0.00"}, {1 - 1E-9L, "0.00"},    {0.5L, "-6.02"},
                {2, "6.02"},         {0.0374735L, "-28.53"}, {0.9999L, "-0.001"},
                {0.9995L, "-0.004"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(decibel_text(r.gain), r.text);
    }
    for (long double g = 0.9990L; g < 1.0010L; g += 0.0000137L) {
        const std::string t = decibel_text(g);
        EXPECT_TRUE(t == "0.00" || t.find_first_of("123456789") != std::string::npos) << t;
    }
}

// The harmonic m: its gain and phase below the remarks, from |H(m)| and arg H(m) at m f1;
// without m the table ends with the remarks.
TEST(SystemView, HarmonicRowsGiveGainAndPhaseAtTheChosenHarmonic) {
    const struct {
        const char* name;
        LinearSystem system;
        int m;
        const char *gain, *phase;
    } rows[] = {
        {"band-pass on its harmonic",
         {SystemKind::bandpass, 3, 10},
         3,
         "   | H ( 3 f1 ) |  =  1.00000   ( 0.00 dB )",
         "   arg H ( 3 f1 )  =  0.00 °"},
        // 1 / (1 + j/30): 0.99944, -0.0048 dB, -1.91 degrees.
        {"RC low-pass far above",
         {SystemKind::lowpass1, 30, 0.707L},
         1,
         "   | H ( 1 f1 ) |  =  0.99944   ( -0.005 dB )",
         "   arg H ( 1 f1 )  =  -1.91 °"},
        // 1 / (1 + j 10): 0.09950, -20.04 dB, -84.29 degrees.
        {"RC low-pass at 10 fg",
         {SystemKind::lowpass1, 1, 0.707L},
         10,
         "   | H ( 10 f1 ) |  =  0.09950   ( -20.04 dB )",
         "   arg H ( 10 f1 )  =  -84.29 °"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const prepared_function::Prepared f({.function = 1});
        Picture p;
        draw_system(model::compare_through(r.system, f.d->a, f.d->b, f.s.summind), *f.d, "F1", f.s,
                    p, r.m);
        const std::string number = std::to_string(r.m);
        const Op* title = picture_queries::text_at(p, 496, 576);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, "HARMONISCHE  m = " + number + "  ( f = " + number + " f1 ):");
        ASSERT_NE(picture_queries::text_at(p, 496, 592), nullptr);
        EXPECT_EQ(picture_queries::text_at(p, 496, 592)->text, r.gain);
        ASSERT_NE(picture_queries::text_at(p, 496, 608), nullptr);
        EXPECT_EQ(picture_queries::text_at(p, 496, 608)->text, r.phase);
        EXPECT_TRUE(has_line(p, 494, 566, 750, 566));

        Picture without;
        draw_system(model::compare_through(r.system, f.d->a, f.d->b, f.s.summind), *f.d, "F1", f.s,
                    without);
        EXPECT_EQ(picture_queries::text_at(without, 496, 576), nullptr);
        EXPECT_EQ(p.ops().size(), without.ops().size() + 4);
    }
    const prepared_function::Prepared f({.function = 1});
    Picture p;
    for (int m : {0, 31})
        EXPECT_THROW(
            draw_system(model::compare_through({}, f.d->a, f.d->b, 5), *f.d, "F1", f.s, p, m),
            model::RangeError);
}
