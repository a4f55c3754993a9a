// SPDX-License-Identifier: GPL-3.0-or-later
// Phases come from arctan with a divisor that is never closer to 0 than 1E-10, so a
// vanishing divisor gives +90° or −90° by the numerator's sign; the half-turn is added for
// a negative divisor, which puts −180 at +180.
#include "model/coefficient_forms.h"

#include "model/run_time_errors.h"

#include <cmath>

namespace model {

namespace {

long double phase_degrees(long double numerator, long double divisor) {
    long double q = divisor;
    if (std::fabs(divisor) < 1E-10L) q = 1E-10L;
    long double p = std::atan(numerator / q);
    if (q < 0) p += pi;
    p = p * 180 / pi;
    if (p > 180) p -= 360;
    if (p < -180) p += 360;
    return p;
}

} // namespace

void koeff_formen(int n, SignalData& d) {
    if (n < 0 || n >= coefficient_count) throw RangeError();
    const long double a = d.a[n], b = d.b[n];
    d.A[n] = std::sqrt(a * a + b * b);
    d.phi[n] = phase_degrees(a, b);
    d.c_re[n] = n == 0 ? d.a[0] : a / 2;
    d.c_im[n] = -b / 2;
    d.c_betrag[n] = std::sqrt(d.c_re[n] * d.c_re[n] + d.c_im[n] * d.c_im[n]);
    d.c_phi[n] = phase_degrees(d.c_im[n], d.c_re[n]);
}

long double sine_phase(long double a, long double b) {
    return phase_degrees(a, b);
}

} // namespace model
