// SPDX-License-Identifier: GPL-3.0-or-later
// cos and sin of k·x_j are read from one table of the period (k·j mod 160), so every sample
// is exact to the last bits whatever k.
#include "model/partial_sum_sound.h"

#include "model/constants.h"
#include "model/run_time_errors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace model {

namespace {

constexpr int period = partial_sound_period;
constexpr long double silence_share = 1E-12L;

struct PeriodTrig {
    std::array<long double, period> cos{}, sin{};
};

const PeriodTrig& period_trig() {
    static const PeriodTrig table = [] {
        PeriodTrig t;
        for (int j = 0; j < period; ++j) {
            t.cos[j] = std::cos(2 * pi * j / period);
            t.sin[j] = std::sin(2 * pi * j / period);
        }
        return t;
    }();
    return table;
}

// RMS value of the harmonics 1..30: the scale below which a sum counts as silent.
long double harmonics_rms(const CoefficientArray& a, const CoefficientArray& b) {
    long double power = 0;
    for (int k = 1; k <= max_summind; ++k) power += (a[k] * a[k] + b[k] * b[k]) / 2;
    return std::sqrt(power);
}

} // namespace

std::array<long double, period> partial_sum_period(const CoefficientArray& a,
                                                   const CoefficientArray& b, int n) {
    if (n < 0 || n > max_summind) throw RangeError();
    const PeriodTrig& t = period_trig();
    std::array<long double, period> level{};
    for (int k = 1; k <= n; ++k)
        for (int j = 0; j < period; ++j) {
            const int phase = k * j % period;
            level[j] += a[k] * t.cos[phase] + b[k] * t.sin[phase];
        }
    return level;
}

std::vector<std::int16_t> partial_sum_samples(const CoefficientArray& a, const CoefficientArray& b,
                                              int n) {
    const std::array<long double, period> level = partial_sum_period(a, b, n);
    long double largest = 0;
    for (long double v : level) largest = std::max(largest, std::fabs(v));

    std::vector<std::int16_t> samples(period * partial_sound_periods, 0);
    if (largest <= silence_share * harmonics_rms(a, b)) return samples;
    std::array<std::int16_t, period> one{};
    for (int j = 0; j < period; ++j)
        one[j] = static_cast<std::int16_t>(std::nearbyint(32767 * level[j] / largest));
    for (int p = 0; p < partial_sound_periods; ++p)
        std::copy(one.begin(), one.end(), samples.begin() + p * period);
    return samples;
}

} // namespace model
