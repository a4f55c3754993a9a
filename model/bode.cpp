// SPDX-License-Identifier: GPL-3.0-or-later
// The Bode diagram's points, asymptotes and time constants from the transfer functions.
#include "model/bode.h"

#include "model/constants.h"
#include "model/run_time_errors.h"

#include <cmath>
#include <complex>

namespace model {

// Maps k = 0..200 onto three decades evenly in lg f: k = 0 gives 10^0/10 = 0.1, k = 100 gives
// 10^1.5/10 ≈ 3.162 and k = 200 gives 10^3/10 = 100; any other k throws RangeError.
long double bode_frequency(int k) {
    if (k < 0 || k >= bode_point_count) throw RangeError();
    // 10^(3k/200) / 10, so that the ends of the range come out as 0.1 and 100 exactly.
    return std::pow(10.0L, 3.0L * k / (bode_point_count - 1)) / 10;
}

BodePoint bode_point(const LinearSystem& s, long double f) {
    const std::complex<long double> h = transfer(s, f);
    // std::arg gives radians in (−π, π], so the degrees stay in (−180, 180]; |H| = 1 gives 0 dB
    // and |H| = 0.1 gives −20 dB.
    return {f, 20 * std::log10(std::abs(h)), std::arg(h) * 180 / pi};
}

std::array<BodePoint, bode_point_count> bode_curve(const LinearSystem& s) {
    std::array<BodePoint, bode_point_count> curve;
    for (int k = 0; k < bode_point_count; ++k) curve[k] = bode_point(s, bode_frequency(k));
    return curve;
}

// Adds slope per decade over the decades the piece spans: db_from 0, slope −20, f_from 1 and f_to
// 100 give −40 dB.
long double AsymptotePiece::db_to() const {
    return db_from + slope * std::log10(f_to / f_from);
}

std::vector<AsymptotePiece> asymptotes(const LinearSystem& s) {
    // The slopes below and above fc, and the level where the two meet at fc.
    struct Shape {
        int below, above;
        long double level;
    };
    // Stays all zero, a flat 0 dB line, for any kind the switch does not name.
    Shape shape{};
    switch (s.kind) {
    case SystemKind::lowpass1:
        shape = {0, -20, 0};
        break;
    case SystemKind::highpass1:
        shape = {20, 0, 0};
        break;
    case SystemKind::lowpass2:
        shape = {0, -40, 0};
        break;
    case SystemKind::bandpass:
        shape = {20, -20, -20 * std::log10(s.q)};
        break;
    }
    std::vector<AsymptotePiece> pieces;
    const long double lg = std::log10(s.fc);
    // The lower piece starts at bode_f_min at the level extrapolated down from fc: a highpass1
    // with fc = 1 starts at 20·(−1 − 0) = −20 dB; with fc at or below bode_f_min it is left out.
    if (s.fc > bode_f_min) {
        const long double f_to = std::min(s.fc, bode_f_max);
        pieces.push_back({bode_f_min, f_to,
                          shape.level + shape.below * (std::log10(bode_f_min) - lg), shape.below});
    }
    // The upper piece starts at fc, or at bode_f_min when fc lies below the range, and is left out
    // when fc is at or above bode_f_max.
    if (s.fc < bode_f_max) {
        const long double f_from = std::max(s.fc, bode_f_min);
        pieces.push_back({f_from, bode_f_max, shape.level + shape.above * (std::log10(f_from) - lg),
                          shape.above});
    }
    return pieces;
}

std::optional<long double> time_constant_ms(const LinearSystem& s) {
    if (texts_of(s.kind).second_order) return std::nullopt;
    // fc in multiples of f1 times 300 Hz gives fg in Hz, and 1000 turns seconds into ms: fc = 1
    // gives about 0.531 ms.
    return 1000 / (2 * pi * s.fc * sound_f1_hz);
}

long double decay_time_periods(const LinearSystem& s) {
    // In periods of f1, because fc is in f1: fc = 1 gives τ ≈ 0.159, and a second-order system
    // with Q = 5 gives 10 · 0.159 ≈ 1.59.
    const long double tau = 1 / (2 * pi * s.fc);
    return texts_of(s.kind).second_order ? 2 * s.q * tau : tau;
}

} // namespace model
