// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's sound: its values at the items' 40 phases of a period, repeated.
#include "model/own_sound_samples.h"

#include "model/constants.h"
#include "model/wave_format.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

constexpr int period = 40, count = 24001;

} // namespace

std::vector<std::int16_t> own_sound_samples(const model::OwnFunction& f) {
    std::vector<long double> phases(period), levels(period);
    for (int j = 0; j < period; ++j) phases[j] = two_pi * (j + 1) / period;
    own_values(f.points, phases, levels);
    long double largest = 1;
    for (const PeriodCorner& p : f.points) largest = std::max(largest, std::fabs(p.y));
    std::vector<std::int16_t> samples(count);
    for (int k = 0; k + 1 < count; ++k) samples[k] = pcm_sample(levels[k % period] / largest);
    return samples;
}

} // namespace model
