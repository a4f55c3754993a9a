// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesis view on a recorded picture: the sum on the function view's columns and rows,
// the target in its own colour, the bars and the chosen harmonic, in every scheme.
#include "views/synthesis_view.h"

#include "model/view_settings.h"
#include "picture_queries.h"
#include "views/picture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace views;

namespace {

// The lines of a pen; in the sum's box only the steps of a curve from column to column.
std::vector<Op> lines_in(const Picture& p, model::Colour colour, int width, bool curve = true) {
    std::vector<Op> out;
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::line && op.pen.colour == colour && op.pen.width == width &&
            (!curve || (op.x1 >= 82 && op.x2 - op.x1 <= 1 && op.y1 <= 376 && op.y2 <= 376)))
            out.push_back(op);
    return out;
}

struct Built {
    model::ViewState s;
    std::unique_ptr<model::WaveBuilder> w = std::make_unique<model::WaveBuilder>();
    explicit Built(int scheme) : s(model::view_state_of({.scheme = scheme})) {}
    Picture draw() {
        model::prepare_wave(*w, s);
        Picture p;
        draw_synthesis(*w, s, p);
        return p;
    }
};

} // namespace

TEST(SynthesisView, SumTargetAndBarsInEveryScheme) {
    for (int scheme = 1; scheme <= 3; ++scheme) {
        SCOPED_TRACE(scheme);
        Built b(scheme);
        model::set_harmonic(b.w->set, 1, 1, 90); // cos x
        b.w->chosen = 1;
        b.w->target = model::set_target("F1", model::one_sine(), b.s);
        const Picture p = b.draw();
        const std::vector<Op> sum = lines_in(p, b.s.farbe[1], 2);
        const std::vector<Op> target = lines_in(p, b.s.farbe[2], 1);
        ASSERT_EQ(sum.size(), 710u);
        ASSERT_EQ(target.size(), 710u);
        // The function view's columns; rows of the range −1 … 1 in the box 46 … 376.
        EXPECT_EQ(sum.front().x1, 82);
        EXPECT_EQ(sum.back().x2, 710);
        EXPECT_EQ(sum[355].x1, 82 + 314);
        EXPECT_EQ(sum.front().y1, 46);     // s(0) = 1
        EXPECT_EQ(target.front().y1, 211); // sin 0 = 0
        // A1 = 1 of 2 over 100 rows; φ1 = 90° of 180 over 45 rows, 22.5 rounded to even.
        EXPECT_EQ(lines_in(p, b.s.farbe[3], 9, false).size(), 2u);
        EXPECT_TRUE(picture_queries::has_line(p, 112, 530, 112, 480));
        EXPECT_TRUE(picture_queries::has_line(p, 112, 592, 112, 570));
        EXPECT_NE(picture_queries::find_text(p, "GEWÄHLT:  n = 1   A = 1.0000   φ = 90.0°"),
                  nullptr);
        // sin against cos: a difference of √2 · RMS.
        EXPECT_NE(picture_queries::find_text(p, "ZIEL F1 :  EFFEKTIVWERT DER ABWEICHUNG  141.42 %"),
                  nullptr);
    }
}

TEST(SynthesisView, APuzzleOfLevelFourIsNotDrawn) {
    Built b(2);
    model::start_puzzle(*b.w, 4, 4711, b.s);
    const Picture p = b.draw();
    EXPECT_TRUE(lines_in(p, b.s.farbe[2], 1).empty());
    EXPECT_NE(picture_queries::find_text(p, "ZIEL Rätsel 4711 :  NUR ZU HÖREN"), nullptr);
    model::check_puzzle(*b.w);
    EXPECT_NE(picture_queries::find_text(
                  b.draw(), "STUFE 4 :  RUNDE 1 ,  ABWEICHUNG 100.00 % ,  NICHT GELÖST"),
              nullptr);
}

TEST(SynthesisView, BarsUnderTheMouse) {
    EXPECT_EQ(harmonic_at(92), 0);
    EXPECT_EQ(harmonic_at(112 + 9), 1);
    EXPECT_EQ(harmonic_at(692), 30);
    EXPECT_EQ(harmonic_at(40), std::nullopt);
    EXPECT_EQ(harmonic_at(720), std::nullopt);
    EXPECT_EQ(amplitude_at(480), 1);
    EXPECT_EQ(amplitude_at(300), std::nullopt);
    EXPECT_EQ(phase_at(570), 88);
    EXPECT_EQ(phase_at(592 - 45), 180);
}
