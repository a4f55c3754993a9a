// SPDX-License-Identifier: GPL-3.0-or-later
// The 21 sound items, byte for byte: the RIFF/WAVE header and every sample, computed here
// from the waveforms of the table of sounds.
#include "model/catalogue.h"
#include "model/coefficients.h"
#include "model/constants.h"
#include "resources/sound_item.h"
#include "tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>

using resources::sound_item;

namespace {

using Wave = long double (*)(long double p);
using Level = long double (*)(int k);

long double sin2pi(long double p) {
    return std::sin(6.283185307179586477L * p);
}

// Waveforms over the phase p of one period, 0 < p ≤ 1.
long double half_wave(long double p) {
    return sin2pi(p) > 0 ? sin2pi(p) : 0;
}
long double full_wave(long double p) {
    return std::fabs(sin2pi(p));
}
long double plus_zero_minus_zero(long double p) {
    return p <= 1 / 4.0L ? 1 : p <= 1 / 2.0L ? 0 : p <= 3 / 4.0L ? -1 : 0;
}
long double triangle(long double p) {
    return p <= 1 / 4.0L ? 4 * p : p <= 3 / 4.0L ? 2 - 4 * p : 4 * p - 4;
}
long double square(long double p) {
    return p <= 1 / 2.0L ? 1 : -1;
}
long double quarter(long double p) {
    return p <= 1 / 4.0L ? 1 : 0;
}
long double eighth(long double p) {
    return p <= 1 / 8.0L ? 1 : 0;
}
long double three_of_forty(long double p) {
    return p <= 3 / 40.0L ? 1 : 0;
}
long double decay(long double p) {
    return std::exp(-2 * p);
}
long double cut_sine(long double p) {
    return p >= 1 / 6.0L && p <= 1 / 2.0L ? sin2pi(p) : 0;
}
// F19: +1 over the first eighth, −1 over the eighth after half the period.
long double plus_then_minus(long double p) {
    return p <= 1 / 8.0L ? 1 : (p > 1 / 2.0L && p <= 5 / 8.0L) ? -1 : 0;
}
long double two_cut_sines(long double p) {
    return (p >= 1 / 4.0L && p <= 1 / 2.0L) || (p >= 3 / 4.0L && p <= 1) ? sin2pi(p) : 0;
}

// 10000 Hz: p = 300 k / 10000 modulo 1.
template <Wave f> long double at_10000(int k) {
    return f(std::fmod(300.0L * k / 10000, 1));
}

// 12000 Hz: p = ((k mod 40) + 1) / 40 (the last sample is checked apart).
template <Wave f> long double at_12000(int k) {
    return f((k % 40 + 1) / 40.0L);
}

// W_SKOP01: 2j/34 − 1 with j = k mod 34.
long double sawtooth_34(int k) {
    return 2.0L * (k % 34) / 34 - 1;
}

// W_SKOP07 by sample j = k mod 40; the second half repeats the first negated.
long double trapezoid_40(int k) {
    const int j = k % 40;
    if (j >= 20) return -trapezoid_40(j - 20);
    if (j <= 5) return (j + 1) / 7.0L;
    if (j <= 12) return 1;
    if (j <= 18) return (19 - j) / 7.0L;
    return 0;
}

// The waveforms above and this table are typed from the program's documents, not copied
// from the code: the trapezoid, for one, is given sample by sample there and as a formula in
// make_sounds. W_SKOP19 follows F19's definition.
struct Row {
    int item;
    int rate;
    Level level;
};

const Row sounds[] = {
    {1, 10000, sawtooth_34},
    {2, 10000, at_10000<half_wave>},
    {3, 12000, at_12000<plus_zero_minus_zero>},
    {4, 12000, at_12000<triangle>},
    {5, 10000, at_10000<sin2pi>},
    {6, 10000, at_10000<sin2pi>},
    {7, 12000, trapezoid_40},
    {8, 10000, at_10000<full_wave>},
    {9, 12000, at_12000<square>},
    {10, 12000, at_12000<square>},
    {11, 12000, at_12000<plus_zero_minus_zero>},
    {12, 12000, at_12000<square>},
    {13, 12000, at_12000<quarter>},
    {14, 12000, at_12000<eighth>},
    {15, 12000, at_12000<three_of_forty>},
    {16, 12000, at_12000<decay>},
    {17, 12000, at_12000<cut_sine>},
    {18, 10000, at_10000<half_wave>},
    {19, 12000, at_12000<plus_then_minus>},
    {20, 12000, at_12000<eighth>},
    {21, 12000, at_12000<two_cut_sines>},
};

std::int16_t scaled(long double level) {
    const long double v = std::round(32768 * level);
    return static_cast<std::int16_t>(v > 32767 ? 32767 : v);
}

std::uint32_t u32(const QByteArray& b, int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

std::uint16_t u16(const QByteArray& b, int at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::int16_t sample(const QByteArray& b, int k) {
    return static_cast<std::int16_t>(u16(b, 44 + 2 * k));
}

} // namespace

TEST(SoundItem, HeaderIsPlainRiffWaveOfMono16BitPcm) {
    for (const Row& row : sounds) {
        SCOPED_TRACE(row.item);
        const QByteArray wav = sound_item(row.item);
        const int count = row.rate == 10000 ? 20001 : 24001;
        ASSERT_EQ(wav.size(), row.rate == 10000 ? 40046 : 48046);
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(u32(wav, 4), static_cast<std::uint32_t>(wav.size() - 8));
        EXPECT_EQ(wav.mid(8, 4), "WAVE");
        EXPECT_EQ(wav.mid(12, 4), "fmt ");
        EXPECT_EQ(u32(wav, 16), 16u);
        EXPECT_EQ(u16(wav, 20), 1u);
        EXPECT_EQ(u16(wav, 22), 1u);
        EXPECT_EQ(u32(wav, 24), static_cast<std::uint32_t>(row.rate));
        EXPECT_EQ(u32(wav, 28), static_cast<std::uint32_t>(2 * row.rate));
        EXPECT_EQ(u16(wav, 32), 2u);
        EXPECT_EQ(u16(wav, 34), 16u);
        EXPECT_EQ(wav.mid(36, 4), "data");
        EXPECT_EQ(u32(wav, 40), static_cast<std::uint32_t>(2 * count));
    }
}

TEST(SoundItem, EverySampleIsTheScaledWaveform) {
    for (const Row& row : sounds) {
        SCOPED_TRACE(row.item);
        const QByteArray wav = sound_item(row.item);
        const int count = row.rate == 10000 ? 20001 : 24001;
        ASSERT_EQ(wav.size(), 44 + 2 * count);
        int wrong = 0;
        for (int k = 0; k < count; ++k) {
            const bool silent_end = row.rate == 12000 && k == 24000;
            const std::int16_t expected = silent_end ? 0 : scaled(row.level(k));
            if (sample(wav, k) != expected && wrong++ < 3)
                ADD_FAILURE() << "sample " << k << ": " << sample(wav, k) << " instead of "
                              << expected;
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(SoundItem, ExtremesAsTheTableNamesThem) {
    const QByteArray sawtooth = sound_item(1);
    EXPECT_EQ(sample(sawtooth, 0), -32768);
    EXPECT_EQ(sample(sawtooth, 33), 30840);
    EXPECT_EQ(sample(sawtooth, 34), -32768);
    const QByteArray square_wave = sound_item(9);
    EXPECT_EQ(sample(square_wave, 0), 32767);   // +1 is clipped
    EXPECT_EQ(sample(square_wave, 20), -32768); // −1 is not
    EXPECT_EQ(sample(square_wave, 23999), -32768);
    EXPECT_EQ(sample(square_wave, 24000), 0);
    const QByteArray sine = sound_item(5);
    EXPECT_EQ(sample(sine, 0), 0);
    EXPECT_EQ(sample(sine, 25), -32768); // p = 0.75
    EXPECT_EQ(sample(sine, 75), 32767);  // p = 2.25, modulo 1: 0.25
}

TEST(SoundItem, ItemsOneToTwentyOneAndNoOthers) {
    for (int item = 1; item <= 21; ++item) EXPECT_FALSE(sound_item(item).isEmpty()) << item;
    for (int item : {0, -1, 22, 100}) EXPECT_TRUE(sound_item(item).isEmpty()) << item;
}

namespace {

// The amplitude of harmonic h of an item, from the samples of whole periods at its start:
// 34 samples for W_SKOP01, 100 (three periods) at 10000 Hz, 40 at 12000 Hz.
long double item_harmonic(const QByteArray& wav, int item, int h) {
    const int rate = static_cast<int>(u32(wav, 24));
    const int length = item == 1 ? 34 : rate == 10000 ? 100 : 40;
    const int periods = rate == 10000 && item != 1 ? 3 : 1;
    std::complex<long double> sum = 0;
    for (int k = 0; k < length; ++k)
        sum += static_cast<long double>(sample(wav, k)) *
               std::polar(1.0L, -model::two_pi * h * periods * k / length);
    return 2 * std::abs(sum) / length;
}

} // namespace

// Each item sounds as its function: harmonics 1 to 4 in the function's proportions, each
// against the largest of them, whatever the phase. Sampling a period 40 times (33⅓ or 34)
// moves them by up to 0.033 (W_SKOP21's jumps fall on samples, W_SKOP15 takes 3 of 40
// samples for F15's sixteenth); a pulse in the wrong place moves them by far more.
TEST(SoundItem, HarmonicsInTheProportionsOfTheFunctionsCoefficients) {
    constexpr int harmonics = 4;
    for (int item = 1; item <= 21; ++item) {
        SCOPED_TRACE(item);
        const QByteArray wav = sound_item(item);
        model::CoefficientArray a, b;
        model::fill_coefficients(model::fkt_typ(item), a, b);
        std::array<long double, harmonics + 1> sound{}, function{};
        for (int h = 1; h <= harmonics; ++h) {
            sound[h] = item_harmonic(wav, item, h);
            function[h] = std::hypot(a[h], b[h]);
        }
        const long double sound_largest = *std::ranges::max_element(sound);
        const long double function_largest = *std::ranges::max_element(function);
        for (int h = 1; h <= harmonics; ++h) {
            SCOPED_TRACE(h);
            EXPECT_TRUE(near(sound[h] / sound_largest, function[h] / function_largest, 0.04L));
        }
    }
}

// F19's pulses, +1 on (0, T/8) and −1 on (T/2, 5T/8): at every sample off F19's jumps the
// item's level is F19's value at that phase.
TEST(SoundItem, PulsesOfF19WhereF19HasThem) {
    const QByteArray wav = sound_item(19);
    constexpr std::array jumps{5, 20, 25, 40}; // in 40ths of the period
    for (int k = 0; k < 40; ++k) {
        if (std::ranges::count(jumps, k + 1) > 0) continue;
        const long double x = model::two_pi * (k + 1) / 40;
        EXPECT_EQ(sample(wav, k), scaled(model::function_value(model::fkt_typ(19), x))) << k;
    }
}
