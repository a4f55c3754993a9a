// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time generator of the 21 sound items W_SKOP01 … W_SKOP21: each a complete RIFF/WAVE
// file of 16-bit mono PCM holding about 2 s of a function's ideal shape with a 300 Hz
// fundamental. Usage: make_sounds OUTPUT_DIRECTORY (writes W_SKOP01.wav … W_SKOP21.wav).
// The pulse sounds take their widths from the catalogue's shapes.
#include "model/catalogue.h"
#include "model/constants.h"
#include "model/wave_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// How sample k becomes the phase p of the waveform, and how long the sound is.
enum class Clock {
    hz300_at_10000,    // 10000 Hz, 20001 samples, p = 300 k / 10000 mod 1
    period34_at_10000, // 10000 Hz, 20001 samples, p = (k mod 34) / 34: about 294 Hz
    period40_at_12000, // 12000 Hz, 24001 samples, p = ((k mod 40) + 1) / 40, the last one 0
};

// A waveform: its level from −1 to 1 at phase p of a period.
using Shape = long double (*)(long double p);
// A pulse waveform: its level at phase p for pulses that take the share w of the period.
using PulseShape = long double (*)(long double p, long double w);

long double sine(long double p) {
    return std::sin(model::two_pi * p);
}
long double rising_sawtooth(long double p) {
    return 2 * p - 1;
}
long double half_wave_sine(long double p) {
    return std::fmax(0.0L, sine(p));
}
long double full_wave_sine(long double p) {
    return std::fabs(sine(p));
}
long double square(long double p) {
    return p <= 0.5L ? 1 : -1;
}
long double decaying_exponential(long double p) {
    return std::exp(-2 * p);
}

long double pulse(long double p, long double w) {
    return p <= w ? 1 : 0;
}

// +1 over the first w, −1 over the w after half the period.
long double three_level(long double p, long double w) {
    if (p <= w) return 1;
    if (p <= 0.5L) return 0;
    if (p <= 0.5L + w) return -1;
    return 0;
}

long double triangle(long double p) {
    if (p <= 0.25L) return 4 * p;
    if (p <= 0.75L) return 2 - 4 * p;
    return 4 * p - 4;
}

// Ramps of seven samples of a 40-sample period, a flat top, the second half negated.
long double trapezoid(long double p) {
    if (p > 0.5L) return -trapezoid(p - 0.5L);
    const long double j = 40 * p; // sample number within the period, counted from 1
    return std::fmin(1.0L, std::fmin(j / 7, (20 - j) / 7));
}

long double sine_from_sixth_to_half(long double p) {
    return p >= 1 / 6.0L && p <= 0.5L ? sine(p) : 0;
}

long double sine_in_second_and_fourth_quarter(long double p) {
    return (p >= 0.25L && p <= 0.5L) || p >= 0.75L ? sine(p) : 0;
}

// A sound item: a fixed waveform, or a pulse waveform with the pulse share of the catalogue
// entry of function number fktnr.
struct Item {
    Clock clock;
    Shape shape;
    PulseShape pulse_shape = nullptr;
    int fktnr = 0;
};

constexpr Item pulses(PulseShape shape, int fktnr) {
    return {Clock::period40_at_12000, nullptr, shape, fktnr};
}

// W_SKOP01 … W_SKOP21 in this order. W_SKOP03 sounds as W_SKOP11.
constexpr Item items[] = {
    {Clock::period34_at_10000, rising_sawtooth},
    {Clock::hz300_at_10000, half_wave_sine},
    pulses(three_level, 11),
    {Clock::period40_at_12000, triangle},
    {Clock::hz300_at_10000, sine},
    {Clock::hz300_at_10000, sine},
    {Clock::period40_at_12000, trapezoid},
    {Clock::hz300_at_10000, full_wave_sine},
    {Clock::period40_at_12000, square},
    {Clock::period40_at_12000, square},
    pulses(three_level, 11),
    {Clock::period40_at_12000, square},
    pulses(pulse, 13),
    pulses(pulse, 14),
    pulses(pulse, 15),
    {Clock::period40_at_12000, decaying_exponential},
    {Clock::period40_at_12000, sine_from_sixth_to_half},
    {Clock::hz300_at_10000, half_wave_sine},
    pulses(three_level, 19),
    pulses(pulse, 20),
    {Clock::period40_at_12000, sine_in_second_and_fourth_quarter},
};

int sample_rate(Clock clock) {
    return clock == Clock::period40_at_12000 ? 12000 : 10000;
}
int sample_count(Clock clock) {
    return clock == Clock::period40_at_12000 ? 24001 : 20001;
}

using model::pcm_sample;

// The pulse share of function fktnr's catalogue entry, in whole samples of a 40-sample
// period, rounded up (1/16 of the period sounds as 3 samples).
long double pulse_share(int fktnr) {
    const long double share = model::catalogue_entry(model::fkt_typ(fktnr)).shape.pulse;
    return std::ceil(40 * share) / 40.0L;
}

long double level(const Item& item, long double p) {
    return item.pulse_shape ? item.pulse_shape(p, pulse_share(item.fktnr)) : item.shape(p);
}

std::int16_t sample(const Item& item, int k) {
    switch (item.clock) {
    case Clock::hz300_at_10000:
        return pcm_sample(level(item, (300 * k % 10000) / 10000.0L));
    case Clock::period34_at_10000:
        return pcm_sample(level(item, (k % 34) / 34.0L));
    case Clock::period40_at_12000:
        return k == 24000 ? 0 : pcm_sample(level(item, (k % 40 + 1) / 40.0L));
    }
    return 0;
}

// The whole file: the samples of about 2 s under the model's RIFF/WAVE header.
std::vector<unsigned char> wave_file(const Item& item) {
    std::vector<std::int16_t> samples(sample_count(item.clock));
    for (int k = 0; k < sample_count(item.clock); ++k) samples[k] = sample(item, k);
    return model::wave_file(samples, sample_rate(item.clock));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_DIRECTORY\n");
        return 2;
    }
    for (int i = 0; i < static_cast<int>(std::size(items)); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/W_SKOP%02d.wav", i + 1);
        const std::string path = argv[1] + std::string(name);
        const std::vector<unsigned char> bytes = wave_file(items[i]);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
