// SPDX-License-Identifier: GPL-3.0-or-later
// The harmonics' set, its sum and its distance from a target.
#include "model/synthesis.h"

#include "model/catalogue.h"
#include "model/coefficient_forms.h"
#include "model/fkt_daten.h"
#include "model/function_bounds.h"
#include "model/run_time_errors.h"

#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace model {

namespace {

// Guards every index into the coefficient arrays taken from a caller.
void check_index(int n) {
    if (n < 0 || n > max_summind) throw RangeError();
}

// (sin φ, cos φ) of phi in degrees; exact at whole multiples of 90°.
std::pair<long double, long double> sin_cos_degrees(long double phi) {
    const long double quarter = phi / 90;
    // The bound keeps the cast to long long in range. The remainder of a negative value is
    // negative, hence the negative cases: −90° gives quarter −1, which falls to default, sin = −1;
    // −270° gives −3, sin = 1.
    if (quarter == std::floor(quarter) && std::fabs(quarter) < 1E9L) {
        switch (static_cast<long long>(quarter) % 4) {
        case 0:
            return {0, 1};
        case 1:
        case -3:
            return {1, 0};
        case 2:
        case -2:
            return {0, -1};
        default:
            return {-1, 0};
        }
    }
    // Any other angle goes through radians.
    const long double r = phi * pi / 180;
    return {std::sin(r), std::cos(r)};
}

// F's power in the harmonics 0 … 30 (Parseval).
long double power(const CoefficientArray& a, const CoefficientArray& b) {
    // Parseval's mean square: a0² plus half of a_n² + b_n² for each harmonic.
    long double p = a[0] * a[0];
    for (int n = 1; n <= max_summind; ++n) p += (a[n] * a[n] + b[n] * b[n]) / 2;
    return p;
}

} // namespace

// A·sin(nx + φ) = A·sinφ·cos nx + A·cosφ·sin nx, so a pairs with the cosine and b with the sine.
// top is only ever raised here; an amplitude set back to 0 leaves it.
void set_harmonic(HarmonicSet& h, int n, long double A, long double phi) {
    check_index(n);
    h.A[n] = A;
    if (n == 0) {
        h.a[0] = A;
        h.b[0] = 0;
    } else {
        h.phi[n] = phi;
        const auto [sin_phi, cos_phi] = sin_cos_degrees(phi);
        h.a[n] = A * sin_phi;
        h.b[n] = A * cos_phi;
    }
    if (A != 0 && n > h.top) h.top = n;
}

HarmonicSet no_harmonics() {
    return {};
}

HarmonicSet one_sine() {
    HarmonicSet h;
    set_harmonic(h, 1, 1, 0);
    return h;
}

// top is n even where the coefficients are 0. A is √(a² + b²), and the harmonics above n stay 0.
HarmonicSet from_coefficients(const CoefficientArray& a, const CoefficientArray& b, int n) {
    check_index(n);
    HarmonicSet h;
    h.top = n;
    h.A[0] = h.a[0] = a[0];
    for (int k = 1; k <= n; ++k) {
        h.a[k] = a[k];
        h.b[k] = b[k];
        h.A[k] = std::sqrt(a[k] * a[k] + b[k] * b[k]);
        h.phi[k] = sine_phase(a[k], b[k]);
    }
    return h;
}

// The same seed gives the same phases. Here draw() % 360 − 180 lies in −180 … 179, and each phase
// goes through set_harmonic, so a and b are recomputed; n never exceeds top, so top stays.
void random_phases(HarmonicSet& h, std::uint32_t seed) {
    std::mt19937 draw(seed);
    for (int n = 1; n <= h.top; ++n)
        set_harmonic(h, n, h.A[n], static_cast<long double>(static_cast<int>(draw() % 360) - 180));
}

// Built from A and phi, not from a and b, so it checks the prepared sum by an independent route.
long double synthesis_value(const HarmonicSet& h, long double x) {
    long double s = h.A[0];
    for (int n = 1; n <= max_summind; ++n) s += h.A[n] * std::sin(n * x + h.phi[n] * pi / 180);
    return s;
}

void prepare_sum(const HarmonicSet& h, const ViewState& s, SignalData& d) {
    // A copy of the view state forced to one period (xmax 1, xmax_rad 2π) with summind = top, so
    // fkt_daten sums exactly the set's harmonics.
    ViewState one_period = s;
    one_period.xmax = 1;
    one_period.xmax_rad = two_pi;
    one_period.summind = h.top;
    FunctionEntry sum;
    sum.a = h.a;
    sum.b = h.b;
    fkt_daten(sum, one_period, d);
    // The harmonics' amplitudes and phases as set (a phase of 90° stays 90°, where the
    // coefficient forms reckon it from a divisor of at least 1E-10).
    for (int n = 1; n <= max_summind; ++n) {
        d.A[n] = h.A[n];
        d.phi[n] = h.phi[n];
    }
}

SynthesisTarget catalogue_target(int nr, const GridValues& x) {
    // The display number nr goes through fkt_typ to the catalogue entry; nr 9 gives the name "F9".
    const int e = fkt_typ(nr);
    SynthesisTarget t;
    std::string name = "F";
    name += std::to_string(nr);
    t.name = std::move(name);
    fill_coefficients(e, t.a, t.b);
    t.mean_square = catalogue_bounds(e).mean_square;
    for (int i = 0; i < grid_size; ++i) t.values[i] = function_value(e, x[i]);
    return t;
}

SynthesisTarget own_target(const OwnFunction& f, const GridValues& x) {
    SynthesisTarget t;
    t.name = "FE";
    own_coefficients(f.points, t.a, t.b);
    t.mean_square = own_bounds(f.points).mean_square;
    own_values(f.points, x, t.values);
    return t;
}

SynthesisTarget set_target(std::string name, const HarmonicSet& h, const ViewState& s) {
    SynthesisTarget t;
    t.name = std::move(name);
    t.a = h.a;
    t.b = h.b;
    // The mean square is the power in 0 … 30 exactly, so rms_difference_percent finds no power
    // beyond 30 for such a target.
    t.mean_square = power(h.a, h.b);
    SignalData d;
    prepare_sum(h, s, d);
    t.values = d.psumme;
    return t;
}

long double rms_difference_percent(const HarmonicSet& h, const SynthesisTarget& t) {
    CoefficientArray da{}, db{};
    for (int n = 0; n <= max_summind; ++n) {
        da[n] = h.a[n] - t.a[n];
        db[n] = h.b[n] - t.b[n];
    }
    // F's power above n = 30 is its mean square minus the power of its coefficients, floored at 0
    // against rounding. For example, mean square 1, power 0.9 and h equal to F's coefficients give
    // an error of 0.1 and a result of 100·√0.1 ≈ 31.6 %.
    const long double beyond = std::max(0.0L, t.mean_square - power(t.a, t.b));
    const long double error = beyond + power(da, db);
    // The negated comparison also sends a NaN mean square to this branch.
    if (!(t.mean_square > 0)) return error == 0 ? 0 : std::numeric_limits<long double>::infinity();
    return 100 * std::sqrt(error / t.mean_square);
}

} // namespace model
