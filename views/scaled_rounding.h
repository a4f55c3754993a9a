// SPDX-License-Identifier: GPL-3.0-or-later
// A value's pixel on a linear scale, decided in double where that is safe.
#pragma once

#include <optional>

namespace views {

// round_half_even((v − from) / (to − from) · pixels), as the views compute it in long double,
// from a double estimate and its error bound: the estimate decides wherever the bound keeps it
// clear of a rounding boundary (x.5), and then gives the same whole number as the long double
// formula. Near a boundary, beyond ±2^30 and for values that are not finite it gives nothing,
// and the long double formula must decide.
class ScaledRounding {
  public:
    ScaledRounding(long double from, long double to, int pixels);
    std::optional<int> operator()(long double v) const;

  private:
    double from_, scale_;
};

} // namespace views
