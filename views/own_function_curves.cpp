// SPDX-License-Identifier: GPL-3.0-or-later
// FE's curves are straight pieces between corners, so each curve of the views is known
// exactly from its corners: F(−t), g and u have their corners where F or F(−t) has one, and
// two straight-piece functions agree everywhere when they agree at two inner points of every
// piece between their common corners.
#include "views/own_function_curves.h"

#include "model/constants.h"
#include "model/own_convergence.h"
#include "views/pixel.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace views {

namespace {

enum class Side { left, right };

// A periodic function of t (in periods), as a limit from one side.
using Signal = std::function<long double(long double t, Side side)>;

// The limit of the period curve at t from the given side; the curve repeats with period 1.
long double curve_value(const std::vector<model::PeriodCorner>& curve, long double t, Side side) {
    // Into [0, 1) for a limit from the right, into (0, 1] for one from the left.
    long double u = t - std::floor(t);
    if (side == Side::left && u == 0) u = 1;
    const auto after = [](long double v, const model::PeriodCorner& c) { return v < c.t; };
    const auto not_before = [](const model::PeriodCorner& c, long double v) { return c.t < v; };
    // The piece from curve[j − 1] to curve[j] that holds u on the given side.
    const auto it = side == Side::right
                        ? std::upper_bound(curve.begin(), curve.end(), u, after)
                        : std::lower_bound(curve.begin(), curve.end(), u, not_before);
    const std::size_t j = std::clamp<std::size_t>(it - curve.begin(), 1, curve.size() - 1);
    const model::PeriodCorner& p = curve[j - 1];
    const model::PeriodCorner& q = curve[j];
    return p.y + (q.y - p.y) * (u - p.t) / (q.t - p.t);
}

Side opposite(Side side) {
    return side == Side::left ? Side::right : Side::left;
}

// F, F(−t), g and u, and the corner places of F within a period.
struct Parts {
    std::vector<model::PeriodCorner> curve;
    std::vector<long double> corners; // of F in [0, 1)

    explicit Parts(std::span<const model::PeriodCorner> points) : curve(own_period_curve(points)) {
        for (const model::PeriodCorner& c : curve) corners.push_back(c.t - std::floor(c.t));
    }

    Signal signal(Curve c) const {
        const auto f = [this](long double t, Side side) { return curve_value(curve, t, side); };
        const auto f_minus = [f](long double t, Side side) { return f(-t, opposite(side)); };
        switch (c) {
        case Curve::f:
            return f;
        case Curve::f_minus:
            return f_minus;
        case Curve::g:
            return [f, f_minus](long double t, Side side) {
                return (f(t, side) + f_minus(t, side)) / 2;
            };
        case Curve::u:
            return [f, f_minus](long double t, Side side) {
                return (f(t, side) - f_minus(t, side)) / 2;
            };
        }
        return f;
    }

    // The corner places of F and F(−t) within a period, and those half a period on: every
    // curve and its mirror and shifted images are straight between them.
    std::vector<long double> all_corners() const {
        std::vector<long double> out{0, 1};
        for (const long double b : corners)
            for (const long double v : {b, -b, b + 0.5L, 0.5L - b})
                out.push_back(v - std::floor(v));
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }
};

// Value agreement of the straight-piece curves, to rounding of the interpolation.
bool same(long double a, long double b) {
    return std::fabs(a - b) <= 1E-9L;
}

// Whether relation holds for h at two inner points of every piece between places.
bool holds(const std::vector<long double>& places, const Signal& h,
           bool (*relation)(const Signal&, long double)) {
    for (std::size_t k = 0; k + 1 < places.size(); ++k) {
        const long double step = (places[k + 1] - places[k]) / 3;
        if (!relation(h, places[k] + step) || !relation(h, places[k] + 2 * step)) return false;
    }
    return true;
}

struct SymmetryName {
    std::string_view alone, with_half_wave; // the second with "und" for a following line
};

constexpr SymmetryName even_name{"GERADE", "GERADE  und"};
constexpr SymmetryName odd_name{"UNGERADE", "UNGERADE  und"};
constexpr std::string_view even_half_wave = "GERADE HP-SYMM.";
constexpr std::string_view odd_half_wave = "UNGERADE HP-SYMM.";
constexpr std::string_view no_symmetry = "KEINE";
constexpr std::string_view vanishing = "############";

// The relations between h at t and at its mirror or shifted place.
bool is_zero(const Signal& h, long double t) {
    return same(h(t, Side::right), 0);
}
bool is_even(const Signal& h, long double t) {
    return same(h(-t, Side::right), h(t, Side::right));
}
bool is_odd(const Signal& h, long double t) {
    return same(h(-t, Side::right), -h(t, Side::right));
}
bool is_even_half_wave(const Signal& h, long double t) {
    return same(h(t + 0.5L, Side::right), h(t, Side::right));
}
bool is_odd_half_wave(const Signal& h, long double t) {
    return same(h(t + 0.5L, Side::right), -h(t, Side::right));
}

SymmetryBox symmetry_box(const std::vector<long double>& places, const Signal& h) {
    if (holds(places, h, is_zero)) return {vanishing, ""};
    const SymmetryName* mirror = holds(places, h, is_even)  ? &even_name
                                 : holds(places, h, is_odd) ? &odd_name
                                                            : nullptr;
    const std::string_view half_wave = holds(places, h, is_odd_half_wave)    ? odd_half_wave
                                       : holds(places, h, is_even_half_wave) ? even_half_wave
                                                                             : std::string_view{};
    if (mirror && !half_wave.empty()) return {mirror->with_half_wave, half_wave};
    if (mirror) return {mirror->alone, ""};
    if (!half_wave.empty()) return {half_wave, ""};
    return {no_symmetry, ""};
}

} // namespace

std::vector<model::PeriodCorner> own_period_curve(std::span<const model::PeriodCorner> points) {
    std::vector<model::PeriodCorner> curve;
    // own_value checks the points; at 0 and 2π it gives the piece into the next period.
    if (const long double start = model::own_value(points, 0); points.front().t > 0)
        curve.push_back({0, start});
    curve.insert(curve.end(), points.begin(), points.end());
    if (points.back().t < 1) curve.push_back({1, model::own_value(points, model::two_pi)});
    return curve;
}

std::array<SymmetryBox, 3> own_symmetry_boxes(std::span<const model::PeriodCorner> points) {
    const Parts parts(points);
    const std::vector<long double> places = parts.all_corners();
    return {symmetry_box(places, parts.signal(Curve::f)),
            symmetry_box(places, parts.signal(Curve::g)),
            symmetry_box(places, parts.signal(Curve::u))};
}

std::vector<model::PeriodCorner> own_even_odd_corners(std::span<const model::PeriodCorner> points,
                                                      Curve c) {
    constexpr long double from = -0.5L, to = 1;
    const Parts parts(points);
    const Signal h = parts.signal(c);
    std::vector<long double> places;
    for (const long double b : parts.corners)
        for (const long double v : {b, -b})
            for (int k = -1; k <= 2; ++k)
                if (v + k > from && v + k < to) places.push_back(v + k);
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());

    std::vector<model::PeriodCorner> out{{from, h(from, Side::right)}};
    for (const long double t : places) {
        const long double before = h(t, Side::left), after = h(t, Side::right);
        out.push_back({t, before});
        if (after != before) out.push_back({t, after});
    }
    out.push_back({to, h(to, Side::left)});
    return out;
}

std::string zeichne_fkt(const model::OwnFunction& f, const model::ViewState& s,
                        const model::SignalData& d, Surface& surface) {
    std::vector<model::RadianCorner> curve;
    for (const model::PeriodCorner& c : own_period_curve(f.points))
        curve.push_back({model::two_pi * c.t, c.y});
    return zeichne_fkt(own_label, curve, s, d, surface);
}

void zeichne_ger_unger(const model::OwnFunction& f, const model::ViewState& s, Surface& surface) {
    // One pixel per degree of phase; 76 pixels per unit of value as the catalogue's rows, or
    // fewer where F reaches beyond ±1: then the upper grid line stands for the next tenth
    // above F's largest magnitude, which g and u never exceed either.
    constexpr long double pixels_per_unit = 76;
    long double peak = 1;
    for (const model::PeriodCorner& p : f.points) peak = std::max(peak, std::fabs(p.y));
    const long double top = peak > 1 ? std::ceil(peak * 10 - 1E-9L) / 10 : 1;
    const std::array<SymmetryBox, 3> boxes = own_symmetry_boxes(f.points);
    // An even F(−t) covers F(t): it sits a pixel right and down so that both stay visible.
    const int mirror_shift = boxes[0].line1.starts_with(even_name.alone) ? 1 : 0;
    const auto curve = [&](Curve c, int y0, Surface& g) {
        const int shift = c == Curve::f_minus ? mirror_shift : 0;
        bool first = true;
        for (const model::PeriodCorner& corner : own_even_odd_corners(f.points, c)) {
            const int x = even_odd_x0 + shift + rnd(360 * corner.t);
            const int y = y0 + shift - rnd(pixels_per_unit * corner.y / top);
            if (first)
                g.move_to(x, y);
            else
                g.line_to(x, y);
            first = false;
        }
    };
    zeichne_ger_unger(own_label, boxes, curve, top, s, surface);
}

std::string own_text_caption(const model::ViewState& s, const model::SignalData& d) {
    return fkt_text_caption(own_label, s, d);
}

model::ConvergenceFigures own_convergence(const model::OwnFunction& f, const model::SignalData& d) {
    return model::own_convergence_figures(f.points, d.a, d.b);
}

} // namespace views
