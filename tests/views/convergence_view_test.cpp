// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence view, read back from its display list: the frame, the three charts with
// their markers where the figures put them, the marks of the current n, the limit line of
// functions with a jump and the table around n (its texts measured in the window's font:
// tests/painter/view_text_widths_test.cpp).
#include "views/convergence_view.h"

#include "model/catalogue.h"
#include "model/fkt_daten.h"
#include "model/number_format.h"
#include "model/own_function.h"
#include "model/prepared_function.h"
#include "model/run_time_errors.h"
#include "views/own_function_curves.h"
#include "views/picture.h"
#include "views/picture_queries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace views;
using model::ConvergenceFigures;
using model::ViewState;
using picture_queries::find_text;
using picture_queries::has_line;
using picture_queries::text_at;

namespace {

struct Drawn : prepared_function::Prepared {
    ConvergenceFigures f;
    Picture p;

    Drawn(int nr, int n, int scheme = 2)
        : Prepared({.function = nr, .n = n, .scheme = scheme}),
          f(model::catalogue_convergence(model::fkt_typ(nr))) {
        draw_convergence(f, s, *d, p);
    }
};

int column(int n) {
    return 90 + 12 * n;
}

// The three charts: top and bottom rows, and the row of a value inside them.
struct ChartRows {
    int top, bottom;
};
constexpr ChartRows error_chart{62, 212}, share_chart{256, 406}, overshoot_chart{450, 600};
constexpr ChartRows all_charts[] = {error_chart, share_chart, overshoot_chart};

// 30 pixels a decade from 100 % at the top down to 0.001 %.
int error_row(long double percent) {
    return 62 + static_cast<int>(std::nearbyint(30 * std::log10(100 / percent)));
}
int share_row(long double percent) {
    return 406 - static_cast<int>(std::nearbyint(1.5L * percent));
}
// -10 % at the bottom, +20 % at the top: 5 pixels a percentage point.
int overshoot_row(long double percent) {
    return 550 - static_cast<int>(std::nearbyint(5 * percent));
}

// The hollow 5 x 5 marker at column x between rows top and bottom, or nullptr.
const Op* marker(const Picture& p, int x, ChartRows c) {
    for (const Op& op : p.ops())
        if (op.kind == Op::Kind::rect && op.x1 == x - 2 && op.x2 == x + 3 && op.y1 + 2 >= c.top &&
            op.y1 + 2 <= c.bottom)
            return &op;
    return nullptr;
}

// Two chevrons at column x inside the chart, pointing out of it, the outer one's tip on the
// edge row: the mark of a value beyond.
bool beyond_mark(const Picture& p, int x, int edge, int direction) {
    for (const int tip : {edge, edge - 4 * direction}) {
        const int back = tip - 4 * direction;
        if (!has_line(p, x - 4, back, x, tip) || !has_line(p, x, tip, x + 4, back)) return false;
    }
    return true;
}

std::string two_digits(int n) {
    return model::fixed(n, 2, 0).replace(0, n < 10 ? 1 : 0, n < 10 ? "0" : "");
}

} // namespace

// At n = 0 the square wave's overshoot is −50 %, off the scale's −10 %: its bar runs from
// 0 % to the edge, which the chevrons mark, and no marker claims a value on the edge.
TEST(ConvergenceView, AValueOffTheScaleIsABarToTheEdgeWithAMark) {
    const Drawn v(9, 5);
    ASSERT_LT(v.f.rows[0].overshoot, -10);
    const int x = column(0);
    EXPECT_TRUE(beyond_mark(v.p, x, overshoot_chart.bottom, 1));
    const auto bar = std::find_if(v.p.ops().begin(), v.p.ops().end(), [&](const Op& op) {
        return op.kind == Op::Kind::line && op.pen.width == 3 && op.x1 == x && op.x2 == x &&
               op.y1 == overshoot_row(0);
    });
    ASSERT_NE(bar, v.p.ops().end());
    EXPECT_EQ(bar->y2, overshoot_chart.bottom);
    EXPECT_EQ(marker(v.p, x, overshoot_chart), nullptr);
}

TEST(ConvergenceView, FrameAsTheLineSpectrum) {
    const Drawn v(9, 5, 1);
    EXPECT_EQ(picture_queries::first_ops(v.p, 5), picture_queries::divided_frame_ops("#ffffff"));
}

// Functions with and without jumps, at the ends of n and between.
TEST(ConvergenceView, ChartsTableAndTheCurrentN) {
    struct Case {
        int nr, n;
    };
    const Case cases[] = {{9, 5}, {1, 0}, {5, 30}, {15, 17}, {8, 2}, {16, 29}, {3, 3}, {7, 26}};
    for (const Case c : cases) {
        SCOPED_TRACE(testing::Message() << "F" << c.nr << " n = " << c.n);
        const Drawn v(c.nr, c.n);
        const ViewState& s = v.s;
        const ConvergenceFigures& f = v.f;

        // Captions in their charts' colours; the limit and its legend only with a jump.
        const Op* caption = find_text(v.p, "RELATIVER EFFEKTIVWERT DES FEHLERS   E [ n ] / F eff");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->colour, s.farbe[4]);
        ASSERT_NE(find_text(v.p, "LEISTUNGSANTEIL DER PARTIALSUMME   P [ n ] / F eff²"), nullptr);
        EXPECT_NE(find_text(v.p, f.has_jump ? "ÜBERSCHWINGEN IN % DES GRÖSSTEN SPRUNGS"
                                            : "ÜBERSCHWINGEN IN % VON  max F - min F"),
                  nullptr);
        const bool limit =
            has_line(v.p, 87, overshoot_row(8.948987L), 450, overshoot_row(8.948987L));
        EXPECT_EQ(limit, f.has_jump);
        EXPECT_EQ(find_text(v.p, "GRENZWERT  8.95 %") != nullptr, f.has_jump);

        // Every n has its mark in every chart: a marker at the row of its value, or
        // chevrons on the edge it lies beyond.
        for (int n = 0; n <= 30; ++n) {
            const model::ConvergenceRow& r = f.rows[n];
            const int x = column(n);
            const struct {
                ChartRows chart;
                int row;
                Colour colour;
            } marks[] = {
                {error_chart, r.rms_error_rel > 0 ? error_row(r.rms_error_rel) : 1 << 20,
                 s.farbe[4]},
                {share_chart, share_row(r.power_share), s.farbe[5]},
                {overshoot_chart, overshoot_row(r.overshoot), s.farbe[1]},
            };
            for (const auto& m : marks) {
                SCOPED_TRACE(testing::Message() << "n = " << n << ", chart at " << m.chart.top);
                if (m.row > m.chart.bottom) {
                    EXPECT_TRUE(beyond_mark(v.p, x, m.chart.bottom, 1));
                } else if (m.row < m.chart.top) {
                    EXPECT_TRUE(beyond_mark(v.p, x, m.chart.top, -1));
                } else {
                    const Op* o = marker(v.p, x, m.chart);
                    ASSERT_NE(o, nullptr);
                    EXPECT_EQ(o->y1 + 2, m.row);
                    EXPECT_EQ(o->pen.colour, m.colour);
                }
            }
        }

        // The current n: a dashed line through each chart in the foreground colour, and its
        // share marker framed once more.
        const int x = column(c.n);
        for (const ChartRows chart : all_charts) {
            const auto dashed = std::find_if(v.p.ops().begin(), v.p.ops().end(), [&](const Op& op) {
                return op.kind == Op::Kind::line && op.pen.style == PenStyle::dash && op.x1 == x &&
                       op.x2 == x && op.y1 == chart.top && op.y2 == chart.bottom;
            });
            ASSERT_NE(dashed, v.p.ops().end());
            EXPECT_EQ(dashed->pen.colour, s.vg_farbe);
        }
        const int y = share_row(f.rows[c.n].power_share);
        EXPECT_TRUE(std::any_of(v.p.ops().begin(), v.p.ops().end(), [&](const Op& op) {
            return op.kind == Op::Kind::rect && op.x1 == x - 4 && op.y1 == y - 4 &&
                   op.x2 == x + 5 && op.y2 == y + 5 && op.pen.colour == s.vg_farbe;
        }));

        // 11 table rows about n, the row of n framed.
        const int first = std::clamp(c.n - 5, 0, 20);
        for (int k = 0; k < 11; ++k) {
            const int n = first + k, row = 72 + 16 * k;
            const struct {
                int x;
                std::string text;
            } cells[] = {
                {486, two_digits(n)},
                {504, model::fixed(f.rows[n].rms_error_rel, 8, 4)},
                {580, model::fixed(f.rows[n].power_share, 8, 4)},
                {662, model::fixed(f.rows[n].overshoot, 8, 4)},
            };
            for (const auto& cell : cells) {
                const Op* text = text_at(v.p, cell.x, row);
                ASSERT_NE(text, nullptr) << "n = " << n << " at x = " << cell.x;
                EXPECT_EQ(text->text, cell.text);
            }
            const bool framed = std::any_of(v.p.ops().begin(), v.p.ops().end(), [&](const Op& op) {
                return op.kind == Op::Kind::rect && op.x1 == 482 && op.y1 == row - 2;
            });
            EXPECT_EQ(framed, n == c.n) << n;
        }
        const Op* header = text_at(v.p, 8, 646);
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->text.ends_with("MARKIERT IST   n = " + std::to_string(c.n)));
        EXPECT_NE(find_text(v.p, "   KATALOG:  " + v.d->k_text), nullptr);
        EXPECT_NE(find_text(v.p, "   KATALOG:  " + v.d->eff_text), nullptr);
    }
}

TEST(ConvergenceView, DistortionFactorFromTheCoefficients) {
    EXPECT_NE(find_text(Drawn(9, 5).p, "   AUS DEN KOEFFIZIENTEN:  k = 43.52 %"), nullptr);
    EXPECT_NE(find_text(Drawn(5, 5).p, "   AUS DEN KOEFFIZIENTEN:  k = 0.00 %"), nullptr);
    // No fundamental: all of the alternating part lies above it.
    EXPECT_NE(find_text(Drawn(8, 5).p, "   AUS DEN KOEFFIZIENTEN:  k = 100.00 %"), nullptr);
}

// A constant own function has no alternating part: the reason stands whole on a line of its
// own below the heading.
TEST(ConvergenceView, ConstantOwnFunctionSaysWhyThereIsNoDistortionFactor) {
    for (const long double y : {0.0L, 1.0L, -1.5L}) {
        SCOPED_TRACE(static_cast<double>(y));
        const model::OwnFunction constant{"", {{0, y}, {1, y}}};
        ViewState s = model::initial_view_state();
        const auto d = std::make_unique<model::SignalData>();
        model::fkt_daten(model::own_function_entry(constant), s, *d);
        Picture p;
        draw_convergence(own_convergence(constant, *d), s, *d, p);
        const Op* heading = find_text(p, "   AUS DEN KOEFFIZIENTEN:");
        const Op* reason = find_text(p, "   k entfällt, da kein Wechselanteil");
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(reason, nullptr);
        EXPECT_EQ(reason->x1, heading->x1);
        EXPECT_EQ(reason->y1, heading->y1 + 16);
    }
}

TEST(ConvergenceView, AnUpperIndexOutsideItsRangeIsARangeError) {
    ViewState s = model::initial_view_state();
    const auto d = std::make_unique<model::SignalData>();
    const ConvergenceFigures f = model::catalogue_convergence(1);
    Picture p;
    for (int n : {-1, 31}) {
        s.summind = n;
        EXPECT_THROW(draw_convergence(f, s, *d, p), model::RangeError);
    }
}
