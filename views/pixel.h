// SPDX-License-Identifier: GPL-3.0-or-later
// Reals to pixels: round half to even. A pixel outside the signed 32-bit range is the
// program's range error; integer arithmetic on pixels that leaves it is an overflow.
#pragma once

#include "model/run_time_errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace views {

#ifdef WELLOSKOP_ROUNDING_PROBE
// The ops dump's probe for ties: every real is moved by this much before it is rounded.
inline long double rounding_probe_shift = 0;
#endif

// A whole-numbered real as a pixel.
inline int pixel(long double whole) {
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max()))
        throw model::RangeError();
    return static_cast<int>(whole);
}

// 2^e, for the rounding constants of whatever long double the machine has.
constexpr long double power_of_two(int e) {
    long double p = 1;
    for (int k = 0; k < e; ++k) p *= 2;
    return p;
}

// The nearest whole number, ties to even, as std::nearbyint gives it in the default
// rounding mode, without its costly save and restore of the floating-point environment:
// adding and removing 1.5·2^(p-1), p the significand's bits (64 on x87, 113 where long
// double is IEEE quad), leaves a unit in the last place of exactly 1.
inline long double round_half_even(long double v) {
    constexpr int bits = std::numeric_limits<long double>::digits;
    if (!(std::fabs(v) < power_of_two(bits - 2))) return v; // already whole, or not a number
#ifdef WELLOSKOP_ROUNDING_PROBE
    v += rounding_probe_shift;
#endif
    constexpr long double magic = 1.5L * power_of_two(bits - 1);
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
