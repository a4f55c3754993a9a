// SPDX-License-Identifier: GPL-3.0-or-later
// A value's pixel on a linear scale from a double estimate.
#include "views/scaled_rounding.h"

#include "views/pixel.h"

#include <cmath>

namespace views {

namespace {
// The estimate's error against the long double formula, relative to the sizes of its terms:
// the conversions to double, the subtraction and the product add at most about 5 units of
// double's last place (2^-53 each), and the long double formula's own rounding adds far less.
// 2^-50 is 8 units. Below double's normal range the conversions lose at most 2^-1075 each,
// which the scale can magnify: below_normal covers that.
constexpr double error_per_size = 0x1p-50;
constexpr double below_normal = 0x1p-1000;
constexpr double largest = 0x1p30;
} // namespace

ScaledRounding::ScaledRounding(long double from, long double to, int pixels)
    : from_(static_cast<double>(from)), scale_(static_cast<double>(pixels / (to - from))) {}

std::optional<int> ScaledRounding::operator()(long double v) const {
#ifdef WELLOSKOP_ROUNDING_PROBE
    if (rounding_probe_shift != 0) return std::nullopt; // the probe moves the exact value
#endif
    const double value = static_cast<double>(v);
    const double estimate = (value - from_) * scale_;
    if (!(std::fabs(estimate) <= largest)) return std::nullopt; // not finite, or too far
    const double error =
        error_per_size *
            ((std::fabs(value) + std::fabs(from_)) * std::fabs(scale_) + std::fabs(estimate)) +
        below_normal * (1 + std::fabs(scale_));
    const double whole = std::nearbyint(estimate);
    if (!(0.5 - std::fabs(estimate - whole) > error)) return std::nullopt;
    return static_cast<int>(whole);
}

} // namespace views
