// SPDX-License-Identifier: GPL-3.0-or-later
// The sound a command asks for, as every front end plays or writes it.
#pragma once

#include "core/program.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace core {

// A sound ready to play or write: one of the sound items, which each front end carries as
// the build made them, or samples made now.
struct Sound {
    std::optional<int> item;           // the item W_SKOPnn by its number nn; none: the samples
    std::vector<std::int16_t> samples; // 16-bit mono
    int rate = 0;                      // samples per second
};

// What request r plays: the function's item, FE's samples or the partial sum's. A range error
// where the partial sum's n lies outside 0..30 or FE's points fail model::check_points.
Sound sound_of(const SoundRequest& r);

} // namespace core
