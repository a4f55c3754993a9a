// SPDX-License-Identifier: GPL-3.0-or-later
// Reals to pixels: round half to even. A pixel outside the signed 32-bit range is the
// program's range error; integer arithmetic on pixels that leaves it is an overflow.
#pragma once

#include "model/run_time_errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace views {

// A whole-numbered real as a pixel.
inline int pixel(long double whole) {
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max()))
        throw model::RangeError();
    return static_cast<int>(whole);
}

// The nearest whole number, ties to even, as std::nearbyint gives it in the default
// rounding mode, without its costly save and restore of the floating-point environment:
// adding and removing 1.5·2^63 leaves a unit in the last place of exactly 1.
inline long double round_half_even(long double v) {
    if (!(std::fabs(v) < 0x1p62L)) return v; // already whole, or not a number
    constexpr long double magic = 0x1.8p63L;
    return (v + magic) - magic;
}

inline int rnd(long double v) {
    return pixel(round_half_even(v));
}

// A 64-bit whole number from a real, rounded half to even, for labels.
inline std::int64_t rnd64(long double v) {
    const long double r = round_half_even(v);
    if (!(r >= -0x1p63L && r < 0x1p63L)) throw model::IntegerOverflow();
    return static_cast<std::int64_t>(r);
}

// a + b on 32-bit pixels, checked.
inline int add(int a, int b) {
    int sum;
    if (__builtin_add_overflow(a, b, &sum)) throw model::IntegerOverflow();
    return sum;
}

} // namespace views
