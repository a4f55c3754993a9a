// SPDX-License-Identifier: GPL-3.0-or-later
// The 21 sound items, byte for byte: the RIFF/WAVE header and every sample, computed here
// from the waveforms of the table of sounds.
#include "resources/sound_item.h"

#include <gtest/gtest.h>

#include <cmath>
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
long double plus_then_minus(long double p) {
    return p <= 1 / 8.0L ? 1 : (p > 3 / 8.0L && p <= 1 / 2.0L) ? -1 : 0;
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
// make_sounds.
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
