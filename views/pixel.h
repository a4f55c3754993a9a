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

inline int rnd(long double v) { return pixel(std::nearbyint(v)); }

// A 64-bit whole number from a real, rounded half to even, for labels.
inline std::int64_t rnd64(long double v) {
    const long double r = std::nearbyint(v);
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
