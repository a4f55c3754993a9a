// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds the page plays, made by the same code as the desktop's: the 21 sound items as
// the build makes them, the own function's and the partial sum's samples.
#pragma once

#include "model/coefficients.h"
#include "model/own_function.h"

#include <cstdint>
#include <vector>

namespace web {

struct Sound {
    std::vector<std::int16_t> samples; // 16-bit mono
    int rate = 0;                      // samples per second
};

// The sound item of catalogue function fktnr (display number).
Sound catalogue_sound(int fktnr);

// The own function's sound.
Sound own_function_sound(const model::OwnFunction& f);

// The partial sum up to n of the coefficients a, b.
Sound partial_sum_sound(const model::CoefficientArray& a, const model::CoefficientArray& b, int n);

} // namespace web
