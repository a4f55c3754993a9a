// SPDX-License-Identifier: GPL-3.0-or-later
// Which long double the machine has.
#pragma once

#include <limits>

namespace model {

// A long double wider than the x87's 64-bit significand: IEEE quad, which WebAssembly (the
// browser) computes in software, some 20 times slower than double. A few hot paths decide in
// double there wherever an error bound shows that double gives the same result.
inline constexpr bool slow_long_double = std::numeric_limits<long double>::digits > 64;

} // namespace model
