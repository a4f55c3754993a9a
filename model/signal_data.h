// SPDX-License-Identifier: GPL-3.0-or-later
// Everything one preparation of a function leaves for the views: the entry's texts, the
// coefficients in all their forms, the samples of every harmonic and of the partial sum,
// and the vertical range.
#pragma once

#include "model/coefficients.h"
#include "model/constants.h"
#include "model/harmonic_grid.h"

#include <array>
#include <string>
#include <vector>

namespace model {

struct SignalData {
    std::string fkt_name, k_text, eff_text;

    CoefficientArray a{}, b{};                            // cosine and sine coefficients
    CoefficientArray A{}, phi{};                          // amplitude and phase (degrees)
    CoefficientArray c_re{}, c_im{}, c_betrag{}, c_phi{}; // complex form, phase in degrees

    GridValues x{};      // the sample grid x_0..x_710
    GridValues psumme{}; // partial sum
    std::vector<GridValues> harm = std::vector<GridValues>(coefficient_count); // harm[m][i]
    long double ymin = 0, ymax = 0;
    HarmonicGrid turns; // the grid's turns, for the next preparation on the same grid
};

} // namespace model
