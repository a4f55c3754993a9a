// SPDX-License-Identifier: GPL-3.0-or-later
// Corners of curves made of straight pieces: one type for each unit of the argument.
#pragma once

namespace model {

// A corner of a catalogue entry's curve: argument t in radians (0..2π), value y.
struct RadianCorner {
    long double t = 0, y = 0;
    friend bool operator==(const RadianCorner&, const RadianCorner&) = default;
};

// A corner of a curve over one period: argument t in periods (t / T, 0..1), value y.
struct PeriodCorner {
    long double t = 0, y = 0;
    friend bool operator==(const PeriodCorner&, const PeriodCorner&) = default;
};

} // namespace model
