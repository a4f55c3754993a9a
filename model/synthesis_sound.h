// SPDX-License-Identifier: GPL-3.0-or-later
// The built wave as a sound: its harmonics (the direct component is not heard) with a 300 Hz
// fundamental at 48 000 Hz, as the partial sum sounds. One scale serves every wave whose
// peak stays within synthesis_sound_reference, so that a louder harmonic sounds louder; a
// wave with a higher peak is scaled down to it, and nothing is ever clipped.
#pragma once

#include "model/partial_sum_sound.h"
#include "model/synthesis.h"

#include <array>
#include <cstdint>
#include <vector>

namespace model {

inline constexpr long double synthesis_sound_reference = 2;

// One period, 160 samples: round(32767 · (s(x_j) − A0) / R), R = the larger of the
// reference and the period's largest |s(x_j) − A0|.
std::array<std::int16_t, partial_sound_period> synthesis_period(const HarmonicSet& h);

// 2.0 s of it (600 periods), as --wav-partial writes it.
std::vector<std::int16_t> synthesis_sound_samples(const HarmonicSet& h);

} // namespace model
