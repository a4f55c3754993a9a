// SPDX-License-Identifier: GPL-3.0-or-later
// The stamped copies of one-pixel lines against the copies stroked one by one, as the
// painter surface strokes them at a pixel ratio: the same pixels for random polylines and
// dashed and dotted lines, steep and flat, short and long, cut by the clip; and nothing
// drawn where a copy would come near the image's edge.
#include "painter/thin_line_copies.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <random>
#include <vector>

using painter::ThinLineCopies;

namespace {

constexpr int logical_width = 400, logical_height = 300;
const QColor background(10, 20, 30);
const QRect logical_clip(0, 0, 290, logical_height); // cuts the right part of the lines

enum class Kind { polyline, dashes, dots };

struct Case {
    const char* name;
    Kind kind;
    int k;
    int steepness; // the largest step up or down from one point to the next
};

QPen pen_of(Kind kind, int k) {
    QPen pen(QColor(255, 255, 0), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    if (kind == Kind::dashes) pen.setDashPattern({4.0 * k, 2.0 * k});
    if (kind == Kind::dots) pen.setDashPattern({1.0 * k, 2.0 * k});
    return pen;
}

// A random walk left to right, as the curves run, and some lines in any direction.
std::vector<QLine> random_lines(std::mt19937& random, int steepness) {
    std::uniform_int_distribution<int> step(-steepness, steepness);
    std::vector<QLine> lines;
    QPoint p(4, logical_height / 2);
    for (int x = 5; x < logical_width - 5; x += 1 + x % 3) {
        const QPoint q(x, std::clamp(p.y() + step(random), 4, logical_height - 8));
        lines.emplace_back(p, q);
        p = q;
    }
    std::uniform_int_distribution<int> column(4, logical_width - 8), row(4, logical_height - 8);
    for (int n = 0; n < 40; ++n) {
        const QPoint a(column(random), row(random));
        lines.emplace_back(a, n % 4 == 0 ? a : QPoint(column(random), row(random)));
    }
    return lines;
}

// Solid lines go to Qt as polylines, where each line starts at the end of the last.
void stroke(QPainter& p, Kind kind, const std::vector<QLine>& lines) {
    if (kind != Kind::polyline) {
        p.drawLines(lines.data(), static_cast<int>(lines.size()));
        return;
    }
    std::vector<QPoint> chain;
    for (const QLine& l : lines) {
        if (!chain.empty() && chain.back() != l.p1()) {
            p.drawPolyline(chain.data(), static_cast<int>(chain.size()));
            chain.clear();
        }
        if (chain.empty()) chain.push_back(l.p1());
        chain.push_back(l.p2());
    }
    p.drawPolyline(chain.data(), static_cast<int>(chain.size()));
}

QImage blank(int k) {
    QImage image(logical_width * k, logical_height * k, QImage::Format_RGB32);
    image.setDevicePixelRatio(k);
    image.fill(background);
    return image;
}

// The K × K copies, each stroked with the painter moved by whole device pixels.
QImage stroked_copies(const Case& c, const std::vector<QLine>& lines) {
    QImage image = blank(c.k);
    QPainter p(&image);
    p.setClipRect(logical_clip);
    p.setPen(pen_of(c.kind, c.k));
    for (int i = 0; i < c.k; ++i)
        for (int j = 0; j < c.k; ++j) {
            p.setTransform(QTransform::fromTranslate(qreal(i) / c.k, qreal(j) / c.k));
            stroke(p, c.kind, lines);
        }
    return image;
}

bool stamp(ThinLineCopies& copies, QImage& image, const Case& c, const std::vector<QLine>& lines) {
    const QRect device_clip(logical_clip.topLeft() * c.k, logical_clip.size() * c.k);
    return copies.draw(image, c.k, device_clip, pen_of(c.kind, c.k), lines,
                       [&](QPainter& p) { stroke(p, c.kind, lines); });
}

} // namespace

TEST(ThinLineCopies, TheSamePixelsAsEveryCopyStroked) {
    const Case cases[] = {
        {"flat polyline at 2", Kind::polyline, 2, 3},
        {"steep polyline at 2", Kind::polyline, 2, 60},
        {"steep polyline at 3", Kind::polyline, 3, 60},
        {"dashes at 2", Kind::dashes, 2, 20},
        {"dots at 3", Kind::dots, 3, 20},
    };
    ThinLineCopies copies; // one for all, as a surface keeps it: its scratch is reused
    std::mt19937 random(13);
    for (const Case& c : cases)
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
            const std::vector<QLine> lines = random_lines(random, c.steepness);
            QImage image = blank(c.k);
            ASSERT_TRUE(stamp(copies, image, c, lines));
            const QImage expected = stroked_copies(c, lines);
            ASSERT_NE(expected, blank(c.k)); // something was drawn
            EXPECT_EQ(image, expected);
        }
}

TEST(ThinLineCopies, DeclinesNearTheImagesEdge) {
    const Case c{"polyline at 2", Kind::polyline, 2, 3};
    ThinLineCopies copies;
    for (const QLine& edge : {QLine(-1, 10, 50, 10), QLine(10, 0, 10, logical_height),
                              QLine(10, 10, logical_width, 10)}) {
        QImage image = blank(c.k);
        EXPECT_FALSE(stamp(copies, image, c, {QLine(20, 20, 30, 40), edge}))
            << edge.x1() << ',' << edge.y1() << ' ' << edge.x2() << ',' << edge.y2();
        EXPECT_EQ(image, blank(c.k));
    }
}
