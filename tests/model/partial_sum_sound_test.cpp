// SPDX-License-Identifier: GPL-3.0-or-later
// The partial sum as sound and its WAVE file: the header field by field, the length, samples
// against their definition, silence where nothing is heard, and the spectrum of the whole
// sound at the harmonics of 300 Hz.
#include "model/catalogue.h"
#include "model/partial_sum_sound.h"
#include "model/run_time_errors.h"
#include "model/wave_format.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

using namespace model;

namespace {

// Holds the a and b arrays of catalogue entry e, zero-initialised and then filled by
// fill_coefficients.
struct Coefficients {
    CoefficientArray a{}, b{};
    explicit Coefficients(int e) { fill_coefficients(e, a, b); }
};

// Reads an unsigned little-endian integer of size bytes at offset at: the loop starts at the
// highest byte and shifts the value left by 8 before adding each lower byte, so bytes 80 BB 00 00
// give 0xBB80 = 48000. There is no bounds check, so at + size must lie within bytes.
std::uint32_t field(const std::vector<unsigned char>& bytes, int at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | bytes[at + i];
    return v;
}

// The four characters at offset at, for comparing chunk identifiers.
std::string tag(const std::vector<unsigned char>& bytes, int at) {
    return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

// Sample k read as two little-endian bytes after the header and reinterpreted as signed, so bytes
// FF FF give −1.
std::int16_t sample(const std::vector<unsigned char>& bytes, int k) {
    return static_cast<std::int16_t>(field(bytes, wave_header_bytes + 2 * k, 2));
}

// Amplitude of the sound at 300·k Hz over all its samples, in sample units. At 48 000 Hz
// the phase of sample i is 2π·k·i/160, read from a table of one period.
long double amplitude_at(const std::vector<std::int16_t>& samples, int k) {
    // One period of e^(−2πi·j/160), built once; indexing with k·i mod 160 gives each phase exactly
    // instead of accumulating rounding in a growing angle.
    static const std::vector<std::complex<long double>> turn = [] {
        std::vector<std::complex<long double>> t(160);
        for (int j = 0; j < 160; ++j) t[j] = std::polar(1.0L, -2 * pi * j / 160);
        return t;
    }();
    std::complex<long double> sum = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum += static_cast<long double>(samples[i]) * turn[k * i % 160];
    // The factor 2 turns the magnitude of the sum into an amplitude: a cosine of amplitude A over
    // N samples gives |sum| = A·N/2. For k = 0 the result is twice the mean.
    return 2 * std::abs(sum) / samples.size();
}

} // namespace

TEST(PartialSumSound, WaveHeaderAndLength) {
    const Coefficients c(2);
    const std::vector<unsigned char> file =
        wave_file(partial_sum_samples(c.a, c.b, 5), partial_sound_rate);
    // 600 periods of 160 samples at 2 bytes each: 192 000 bytes, or 96 000 samples, which is two
    // seconds at the 48 000 Hz checked below.
    const std::uint32_t data_bytes = 2 * 160 * 600;
    ASSERT_EQ(file.size(), 44 + data_bytes);
    EXPECT_EQ(tag(file, 0), "RIFF");
    // The RIFF size counts everything after its own 8 bytes of identifier and size.
    EXPECT_EQ(field(file, 4, 4), file.size() - 8);
    EXPECT_EQ(tag(file, 8), "WAVE");
    EXPECT_EQ(tag(file, 12), "fmt ");
    EXPECT_EQ(field(file, 16, 4), 16u);
    EXPECT_EQ(field(file, 20, 2), 1u); // PCM
    EXPECT_EQ(field(file, 22, 2), 1u); // mono
    EXPECT_EQ(field(file, 24, 4), 48000u);
    // Byte rate 48 000 × 1 channel × 2 bytes; block align 2; 16 bits per sample.
    EXPECT_EQ(field(file, 28, 4), 96000u);
    EXPECT_EQ(field(file, 32, 2), 2u);
    EXPECT_EQ(field(file, 34, 2), 16u);
    EXPECT_EQ(tag(file, 36), "data");
    EXPECT_EQ(field(file, 40, 4), data_bytes);
}

TEST(PartialSumSound, SamplesFollowTheirDefinition) {
    struct Case {
        int e, n;
    };
    for (const Case& c : {Case{2, 5}, Case{16, 30}, Case{22, 1}, Case{17, 12}}) {
        const Coefficients co(c.e);
        // level[j] is the partial sum at phase j/160 without a[0], which the sound leaves out;
        // largest is its peak magnitude, and that peak must come out as 32767.
        std::vector<long double> level(160);
        long double largest = 0;
        for (int j = 0; j < 160; ++j) {
            const long double x = 2 * pi * j / 160;
            long double s = co.a[0];
            for (int k = 1; k <= c.n; ++k)
                s += co.a[k] * std::cos(k * x) + co.b[k] * std::sin(k * x);
            level[j] = s - co.a[0];
            largest = std::max(largest, std::fabs(level[j]));
        }
        const std::vector<unsigned char> file =
            wave_file(partial_sum_samples(co.a, co.b, c.n), partial_sound_rate);
        int full_scale = 0;
        for (int j : {0, 1, 17, 40, 80, 121, 159}) {
            // For example, a level at half the peak gives exact = 16383.5.
            const long double exact = 32767 * level[j] / largest;
            // Periods 0, 1, 299 and 599 (the first and last of 600) must all repeat the same 160
            // samples.
            for (int p : {0, 1, 299, 599}) {
                const std::int16_t s = sample(file, j + 160 * p);
                // Rounded: within half a step, and exactly the nearer integer where that is clear.
                EXPECT_LE(std::fabs(s - exact), 0.5L + 1e-9L) << c.e << ' ' << c.n << ' ' << j;
                // Near an exact half either neighbour is accepted; elsewhere the sample must equal
                // lround of the exact value.
                if (std::fabs(std::fabs(exact - std::floor(exact)) - 0.5L) > 1e-9L) {
                    EXPECT_EQ(s, std::lround(exact)) << c.e << ' ' << c.n << ' ' << j;
                }
            }
        }
        // The largest magnitude in one period must reach exactly 32767, so the scaling uses the
        // full range.
        for (int j = 0; j < 160; ++j)
            full_scale = std::max(full_scale, std::abs(int{sample(file, j)}));
        EXPECT_EQ(full_scale, 32767) << c.e << ' ' << c.n;
    }
}

TEST(PartialSumSound, SilenceWhereNothingIsHeard) {
    for (int e = 1; e <= function_count; ++e) {
        const Coefficients c(e);
        // With n = 0 only a[0] remains, and it is not heard: every one of the 96 000 samples must
        // be zero for each entry.
        const auto samples = partial_sum_samples(c.a, c.b, 0);
        ASSERT_EQ(samples.size(), 96000u);
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](auto s) { return s == 0; }))
            << "entry " << e;
    }
    // Entry 6 has no fundamental, and entry 9's a[2] is a rounding residue of sin(π), so
    // the sums of only those harmonics are silent, not noise raised to full scale.
    Coefficients full_wave(6);
    const auto no_fundamental = partial_sum_samples(full_wave.a, full_wave.b, 1);
    EXPECT_TRUE(
        std::all_of(no_fundamental.begin(), no_fundamental.end(), [](auto s) { return s == 0; }));
    Coefficients pulse(9);
    // With the fundamental zeroed only a[2] is left, and its tiny residue must not be scaled up to
    // full scale.
    pulse.a[1] = 0;
    ASSERT_NE(pulse.a[2], 0);
    const auto residue = partial_sum_samples(pulse.a, pulse.b, 2);
    EXPECT_TRUE(std::all_of(residue.begin(), residue.end(), [](auto s) { return s == 0; }));
    // An n of 31 or −1 must throw RangeError.
    EXPECT_THROW(partial_sum_samples(pulse.a, pulse.b, 31), RangeError);
    EXPECT_THROW(partial_sum_samples(pulse.a, pulse.b, -1), RangeError);
}

TEST(PartialSumSound, SpectrumHasTheLinesOfTheHarmonicsUpToN) {
    struct Case {
        int e, n;
    };
    for (const Case& c :
         {Case{1, 30}, Case{2, 5}, Case{7, 30}, Case{16, 10}, Case{17, 30}, Case{21, 3}}) {
        const Coefficients co(c.e);
        const auto samples = partial_sum_samples(co.a, co.b, c.n);
        // line[k] is the measured amplitude at 300·k Hz; expected[k] is hypot(a[k], b[k]) for 1 ≤
        // k ≤ n and stays zero elsewhere.
        std::vector<long double> line(81), expected(81);
        long double strongest = 0, strongest_expected = 0;
        for (int k = 0; k <= 80; ++k) { // up to half the sample rate
            line[k] = amplitude_at(samples, k);
            if (k >= 1 && k <= c.n) expected[k] = std::hypot(co.a[k], co.b[k]);
            strongest = std::max(strongest, line[k]);
            strongest_expected = std::max(strongest_expected, expected[k]);
        }
        for (int k = 0; k <= 80; ++k) {
            // Both spectra are compared relative to their own strongest line, so the scaling to
            // 32767 cancels.
            const long double relative = line[k] / strongest;
            if (k >= 1 && k <= c.n) {
                EXPECT_TRUE(near(relative, expected[k] / strongest_expected, 1e-4L))
                    << c.e << ' ' << c.n << ' ' << k;
            } else {
                // Every other line, k = 0 and harmonics above n included, must be at least 60 dB
                // below the strongest; adding 1e-30 keeps log10 finite when a line is exactly
                // zero.
                EXPECT_LT(20 * std::log10(relative + 1e-30L), -60) << c.e << ' ' << c.n << ' ' << k;
            }
        }
    }
}

TEST(WaveFormat, SamplesAreLittleEndianAfterTheHeader) {
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 258};
    // 6 samples × 2 bytes give 12 data bytes.
    const std::vector<unsigned char> file = wave_file(samples, 12000);
    ASSERT_EQ(file.size(), 44u + 12);
    EXPECT_EQ(field(file, 24, 4), 12000u);
    EXPECT_EQ(field(file, 40, 4), 12u);
    for (std::size_t k = 0; k < samples.size(); ++k)
        EXPECT_EQ(sample(file, static_cast<int>(k)), samples[k]) << k;
    EXPECT_EQ(file[44 + 10], 2); // 258 = 0x0102, low byte first
    EXPECT_EQ(file[44 + 11], 1);
    // An empty sample list still gives the full 44-byte header.
    EXPECT_EQ(wave_file({}, 48000).size(), 44u);
}
