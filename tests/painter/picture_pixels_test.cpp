// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as the painter surface paints them, read pixel by pixel: the extents of
// frames and markers, bars near their base row, the line spectrum's fixed texts in the
// foreground colour, and texts kept whole left of the control panel.
#include "painter/painter_surface.h"
#include "views/even_odd_view.h"
#include "views/function_view.h"
#include "views/picture.h"
#include "views/spektrum_view.h"

#include "model/prepared_function.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace views;
using model::Colour;
using model::SignalData;
using model::ViewState;
using prepared_function::Prepared;

namespace {

using Drawing = std::function<void(Surface&)>;

QImage paint(const Drawing& draw) {
    QImage image(1016, 714, QImage::Format_RGB32);
    image.fill(Qt::black);
    painter::PainterSurface surface(image);
    draw(surface);
    surface.finish();
    return image;
}

bool is(const QImage& image, int x, int y, Colour c) {
    return image.pixel(x, y) == qRgb(c.r, c.g, c.b);
}

ViewState scheme(int k) {
    ViewState s = model::initial_view_state();
    model::apply_colour_scheme(s, k);
    return s;
}

void draw_spectrum(bool kart, bool reell, const ViewState& s, const SignalData& d, Surface& g) {
    ViewState in_form = s;
    in_form.spectrum_form = static_cast<model::SpectrumForm>((reell ? 0 : 2) + (kart ? 0 : 1));
    views::zeichne_spek(in_form, d, g);
}

Drawing spectrum(bool kart, bool reell, const ViewState& s, const SignalData& d) {
    return [=](Surface& g) { draw_spectrum(kart, reell, s, d, g); };
}

// Pixels of colour c in the rows y .. y + rows - 1 left of the control panel.
int ink_in_rows(const QImage& image, Colour c, int y, int rows);

// Pixels of colour c among n pixels from (x, y) in steps (dx, dy).
int count(const QImage& image, Colour c, int x, int y, int dx, int dy, int n) {
    int found = 0;
    for (int k = 0; k < n; ++k) found += is(image, x + k * dx, y + k * dy, c);
    return found;
}

int ink_in_rows(const QImage& image, Colour c, int y, int rows) {
    int found = 0;
    for (int row = y; row < y + rows; ++row) found += count(image, c, 0, row, 1, 0, 751);
    return found;
}

} // namespace

// The 3-pixel grey frame lies inside its rectangle on all four sides.
TEST(PicturePixels, FramesAreThreePixelsWideInsideTheirRectangle) {
    const ViewState s = scheme(1);
    const Prepared p(s);
    const SignalData& d = *p.d;
    const QImage function_view =
        paint([&](Surface& g) { views::zeichne_fkt(s, d, g); });    // frame (2, 36) to (750, 677)
    const QImage spectrum_view = paint(spectrum(true, true, s, d)); // (-12, 36) to (760, 667)
    struct Probe {
        const char* side;
        const QImage& image;
        bool across_columns; // probe along a row, else along a column
        int at, outside_before, first, last, outside_after;
    };
    const Probe probes[] = {
        {"left", function_view, true, 300, 1, 2, 4, 5},
        {"right", function_view, true, 300, 746, 747, 749, 750},
        {"top", function_view, false, 60, 35, 36, 38, 39},
        {"bottom", function_view, false, 60, 673, 674, 676, 677},
        {"spectrum top", spectrum_view, false, 300, 35, 36, 38, 39},
        {"spectrum bottom", spectrum_view, false, 300, 663, 664, 666, 667},
    };
    const Colour grey = model::colours::grey;
    for (const Probe& p : probes) {
        const auto grey_at = [&](int k) {
            return p.across_columns ? is(p.image, k, p.at, grey) : is(p.image, p.at, k, grey);
        };
        EXPECT_FALSE(grey_at(p.outside_before)) << p.side;
        for (int k = p.first; k <= p.last; ++k) EXPECT_TRUE(grey_at(k)) << p.side << ' ' << k;
        EXPECT_FALSE(grey_at(p.outside_after)) << p.side;
    }
}

// F1 has no cosine terms: every a[n] and c_re[n] marker lies on its base row, without a bar,
// as a 5 x 5 outline that is hollow inside and apart from its neighbours (6 columns apart in
// the complex forms).
TEST(PicturePixels, MarkersAreHollowFiveByFiveOutlines) {
    const ViewState s = scheme(1);
    const Prepared p(s);
    const SignalData& d = *p.d;
    const Colour c = s.farbe[4];
    for (const bool reell : {true, false}) {
        const QImage image = paint(spectrum(true, reell, s, d));
        const int columns = reell ? 31 : 61, step = reell ? 12 : 6, y = 191;
        for (int k = 0; k < columns; ++k) {
            const int x = 90 + step * k;
            EXPECT_EQ(count(image, c, x - 2, y - 2, 1, 0, 5), 5) << x; // top
            EXPECT_EQ(count(image, c, x - 2, y + 2, 1, 0, 5), 5) << x; // bottom
            EXPECT_EQ(count(image, c, x - 2, y - 1, 0, 1, 3), 3) << x; // left
            EXPECT_EQ(count(image, c, x + 2, y - 1, 0, 1, 3), 3) << x; // right
            for (int row = y - 1; row <= y + 1; ++row)
                EXPECT_EQ(count(image, c, x - 1, row, 1, 0, 3), 0) << x << ' ' << row;
            EXPECT_EQ(count(image, c, x + 3, y - 3, 0, 1, 7), 0) << x; // gap to the right
            EXPECT_EQ(count(image, c, x - 2, y - 3, 1, 0, 5), 0) << x; // nothing above
            EXPECT_EQ(count(image, c, x - 2, y + 3, 1, 0, 5), 0) << x; // nothing below
        }
    }
}

// A marker within 2 rows of its base row stands alone; from 3 rows on a bar joins it.
TEST(PicturePixels, MarkersNearTheBaseRowHaveNoBar) {
    const ViewState s = scheme(1);
    SignalData d;
    d.a[0] = 132; // scale 132: one unit is one pixel
    const int rows_below_base[] = {-3, -2, -1, 0, 1, 2, 3};
    for (int n = 1; n <= 7; ++n) d.a[n] = -rows_below_base[n - 1];
    const QImage image = paint(spectrum(true, true, s, d));
    Picture ops;
    draw_spectrum(true, true, s, d, ops);
    const Colour c = s.farbe[4];
    const int base = 191;
    for (int n = 1; n <= 7; ++n) {
        const int x = 90 + 12 * n, dy = rows_below_base[n - 1], y = base + dy;
        const bool bar = std::abs(dy) > 2;
        for (int row = y - 1; row <= y + 1; ++row) // hollow: nothing but a bar's end inside
            if (!bar || (row - y) * dy > 0) {
                EXPECT_EQ(count(image, c, x - 1, row, 1, 0, 3), 0) << dy << ' ' << row;
            }
        int outside = 0; // on the marker's column, above and below it
        for (int row = base - 6; row <= base + 6; ++row)
            if (row < y - 2 || row > y + 2) outside += is(image, x, row, c);
        EXPECT_EQ(outside > 0, bar) << dy;
        EXPECT_EQ(is(image, x, base, c), std::abs(dy) >= 2) << dy; // outline or bar

        std::size_t marker = 0;
        while (!(ops.ops()[marker].kind == Op::Kind::rect && ops.ops()[marker].x1 == x - 2 &&
                 ops.ops()[marker].y1 == y - 2))
            ++marker;
        const Op& next = ops.ops()[marker + 1];
        EXPECT_EQ(next.kind == Op::Kind::line, bar) << dy;
        if (bar) {
            EXPECT_EQ(next.y1, base) << dy;
            EXPECT_EQ(next.y2, dy > 0 ? y - 2 : y + 2) << dy; // 2 rows short, towards the base
        }
    }
}

// Header, column titles, index numbers and table separators take the foreground colour:
// white on the black start-up scheme, black (as before) in schemes 1 and 3.
TEST(PicturePixels, SpectrumFixedTextsShowInEveryScheme) {
    const auto fixed_op = [](const Op& op) {
        return (op.kind == Op::Kind::text &&
                (op.y1 == 646 || op.y1 == 333 || (op.x1 >= 480 && op.y1 < 61))) ||
               (op.kind == Op::Kind::line && op.pen.width == 1 && op.x1 == 480 && op.x2 == 760);
    };
    for (const int k : {1, 2, 3}) {
        const Prepared f17({.function = 17, .scheme = k});
        const ViewState& s = f17.s;
        const SignalData& d = *f17.d;
        for (const bool reell : {true, false})
            for (const bool kart : {true, false}) {
                Picture p;
                draw_spectrum(kart, reell, s, d, p);
                int fixed = 0;
                for (const Op& op : p.ops()) {
                    if (!fixed_op(op)) continue;
                    ++fixed;
                    const bool grey_line =
                        op.kind == Op::Kind::line && reell && !kart; // amplitude and phase
                    EXPECT_EQ(op.kind == Op::Kind::line ? op.pen.colour : op.colour,
                              grey_line ? model::colours::grey : s.vg_farbe)
                        << k << op.to_string();
                }
                EXPECT_EQ(fixed, (reell ? 13 : 11) + 1 + 2 + 6 + 1) << k; // numbers, arrow,
                                                                          // header, titles

                const QImage image = paint(spectrum(kart, reell, s, d));
                const auto ink = [&](int x1, int y1, int x2, int y2) {
                    int found = 0;
                    for (int y = y1; y < y2; ++y)
                        found += count(image, s.vg_farbe, x1, y, 1, 0, x2 - x1);
                    return found;
                };
                EXPECT_GT(ink(8, 646, 740, 660), 400) << k << kart << reell;  // header
                EXPECT_GT(ink(482, 43, 750, 58), 100) << k << kart << reell;  // titles
                EXPECT_GT(ink(80, 333, 470, 346), 100) << k << kart << reell; // index axis
                if (!(reell && !kart)) { // the separator under the group of n = 15 or n = 0
                    EXPECT_EQ(count(image, s.vg_farbe, 481, 360, 1, 0, 269), 269) << k;
                }
            }
    }
}

namespace {

struct LongText {
    const char* name;
    Drawing draw;
    int x, y, font_height;
    std::string text;
    Colour colour;
    int right_end; // the text ends before this column
};

ViewState halved(bool arg_t) {
    ViewState s = scheme(1);
    s.arg_t = arg_t;
    for (int k = 0; k < model::max_halvings; ++k) model::xmax_halb(s);
    return s;
}

LongText interval_end(bool arg_t) {
    const ViewState s = halved(arg_t);
    return {arg_t ? "t max" : "X max",
            [s](Surface& g) { views::zeichne_fkt(s, *Prepared(s).d, g); },
            arg_t ? 675 : 670,
            627,
            default_font_height,
            (arg_t ? "t max = T / " : "X max = 2*PI / ") + std::to_string(1 << 20),
            s.vg_farbe,
            746}; // one column clear of the frame at 747
}

// The interval text of F22 with argument X, the longest, left of the partial-sum text.
LongText interval_text() {
    ViewState s = scheme(1);
    s.fktnr = 22;
    s.arg_t = false;
    return {"interval",
            [s](Surface& g) { views::zeichne_fkt(s, *Prepared(s).d, g); },
            82,
            644,
            default_font_height,
            " INTERVALL EINER PERIODE VON  F22 ( X ) :  0 <= X < 2*PI",
            s.vg_farbe,
            382};
}

// The symmetry text of display number nr in row r (0: F, 1: g, 2: u), line 1 or 2.
LongText symmetry(int nr, int r, int line, std::string text) {
    ViewState s = scheme(1);
    s.fktnr = nr;
    const int row_slots[] = {6, 8, 9};
    const int y0 = 146 + 210 * r;
    return {"symmetry",
            [s](Surface& g) { views::zeichne_ger_unger(s, g); },
            632,
            line == 1 ? y0 - 16 : y0 + 24,
            default_font_height,
            std::move(text),
            s.farbe[row_slots[r]],
            751};
}

} // namespace

// The longest texts at the deepest interval and every symmetry text, measured with the font
// the surface paints them in: each stays where it is placed when it fits, else it ends just
// before the column it must not reach; either way it is painted whole.
TEST(PicturePixels, LongTextsAreWholeLeftOfTheControlPanel) {
    LongText heading = symmetry(1, 0, 1, "SYMMETRIE(N):");
    heading.y = 90;
    heading.font_height = 18;
    const LongText cases[] = {
        interval_end(true),
        interval_end(false),
        interval_text(),
        heading,
        symmetry(1, 0, 1, "UNGERADE"),
        symmetry(1, 1, 1, "############"),
        symmetry(9, 0, 1, "UNGERADE  und"),
        symmetry(9, 0, 2, "UNGERADE HP- SYMM."),
        symmetry(10, 0, 1, "GERADE  und"),
        symmetry(11, 0, 1, "UNGERADE HP-SYMM."),
        symmetry(2, 0, 1, "GERADE"),
        symmetry(8, 0, 2, "GERADE HP- SYMM."),
        symmetry(6, 0, 2, "UMGERADE HP- SYMM."),
        symmetry(16, 0, 1, "KEINE"),
        symmetry(18, 1, 1, "GERADE und"),
        symmetry(18, 1, 2, "GERADE HP-SYMM."),
        symmetry(18, 2, 1, "UNGERADE und"),
        symmetry(18, 2, 2, "UNGERADE HP-SYMM."),
    };
    for (const LongText& c : cases) {
        const QFontMetrics metrics(painter::PainterSurface::font_for_height(c.font_height));
        const int last_ink = metrics.boundingRect(QString::fromStdString(c.text)).right();
        const bool fits = c.x + last_ink < c.right_end;
        const int x = fits ? c.x : c.right_end - 1 - last_ink;
        const auto alone_at = [&c](int at) {
            return paint([&c, at](Surface& g) {
                g.repaint(model::colours::white); // the window colour of scheme 1
                g.set_font_height(c.font_height);
                g.set_font_colour(c.colour);
                g.text_out(at, c.y, c.text);
            });
        };
        const QImage picture = paint(c.draw), alone = alone_at(x), whole = alone_at(100);
        int ink = 0, missing = 0;
        for (int row = c.y; row < c.y + 24; ++row)
            for (int col = 0; col < 751; ++col) {
                if (!is(alone, col, row, c.colour)) continue;
                ++ink;
                missing += !is(picture, col, row, c.colour);
            }
        EXPECT_EQ(missing, 0) << c.name << ": " << c.text;
        EXPECT_EQ(ink, ink_in_rows(whole, c.colour, c.y, 24)) << c.text; // not clipped
        EXPECT_GT(ink, 20) << c.text;
        EXPECT_LT(x + last_ink, c.right_end) << c.text;
        for (int row = c.y; row < c.y + 24; ++row) // nothing of it at or after the column
            EXPECT_EQ(count(picture, c.colour, c.right_end, row, 1, 0, 751 - c.right_end), 0)
                << c.text << ' ' << row;
    }
}
