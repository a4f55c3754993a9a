// SPDX-License-Identifier: GPL-3.0-or-later
// The Bode diagram of a system: |H| in dB and arg H in degrees over a logarithmic frequency
// axis from 0.1 to 100 f1, the straight-line asymptotes of |H|, and the time constant of the
// first-order systems. The frequencies are multiples of f1, the sound's fundamental of
// 300 Hz.
#pragma once

#include "model/transfer_function.h"

#include <array>
#include <optional>
#include <vector>

namespace model {

inline constexpr long double sound_f1_hz = 300; // the fundamental of every sound
inline constexpr int bode_point_count = 201;    // f/f1 = 10^(−1 + 3k/200), k = 0..200
inline constexpr long double bode_f_min = 0.1L, bode_f_max = 100;

struct BodePoint {
    long double f;       // in f1
    long double gain_db; // 20 lg |H|
    long double phase;   // arg H in degrees, −180 < arg ≤ 180
};

// The frequency of point k of the diagram, in f1.
long double bode_frequency(int k);

// |H| in dB and arg H at f (in f1, f > 0).
BodePoint bode_point(const LinearSystem& s, long double f);

// The diagram's 201 points.
std::array<BodePoint, bode_point_count> bode_curve(const LinearSystem& s);

// One straight piece of the asymptotes of |H| in dB between two frequencies (in f1): it
// falls or rises by slope dB per decade.
struct AsymptotePiece {
    long double f_from, f_to;
    long double db_from;
    int slope; // dB per decade: 0, ±20 or −40
    long double db_to() const;
};

// The asymptotes over [bode_f_min, bode_f_max], meeting at fc: 0 and −20 dB per decade for
// the RC low-pass, +20 and 0 for the RC high-pass, 0 and −40 for the LC low-pass, +20 and −20
// through −20 lg Q at f0 for the band-pass. A piece that lies outside the range is left out.
std::vector<AsymptotePiece> asymptotes(const LinearSystem& s);

// τ = 1/(2π fg) in ms for the first-order systems, with fg = fc · 300 Hz; none for the others.
std::optional<long double> time_constant_ms(const LinearSystem& s);

// The time in which the free response falls to 1/e, in periods of f1: τ = 1/(2π fg) for the
// first-order systems, 2Q/(2π f0) (the envelope of the ringing) for the second-order ones.
long double decay_time_periods(const LinearSystem& s);

} // namespace model
