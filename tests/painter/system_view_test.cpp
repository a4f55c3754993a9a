// SPDX-License-Identifier: GPL-3.0-or-later
// The system view's texts measured in the window's font: every function through every system
// at the ends of fc and Q, in every scheme, writes each text whole inside the picture area,
// clear of the lines that part it, and in a colour that shows on the window colour.
#include "model/prepared_function.h"
#include "painter/painter_surface.h"
#include "views/picture.h"
#include "views/scene.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace

TEST(SystemViewTexts, EveryTextWholeAndVisibleInThePictureArea) {
    const LinearSystem systems[] = {
        {SystemKind::lowpass1, 0.1L, 0.707L}, {SystemKind::highpass1, 30, 0.707L},
        {SystemKind::lowpass2, 1, 20},        {SystemKind::lowpass2, 0.1L, 0.5L},
        {SystemKind::bandpass, 30, 20},       {SystemKind::bandpass, 1.5L, 0.707L},
    };
    for (int scheme = 1; scheme <= 3; ++scheme)
        for (int nr = 1; nr <= 22; ++nr)
            for (int n : {0, 30}) {
                prepared_function::Prepared p(
                    {.nr = nr, .n = n, .arg_t = nr % 2 == 0, .scheme = scheme});
                for (const LinearSystem& system : systems) {
                    SCOPED_TRACE(testing::Message()
                                 << "scheme " << scheme << ", F" << nr << ", n = " << n
                                 << ", system " << static_cast<int>(system.kind));
                    views::Scene scene = views::scene_of(views::ViewKind::system, p.s, *p.d);
                    scene.system = system;
                    views::Picture picture;
                    views::draw(scene, picture);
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
