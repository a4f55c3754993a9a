// SPDX-License-Identifier: GPL-3.0-or-later
// A stroke by hand becomes a few corners within half a grid step of it, and takes the place
// of the points under it.
#include "model/freehand_stroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace model;
using Points = std::vector<PeriodCorner>;

namespace {

constexpr GridSteps steps;

// The stroke of a hand: count samples of y over t from t0 to t1.
Points stroke(long double t0, long double t1, int count,
              const std::function<long double(long double)>& y) {
    Points p;
    for (int i = 0; i < count; ++i) {
        const long double t = t0 + (t1 - t0) * i / (count - 1);
        p.push_back({t, y(t)});
    }
    return p;
}

// The largest distance, in grid steps, of a stroke point from the polyline.
long double largest_deviation(const Points& stroke, const Points& polyline) {
    long double worst = 0;
    for (const PeriodCorner& p : stroke) {
        long double nearest = INFINITY;
        for (std::size_t k = 0; k + 1 < polyline.size(); ++k) {
            const PeriodCorner a = polyline[k], b = polyline[k + 1];
            const long double ax = a.t / steps.t, ay = a.y / steps.y;
            const long double dx = b.t / steps.t - ax, dy = b.y / steps.y - ay;
            const long double px = p.t / steps.t - ax, py = p.y / steps.y - ay;
            const long double l2 = dx * dx + dy * dy;
            const long double u = l2 > 0 ? std::clamp((px * dx + py * dy) / l2, 0.0L, 1.0L) : 0;
            nearest = std::min(nearest, std::hypot(px - u * dx, py - u * dy));
        }
        worst = std::max(worst, nearest);
    }
    return worst;
}

} // namespace

TEST(FreehandStroke, FewCornersWithinHalfAGridStep) {
    struct Case {
        const char* name;
        Points stroke;
        std::size_t most_corners;
    };
    const Case cases[] = {
        {"straight", stroke(0.1L, 0.9L, 200, [](long double t) { return t - 0.5L; }), 2},
        {"straight with a tremble",
         stroke(0, 1, 300, [](long double t) { return 0.5L + 0.03L * std::sin(400 * t); }), 2},
        {"triangle", stroke(0, 1, 301, [](long double t) { return 1 - 4 * std::fabs(t - 0.5L); }),
         3},
        {"sine",
         stroke(0, 1, 500, [](long double t) { return std::sin(6.283185307179586477L * t); }), 16},
        {"beyond the range", stroke(0, 1, 100, [](long double t) { return 3 * t - 1.5L; }), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Points corners = simplified_stroke(c.stroke);
        EXPECT_LE(corners.size(), c.most_corners);
        EXPECT_GE(corners.size(), 2u);
        EXPECT_EQ(check_points(corners).fault, PointFault::none);
        Points clamped = c.stroke;
        for (PeriodCorner& p : clamped) p.y = std::clamp(p.y, -own_y_limit, own_y_limit);
        EXPECT_LE(largest_deviation(clamped, corners), 0.5L);
    }
}

TEST(FreehandStroke, AStrokeIsMadeAFunctionOfTime) {
    // The hand goes back in t: those points are left out.
    const Points back_and_forth{{0.2L, 0}, {0.5L, 1}, {0.4L, -1}, {0.3L, 0}, {0.8L, 0}};
    EXPECT_EQ(simplified_stroke(back_and_forth), (Points{{0.2L, 0}, {0.5L, 1}, {0.8L, 0}}));
    // Up and down at one t: a jump keeps its two ends.
    const Points jump{{0.2L, 0}, {0.5L, 0}, {0.5L, 1}, {0.5L, 0.5L}, {0.5L, 1.2L}, {0.8L, 1.2L}};
    const Points corners = simplified_stroke(jump);
    EXPECT_EQ(check_points(corners).fault, PointFault::none);
    EXPECT_EQ(corners.front(), jump.front());
    EXPECT_EQ(corners.back(), jump.back());
    // Outside the period: clamped.
    EXPECT_EQ(simplified_stroke(Points{{-0.5L, 0}, {1.5L, 0}}), (Points{{0, 0}, {1, 0}}));
    EXPECT_TRUE(simplified_stroke(Points{{0.5L, 0}}).size() < 2);
}

TEST(FreehandStroke, ThePolylineTakesThePlaceOfThePointsUnderIt) {
    const Points square{{0, 1}, {0.5L, 1}, {0.5L, -1}, {1, -1}};
    struct Case {
        const char* name;
        Points polyline, result;
    };
    const Case cases[] = {
        {"inside a piece",
         {{0.1L, 0}, {0.3L, 0.5L}},
         {{0, 1}, {0.1L, 0}, {0.3L, 0.5L}, {0.5L, 1}, {0.5L, -1}, {1, -1}}},
        {"across the jump", {{0.25L, 0}, {0.75L, 0}}, {{0, 1}, {0.25L, 0}, {0.75L, 0}, {1, -1}}},
        {"over an end point", {{0.5L, 0}, {0.9L, 0}}, {{0, 1}, {0.5L, 0}, {0.9L, 0}, {1, -1}}},
        {"the whole period", {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(with_polyline(square, c.polyline), c.result);
    }
    EXPECT_TRUE(with_polyline(square, {}).empty());
}
