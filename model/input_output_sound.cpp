// SPDX-License-Identifier: GPL-3.0-or-later
// Two partial sums one after the other on one scale.
#include "model/input_output_sound.h"

#include "model/partial_sum_sound.h"

#include <algorithm>
#include <cmath>

namespace model {

std::vector<std::int16_t> input_output_samples(const CoefficientArray& a, const CoefficientArray& b,
                                               const CoefficientArray& out_a,
                                               const CoefficientArray& out_b, int n) {
    const SoundPeriod input = partial_sum_period(a, b, n);
    const SoundPeriod output = partial_sum_period(out_a, out_b, n);
    const long double input_peak = period_peak(input);
    // Both parts share one scale, the larger of the two peaks, so the louder part reaches 32767
    // and the weaker one keeps its lower level beside it.
    const long double scale = std::max(input_peak, period_peak(output));

    constexpr int part = partial_sound_period * input_output_periods;
    // Two parts of part samples each, filled with zeros, so the early return below still gives
    // silence of the full length.
    std::vector<std::int16_t> samples(2 * part, 0);
    if (silent_period(input_peak, a, b)) return samples;
    int at = 0;
    // Input first, then output, each period repeated input_output_periods times; at walks the
    // buffer once and ends at 2·part.
    for (const SoundPeriod* level : {&input, &output})
        for (int p = 0; p < input_output_periods; ++p)
            for (long double v : *level)
                samples[at++] = static_cast<std::int16_t>(std::nearbyint(32767 * v / scale));
    return samples;
}

} // namespace model
