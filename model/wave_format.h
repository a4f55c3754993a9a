// SPDX-License-Identifier: GPL-3.0-or-later
// RIFF/WAVE files of 16-bit mono PCM: the plain 44-byte header (RIFF, a fmt chunk of 16
// bytes, a data chunk) followed by the samples, little-endian.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace model {

inline constexpr int wave_header_bytes = 44;

// A level from −1 to 1 as a 16-bit sample: 32768 · level rounded, clipped to the range.
inline std::int16_t pcm_sample(long double level) {
    const long double v = std::nearbyint(32768 * level);
    return static_cast<std::int16_t>(std::fmin(32767.0L, std::fmax(-32768.0L, v)));
}

// The whole file for the samples at sample_rate samples per second.
std::vector<unsigned char> wave_file(std::span<const std::int16_t> samples,
                                     std::uint32_t sample_rate);

} // namespace model
