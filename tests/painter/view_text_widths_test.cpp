// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the convergence and system views measured in the window's font: each text
// whole inside the picture area and in a colour that shows on the window colour; the system
// view's clear of the lines that part it.
#include "model/constants.h"
#include "model/own_function.h"
#include "model/prepared_function.h"
#include "painter/painter_surface.h"
#include "views/convergence_view.h"
#include "views/own_function_curves.h"
#include "views/picture.h"
#include "views/system_view.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using model::LinearSystem;
using model::SystemKind;
using views::Op;

namespace {

int width_of(const Op& text) {
    return QFontMetrics(painter::PainterSurface::font_for_height(text.font_height))
        .horizontalAdvance(QString::fromStdString(text.text));
}

// Whether the text's box touches a grey frame line of width 3.
bool crosses_frame(const Op& text, int width, const views::Picture& picture) {
    for (const Op& op : picture.ops()) {
        if (op.kind != Op::Kind::line || op.pen.width != 3 ||
            !(op.pen.colour == model::colours::grey))
            continue;
        const int left = std::min(op.x1, op.x2) - 1, right = std::max(op.x1, op.x2) + 1;
        const int top = std::min(op.y1, op.y2) - 1, bottom = std::max(op.y1, op.y2) + 1;
        if (text.x1 <= right && text.x1 + width >= left && text.y1 <= bottom && text.y1 + 12 >= top)
            return true;
    }
    return false;
}

// Each text of the convergence view whole in the picture area left of the control panel,
// between the title and the info panel, in a colour that shows on the window colour; every
// line of the view's own in the picture area (only the frame, as the line spectrum's, runs on
// under the panels).
void expect_convergence_inside(const views::Picture& picture, const model::ViewState& s) {
    const std::vector<Op>& ops = picture.ops();
    for (std::size_t i = 5; i < ops.size(); ++i) {
        const Op& op = ops[i];
        if (op.kind == Op::Kind::text) {
            EXPECT_GE(op.x1, 0) << op.text;
            EXPECT_LE(op.x1 + width_of(op), 751) << op.text;
            EXPECT_GE(op.y1, 38) << op.text;
            EXPECT_LE(op.y1 + 12, 678) << op.text;
            EXPECT_FALSE(op.colour == s.window_colour) << op.text;
        } else {
            EXPECT_LE(std::max(op.x1, op.x2), 750) << op.to_string();
            EXPECT_GE(std::min(op.y1, op.y2), 38) << op.to_string();
            EXPECT_LE(std::max(op.y1, op.y2), 634) << op.to_string();
        }
    }
}

} // namespace

// Every function at both ends of n and between, in every scheme; and a constant own function,
// whose reason for no distortion factor takes a line of its own.
TEST(ViewTextWidths, ConvergenceViewInsideThePictureArea) {
    for (int scheme = 1; scheme <= 3; ++scheme)
        for (int nr = 1; nr <= model::function_count; ++nr)
            for (int n : {0, 5, 30}) {
                SCOPED_TRACE(testing::Message() << "F" << nr << " n = " << n);
                const prepared_function::Prepared p({.function = nr, .n = n, .scheme = scheme});
                views::Picture picture;
                views::draw_convergence(views::convergence_of(p.s, *p.d), p.s, *p.d, picture);
                expect_convergence_inside(picture, p.s);
            }
    for (const long double y : {0.0L, 1.0L, -1.5L}) {
        SCOPED_TRACE(static_cast<double>(y));
        const model::OwnFunction constant{"", {{0, y}, {1, y}}};
        model::ViewState s = model::initial_view_state();
        const auto d = std::make_unique<model::SignalData>();
        model::fkt_daten(model::own_function_entry(constant), s, *d);
        views::Picture picture;
        views::draw_convergence(views::own_convergence(constant, *d), s, *d, picture);
        expect_convergence_inside(picture, s);
    }
}

TEST(ViewTextWidths, SystemViewWholeVisibleAndClearOfItsFrame) {
    const LinearSystem systems[] = {
        {SystemKind::lowpass1, 0.1L, 0.707L}, {SystemKind::highpass1, 30, 0.707L},
        {SystemKind::lowpass2, 1, 20},        {SystemKind::lowpass2, 0.1L, 0.5L},
        {SystemKind::bandpass, 30, 20},       {SystemKind::bandpass, 1.5L, 0.707L},
    };
    for (int scheme = 1; scheme <= 3; ++scheme)
        for (int nr = 1; nr <= model::function_count; ++nr)
            for (int n : {0, 30}) {
                prepared_function::Prepared p(
                    {.function = nr, .n = n, .arg_t = nr % 2 == 0, .scheme = scheme});
                for (const LinearSystem& system : systems) {
                    SCOPED_TRACE(testing::Message()
                                 << "scheme " << scheme << ", F" << nr << ", n = " << n
                                 << ", system " << static_cast<int>(system.kind));
                    views::Picture picture;
                    std::string name = "F";
                    name += std::to_string(nr);
                    views::draw_system(model::compare_through(system, p.d->a, p.d->b, p.s.summind),
                                       *p.d, name, p.s, picture);
                    for (const Op& op : picture.ops()) {
                        if (op.kind != Op::Kind::text) continue;
                        EXPECT_GE(op.x1, 4) << op.text;
                        EXPECT_LE(op.x1 + width_of(op), 749) << op.text;
                        EXPECT_GE(op.y1, 38) << op.text;
                        EXPECT_LE(op.y1 + 12, 676) << op.text;
                        EXPECT_FALSE(op.colour == p.s.window_colour) << op.text;
                        EXPECT_FALSE(crosses_frame(op, width_of(op), picture)) << op.text;
                    }
                }
            }
}
