// SPDX-License-Identifier: GPL-3.0-or-later
// The linear systems a periodic signal can be sent through, with their transfer functions
// H(f) for f as a multiple of the fundamental frequency f1, and the steps by which the
// window changes their characteristic frequency and quality factor.
//
// With v = f / fc: RC low-pass 1 / (1 + j v), RC high-pass j v / (1 + j v), LC low-pass
// 1 / (1 − v² + j v / Q), band-pass (resonant circuit) 1 / (1 + j Q (v − 1/v)), 0 at f = 0.
#pragma once

#include <array>
#include <complex>
#include <span>
#include <string_view>

namespace model {

enum class SystemKind { lowpass1, highpass1, lowpass2, bandpass };

struct LinearSystem {
    SystemKind kind = SystemKind::lowpass1;
    long double fc = 1;     // fg of a first-order system, f0 of a second-order one, in f1
    long double q = 0.707L; // quality factor; only the second-order systems have one
    friend bool operator==(const LinearSystem&, const LinearSystem&) = default;
};

// What the views write about a system.
struct SystemTexts {
    std::string_view name;      // "RC-Tiefpass 1. Ordnung"
    std::string_view formula;   // "H = 1 / (1 + j f/fg)"
    std::string_view frequency; // the characteristic frequency's symbol, "fg" or "f0"
    bool second_order;          // has a quality factor Q
};

inline constexpr int system_count = 4;
// In the order of SystemKind.
extern const std::array<SystemTexts, system_count> system_texts;
const SystemTexts& texts_of(SystemKind kind);

// The range of fc (in f1) and of Q.
inline constexpr long double fc_min = 0.1L, fc_max = 30;
inline constexpr long double q_min = 0.5L, q_max = 20;

// H at f (in f1, f >= 0).
std::complex<long double> transfer(const LinearSystem& s, long double f);

// The steps of fc for a system (the band-pass also reaches every harmonic 1..30), and of Q.
std::span<const long double> fc_steps(SystemKind kind);
std::span<const long double> q_steps();

// The next step above v (direction +1) or below it (−1); v itself at the end of the steps.
long double next_step(std::span<const long double> steps, long double v, int direction);

// The system after kind in the order of SystemKind, the last followed by the first.
SystemKind next_system(SystemKind kind);

} // namespace model
