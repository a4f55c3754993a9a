// SPDX-License-Identifier: GPL-3.0-or-later
// The views drawn at a device pixel ratio other than 1 (a high-density screen, a zoomed
// window, a window zoomed below 1): still aliased, so every pixel has one of the colours the
// view draws with, and still the same picture as at 1, scaled.
#include "model/prepared_function.h"
#include "painter/painter_surface.h"
#include "views/even_odd_view.h"
#include "views/function_view.h"
#include "views/picture.h"
#include "views/spektrum_view.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace {

enum class View { function, spectrum, complex_spectrum, evenodd };

// Draws a view of function nr under the colour scheme onto any surface.
std::function<void(views::Surface&)> drawing(View view, int nr, int scheme) {
    return [=](views::Surface& surface) {
        const prepared_function::Prepared p({.function = nr, .n = 7, .scheme = scheme});
        const model::ViewState& s = p.s;
        const model::SignalData& d = *p.d;
        surface.set_pen_colour(s.vg_farbe);
        surface.set_font_colour(s.vg_farbe);
        switch (view) {
        case View::function:
            views::zeichne_fkt(s, d, surface);
            break;
        case View::spectrum:
            views::zeichne_spek(s, d, surface);
            break;
        case View::complex_spectrum: {
            model::ViewState complex = s;
            complex.spectrum_form = model::SpectrumForm::mag_phase;
            views::zeichne_spek(complex, d, surface);
            break;
        }
        case View::evenodd:
            views::zeichne_ger_unger(s, surface);
            break;
        }
    };
}

QRgb rgb(model::Colour c) {
    return qRgb(c.r, c.g, c.b);
}

// The colours a picture draws with: the window colour, every pen and every text colour.
std::set<QRgb> colours_of(const views::Picture& picture) {
    std::set<QRgb> colours;
    for (const views::Op& op : picture.ops())
        colours.insert(rgb(op.kind == views::Op::Kind::line || op.kind == views::Op::Kind::rect
                               ? op.pen.colour
                               : op.colour));
    return colours;
}

QImage drawn_at(qreal ratio, const std::function<void(views::Surface&)>& draw) {
    QImage image(static_cast<int>(std::lround(1016 * ratio)),
                 static_cast<int>(std::lround(714 * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    painter::PainterSurface surface(image);
    draw(surface);
    surface.finish();
    return image;
}

} // namespace

TEST(ScaledPicture, OnlyTheViewsOwnColoursAtEveryRatio) {
    const View views_[] = {View::function, View::spectrum, View::complex_spectrum, View::evenodd};
    const qreal ratios[] = {0.75, 0.9, 1.25, 1.5, 2};
    for (View view : views_)
        for (int scheme = 1; scheme <= 3; ++scheme) {
            const auto draw = drawing(view, 9, scheme);
            views::Picture picture;
            draw(picture);
            const std::set<QRgb> allowed = colours_of(picture);
            for (qreal ratio : ratios) {
                SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view) << " scheme "
                                                << scheme << " ratio " << ratio);
                const QImage image = drawn_at(ratio, draw);
                int strangers = 0;
                QRgb first = 0;
                for (int y = 0; y < image.height(); ++y) {
                    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                    for (int x = 0; x < image.width(); ++x)
                        if (!allowed.contains(line[x] | 0xff000000u)) {
                            if (!strangers++) first = line[x];
                        }
                }
                EXPECT_EQ(strangers, 0) << "first blended colour " << std::hex << first;
            }
        }
}

// At ratio 2 the picture is the one at 1 drawn twice as large: the frame of the function
// view lies at twice its place and is twice as wide, and right of the canvas, under the
// control panel, nothing is drawn.
TEST(ScaledPicture, TheSamePictureScaled) {
    const auto draw = drawing(View::function, 1, 2);
    const QImage one = drawn_at(1, draw);
    const QImage two = drawn_at(2, draw);
    ASSERT_EQ(two.size(), QSize(2032, 1428));
    EXPECT_EQ(one.pixel(3, 40), qRgb(128, 128, 128)); // the grey frame
    EXPECT_EQ(two.pixel(6, 80), qRgb(128, 128, 128));
    // The frame's left edge is twice as wide.
    const auto grey_run = [](const QImage& image, int y) {
        int n = 0;
        for (int x = 0; x < 20; ++x) n += image.pixel(x, y) == qRgb(128, 128, 128);
        return n;
    };
    EXPECT_EQ(grey_run(two, 80), 2 * grey_run(one, 40));
    for (int y = 0; y < two.height(); y += 7) EXPECT_EQ(two.pixel(1600, y), qRgb(0, 0, 0)) << y;
}

// A one-pixel line at a ratio above 1 is a solid band as wide as the ratio rounded: every
// column it crosses has exactly that many inked pixels, one under the other, for a flat, a
// steep and a diagonal line, at whole and at broken ratios.
TEST(ScaledPicture, AThinLineIsASolidBand) {
    const QRgb ink = qRgb(255, 255, 0);
    for (const qreal ratio : {1.5, 2.0, 3.0})
        for (const QLine line :
             {QLine(100, 200, 600, 200), QLine(100, 200, 600, 230), QLine(100, 100, 400, 400)}) {
            SCOPED_TRACE(testing::Message()
                         << "ratio " << ratio << ", line to " << line.x2() << ',' << line.y2());
            const QImage image = drawn_at(ratio, [&](views::Surface& surface) {
                surface.set_pen_colour({255, 255, 0});
                surface.line(line.x1(), line.y1(), line.x2(), line.y2());
            });
            const int width = static_cast<int>(std::nearbyint(ratio));
            const int from = static_cast<int>(std::ceil((line.x1() + 1) * ratio));
            const int to = static_cast<int>((line.x2() - 1) * ratio);
            for (int x = from; x < to; x += 7) {
                int first = -1, count = 0;
                for (int y = 0; y < image.height(); ++y)
                    if (image.pixel(x, y) == ink) {
                        if (first < 0) first = y;
                        ++count;
                    }
                ASSERT_GE(first, 0) << "column " << x;
                EXPECT_GE(count, width) << "column " << x;
                for (int y = first; y < first + count; ++y)
                    ASSERT_EQ(image.pixel(x, y), ink) << "hole at " << x << ',' << y;
            }
        }
}

// Below 1 the picture shrinks with the window as it grows above 1: the function view's grey
// box is whole on all four sides where its edges lie at the ratio, and nothing is drawn
// outside the picture area, neither under the control panel nor above the title line or
// below the info line.
TEST(ScaledPicture, BelowOneTheWholePictureShrinks) {
    struct Row {
        const char* name;
        View view;
        qreal ratio;
    };
    const Row rows[] = {
        {"function 0.75", View::function, 0.75}, {"function 0.9", View::function, 0.9},
        {"spectrum 0.75", View::spectrum, 0.75}, {"even/odd 0.75", View::evenodd, 0.75},
        {"even/odd 0.9", View::evenodd, 0.9},
    };
    const QRgb grey = qRgb(128, 128, 128), black = qRgb(0, 0, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const qreal r = row.ratio;
        const QImage image = drawn_at(r, drawing(row.view, 1, 2));
        ASSERT_EQ(image.size(), QSize(qRound(1016 * r), qRound(714 * r)));
        const auto at = [r](int v) { return static_cast<int>(std::nearbyint(v * r)); };
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (x >= at(751) || y < at(34) || y >= at(678)) {
                    ASSERT_EQ(image.pixel(x, y), black) << "drawn at " << x << ',' << y;
                }
        if (row.view != View::function) continue;
        // The box runs from (2, 36) to (750, 677) at 1.
        const auto grey_in = [&](QRect band) {
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x)
                    if (image.pixel(x, y) == grey) return true;
            return false;
        };
        for (int y = at(40); y < at(674); ++y) {
            EXPECT_TRUE(grey_in(QRect(QPoint(at(1), y), QPoint(at(4), y)))) << "left, row " << y;
            EXPECT_TRUE(grey_in(QRect(QPoint(at(748), y), QPoint(at(751) - 1, y))))
                << "right, row " << y;
        }
        for (int x = at(6); x < at(746); ++x) {
            EXPECT_TRUE(grey_in(QRect(QPoint(x, at(35)), QPoint(x, at(38)))))
                << "top, column " << x;
            EXPECT_TRUE(grey_in(QRect(QPoint(x, at(675)), QPoint(x, at(678) - 1))))
                << "bottom, column " << x;
        }
    }
}
