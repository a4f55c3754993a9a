// SPDX-License-Identifier: GPL-3.0-or-later
// The four transfer functions and the step tables of fc and Q.
#include "model/transfer_function.h"

#include "model/run_time_errors.h"

#include <algorithm>

namespace model {

namespace {

// The table must ascend, because next_step searches it with upper_bound and lower_bound.
constexpr std::array<long double, 15> common_fc_steps{0.1L, 0.2L, 0.3L, 0.5L, 0.7L, 1,  1.5L, 2,
                                                      3,    5,    7,    10,   15,   20, 30};
// The common steps and every whole number up to 30, so that f0 can sit on any harmonic.
constexpr std::array<long double, 36> bandpass_fc_steps{
    0.1L, 0.2L, 0.3L, 0.5L, 0.7L, 1,  1.5L, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
    13,   14,   15,   16,   17,   18, 19,   20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// This table must also ascend for next_step.
constexpr std::array<long double, 7> quality_steps{0.5L, 0.707L, 1, 2, 5, 10, 20};

} // namespace

// The entries must stay in SystemKind's order, because texts_of indexes this array by the enum's
// numeric value.
const std::array<SystemTexts, system_count> system_texts{{
    {"RC-Tiefpass 1. Ordnung", "H = 1 / (1 + j f/fg)", "fg", false},
    {"RC-Hochpass 1. Ordnung", "H = j (f/fg) / (1 + j f/fg)", "fg", false},
    {"LC-Tiefpass 2. Ordnung", "H = 1 / (1 − (f/f0)² + j f/(Q f0))", "f0", true},
    {"Bandpass (Schwingkreis)", "H = 1 / (1 + j Q (f/f0 − f0/f))", "f0", true},
}};

const SystemTexts& texts_of(SystemKind kind) {
    // The cast to size_t also turns a negative enum value into a huge index, so the single check
    // below catches both ends.
    const auto k = static_cast<std::size_t>(kind);
    if (k >= system_texts.size()) throw RangeError();
    return system_texts[k];
}

std::complex<long double> transfer(const LinearSystem& s, long double f) {
    using C = std::complex<long double>;
    // v is f measured in units of fc. For example, f = 3 and fc = 1.5 give v = 2, and the
    // first-order low-pass then returns 1/(1+2j) = 0.2 − 0.4j.
    const long double v = f / s.fc;
    switch (s.kind) {
    case SystemKind::lowpass1:
        return 1.0L / C(1, v);
    case SystemKind::highpass1:
        return C(0, v) / C(1, v);
    case SystemKind::lowpass2:
        return 1.0L / C(1 - v * v, v / s.q);
    case SystemKind::bandpass:
        // At v = 0 the term 1/v would divide by zero, so the band-pass gives 0 for the direct
        // component instead.
        if (v == 0) return 0;
        return 1.0L / C(1, s.q * (v - 1 / v));
    }
    // This line is reached only for an enum value outside the four named cases.
    throw RangeError();
}

std::span<const long double> fc_steps(SystemKind kind) {
    if (kind == SystemKind::bandpass) return bandpass_fc_steps;
    return common_fc_steps;
}

std::span<const long double> q_steps() {
    return quality_steps;
}

// upper_bound finds the first step strictly above v, and the element before lower_bound is the
// last step strictly below v. With Q steps and v = 1, +1 gives 2 and −1 gives 0.707. A v between
// steps, such as 1.5, goes to 2 or to 1.
long double next_step(std::span<const long double> steps, long double v, int direction) {
    if (direction > 0) {
        const auto above = std::upper_bound(steps.begin(), steps.end(), v);
        return above == steps.end() ? v : *above;
    }
    const auto below = std::lower_bound(steps.begin(), steps.end(), v);
    return below == steps.begin() ? v : *(below - 1);
}

SystemKind next_system(SystemKind kind) {
    // The modulo wraps the band-pass (3) back to the first-order low-pass (0).
    return static_cast<SystemKind>((static_cast<int>(kind) + 1) % system_count);
}

} // namespace model
