// SPDX-License-Identifier: GPL-3.0-or-later
// The sound a command asks for, as every front end plays or writes it.
#pragma once

#include "model/coefficients.h"
#include "model/own_function.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace core {

// What a sound command asks the front end to play.
struct SoundRequest {
    // input_then_output: the partial sum of a, b, then that of out_a, out_b, on one scale
    enum class Kind { catalogue_item, own_function, partial_sum, input_then_output };
    Kind kind = Kind::catalogue_item;
    int fktnr = 0;               // catalogue_item: the display number of the function
    model::CoefficientArray a{}; // partial_sum, input_then_output: the coefficients to sum,
    model::CoefficientArray b{}; //   up to summind
    int summind = 0;
    model::OwnFunction own{};        // own_function: FE
    model::CoefficientArray out_a{}; // input_then_output: the system's output
    model::CoefficientArray out_b{};
};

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
