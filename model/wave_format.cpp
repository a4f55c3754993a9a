// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the header field by field, each little-endian whatever the machine's byte order.
#include "model/wave_format.h"

#include "model/run_time_errors.h"

#include <limits>

namespace model {

namespace {

void put(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void put(std::vector<unsigned char>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

} // namespace

std::vector<unsigned char> wave_file(std::span<const std::int16_t> samples,
                                     std::uint32_t sample_rate) {
    // The RIFF size field counts the 36 header bytes after it as well.
    if (samples.size() > (std::numeric_limits<std::uint32_t>::max() - 36) / 2 ||
        sample_rate > std::numeric_limits<std::uint32_t>::max() / 2)
        throw RangeError();
    const auto data_bytes = static_cast<std::uint32_t>(2 * samples.size());
    std::vector<unsigned char> out;
    out.reserve(wave_header_bytes + data_bytes);
    put(out, "RIFF");
    put(out, 36 + data_bytes, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);              // chunk size
    put(out, 1, 2);               // PCM
    put(out, 1, 2);               // mono
    put(out, sample_rate, 4);     // samples per second
    put(out, 2 * sample_rate, 4); // bytes per second
    put(out, 2, 2);               // block alignment
    put(out, 16, 2);              // bits per sample
    put(out, "data");
    put(out, data_bytes, 4);
    for (std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

} // namespace model
