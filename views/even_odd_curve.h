// SPDX-License-Identifier: GPL-3.0-or-later
// The four curves of the even/odd view and the column of argument 0 that all three rows
// share: one pixel per degree of phase to the right of it.
#pragma once

namespace views {

// F(t) and F(-t) in the top row, the even part g in the middle, the odd part u below.
enum class Curve { f, f_minus, g, u };

inline constexpr int even_odd_x0 = 262;

} // namespace views
