// SPDX-License-Identifier: GPL-3.0-or-later
// The built wave's period from the partial sum's sound table.
#include "model/synthesis_sound.h"

#include <algorithm>
#include <cmath>

namespace model {

std::array<std::int16_t, partial_sound_period> synthesis_period(const HarmonicSet& h) {
    const std::array<long double, partial_sound_period> level =
        partial_sum_period(h.a, h.b, max_summind);
    // The scale starts at synthesis_sound_reference (2), so any wave whose largest |level| is 2 or
    // less is divided by 2 alike and keeps its loudness relative to other waves. For example, a
    // level of 1 becomes nearbyint(16383.5) = 16384. A larger peak becomes the divisor itself, so
    // the highest sample is exactly ±32767 and the int16 cast never overflows.
    long double scale = synthesis_sound_reference;
    for (long double v : level) scale = std::max(scale, std::fabs(v));
    std::array<std::int16_t, partial_sound_period> one{};
    for (int j = 0; j < partial_sound_period; ++j)
        one[j] = static_cast<std::int16_t>(std::nearbyint(32767 * level[j] / scale));
    return one;
}

std::vector<std::int16_t> synthesis_sound_samples(const HarmonicSet& h) {
    const std::array<std::int16_t, partial_sound_period> one = synthesis_period(h);
    std::vector<std::int16_t> samples;
    // Every period is the same table, so the samples are made by copying it 600 times into storage
    // reserved once.
    samples.reserve(partial_sound_period * partial_sound_periods);
    for (int p = 0; p < partial_sound_periods; ++p)
        samples.insert(samples.end(), one.begin(), one.end());
    return samples;
}

} // namespace model
