// SPDX-License-Identifier: GPL-3.0-or-later
// Closed forms of the coefficients, entry by entry.
#include "model/coefficients.h"

#include "model/catalogue.h"
#include "model/run_time_errors.h"

#include <cmath>

namespace model {

namespace {

// Loops below run n = 1..30 inclusive, the last index of the 31-entry arrays.
constexpr int N = max_summind;

// Entries 1 and 22: b = ±2/(nπ), + for odd n.
void sawtooth_b(CoefficientArray& b) {
    // The int numerator becomes long double through n·pi: n = 1 gives 2/π ≈ 0.6366, n = 2 gives
    // −1/π ≈ −0.3183.
    for (int n = 1; n <= N; ++n) b[n] = (n % 2 == 1 ? 2 : -2) / (n * pi);
}

// Entries 5, 6 and 18: c/((n−1)(n+1)π) for even n >= 2, sign by n mod 4 when alternating.
void rectifier_a(CoefficientArray& a, long double c, bool alternating) {
    // Only even n are set; a[1] and the odd indices keep what the caller left, normally the zero
    // fill.
    for (int n = 2; n <= N; n += 2) {
        const long double sign = (!alternating || n % 4 == 2) ? 1 : -1;
        // With c = 2, alternating: n = 2 gives +2/(1·3·π) ≈ 0.2122, n = 4 gives −2/(3·5·π).
        a[n] = sign * c / ((n - 1) * (n + 1) * pi);
    }
}

// Entries 9 to 12: unipolar pulse of duty d, the share of the period at +1.
void pulse_a(CoefficientArray& a, long double d) {
    a[0] = d;
    // d = 1/2 at n = 1 gives 2·0.5·1/(π/2) = 2/π; at n = 2, sin(π) leaves a rounding residue
    // rather than an exact 0.
    for (int n = 1; n <= N; ++n) a[n] = 2 * d * std::sin(n * d * pi) / (n * d * pi);
}

} // namespace

void fill_coefficients(int e, CoefficientArray& a, CoefficientArray& b) {
    // Zeroed first, so every index a case leaves alone is 0, and the arrays are already cleared
    // when the default case throws.
    a.fill(0);
    b.fill(0);
    switch (e) {
    case 1:
        sawtooth_b(b);
        break;
    case 2:
        // Odd n only: n = 1 gives 4/π ≈ 1.2732, n = 3 gives 4/(3π).
        for (int n = 1; n <= N; n += 2) b[n] = 4 / (n * pi);
        break;
    case 3:
        for (int n = 1; n <= N; n += 2) a[n] = (n % 4 == 1 ? 4 : -4) / (n * pi);
        break;
    case 4:
        for (int n = 1; n <= N; n += 2) {
            a[n] = (n % 4 == 1 ? 2 : -2) / (n * pi);
            b[n] = 2 / (n * pi);
        }
        break;
    case 5:
        a[0] = 1 / pi;
        a[1] = 0.5L;
        rectifier_a(a, 2, true);
        break;
    case 6:
        a[0] = 2 / pi;
        rectifier_a(a, 4, true);
        break;
    case 7:
        for (int n = 1; n <= N; n += 2) b[n] = (n % 4 == 1 ? 8 : -8) / (pi * pi * n * n);
        break;
    case 8:
        // n = 1 gives 4·sin(π/3)/(π·π/3) ≈ 1.0530.
        for (int n = 1; n <= N; n += 2)
            b[n] = 4 * std::sin(n * trapez_rampe) / (pi * n * n * trapez_rampe);
        break;
    case 9:
    case 10:
    case 11:
    case 12:
        // The duty is read from the catalogue entry, not written here.
        pulse_a(a, catalogue_entry(EntryNumber(e)).shape.pulse);
        break;
    case 13:
        for (int n = 1; n <= N; n += 2) a[n] = 4 * std::sin(n * pi / 4) / (n * pi);
        break;
    case 14:
        b[1] = 1;
        break;
    case 15:
        a[1] = 1;
        break;
    case 16: {
        // c = 1 − e⁻² ≈ 0.8647.
        const long double c = 1 - std::exp(-2.0L);
        a[0] = c / 2;
        for (int n = 1; n <= N; ++n) {
            a[n] = c / (n * n * pi * pi + 1);
            b[n] = n * pi * a[n];
        }
        break;
    }
    case 17: {
        const long double al = halbwelle_ab;
        a[0] = (1 + std::cos(al)) / (2 * pi);
        // With the start at π/3: a[0] = 1.5/(2π) ≈ 0.2387, a[1] = −0.75/(2π) ≈ −0.1194, b[1] ≈
        // 0.4022.
        a[1] = -std::sin(al) * std::sin(al) / (2 * pi);
        b[1] = std::sin(2 * al) / (4 * pi) + 0.5L - al / (2 * pi);
        // n = 1 is set above because the general formula divides by 1 − n and n − 1.
        for (int n = 2; n <= N; ++n) {
            a[n] = -((std::cos((n + 1) * pi) - std::cos((n + 1) * al)) / (n + 1) +
                     (std::cos((1 - n) * pi) - std::cos((1 - n) * al)) / (1 - n)) /
                   (2 * pi);
            b[n] = (std::sin((n + 1) * al) / (n + 1) - std::sin((n - 1) * al) / (n - 1)) / (2 * pi);
        }
        break;
    }
    case 18:
        a[0] = 1 / pi;
        rectifier_a(a, -2, false);
        b[1] = 0.5L;
        break;
    case 19: {
        const long double w = std::sqrt(2.0L);
        for (int n = 1; n <= N; n += 2) {
            // r is 1, 3, 5 or 7. The sign of a follows r in {1, 3}, and the smaller b factor r in
            // {1, 7}. n = 1 gives a = √2/π ≈ 0.4502, b ≈ 0.1865.
            const int r = n % 8;
            a[n] = (r == 1 || r == 3 ? w : -w) / (n * pi);
            b[n] = 2 * (r == 1 || r == 7 ? 1 - w / 2 : 1 + w / 2) / (n * pi);
        }
        break;
    }
    case 20:
        a[0] = 0.125L;
        for (int n = 1; n <= N; ++n) {
            a[n] = std::sin(n * pi / 4) / (n * pi);
            b[n] = (1 - std::cos(n * pi / 4)) / (n * pi);
        }
        break;
    case 21: {
        const long double al = anschnitt_ab;
        a[1] = -std::sin(al) * std::sin(al) / pi;
        b[1] = (std::sin(2 * al) + 2 * (pi - al)) / (2 * pi);
        // Odd n from 3 only (n = 1 set above, as the formula divides by n − 1); even n and a[0]
        // stay 0. At the cut π/2, a[1] = −1/π and b[1] = 0.5.
        for (int n = 3; n <= 29; n += 2) {
            a[n] =
                ((1 - std::cos((n - 1) * al)) / (n - 1) - (1 - std::cos((n + 1) * al)) / (n + 1)) /
                pi;
            b[n] = (std::sin((n + 1) * al) / (n + 1) - std::sin((n - 1) * al) / (n - 1)) / pi;
        }
        break;
    }
    case 22:
        // Same b as entry 1, with a DC term of −0.5.
        a[0] = -0.5L;
        sawtooth_b(b);
        break;
    default:
        throw RangeError();
    }
}

} // namespace model
