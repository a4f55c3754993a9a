// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's sound as samples, in the sound items' format: the desktop and the
// exporter put them in a WAVE file, the browser plays them as they are.
#pragma once

#include "model/own_function.h"

#include <cstdint>
#include <vector>

namespace model {

inline constexpr int own_sound_rate = 12000;

// 2 s at own_sound_rate, a period of 40 samples (300 Hz), sample k the level at phase
// ((k mod 40) + 1) / 40 and the last one 0, as the items of the straight-line functions.
// Values beyond ±1 are scaled down into that range so that nothing clips. Points that fail
// check_points are a range error.
std::vector<std::int16_t> own_sound_samples(const model::OwnFunction& f);

} // namespace model
