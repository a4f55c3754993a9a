// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the 22 periodic functions: display-number table, texts, vertical-range
// presets and the definitions F(x) over one period 0 <= x <= 2π.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace model {

struct CatalogueEntry {
    std::string_view titel_t; // title with argument t
    std::string_view titel_x; // title with argument X
    std::string_view k_text;  // distortion factor
    std::string_view eff;     // RMS text; empty where it is computed (entries 17 and 21)
    long double ymin, ymax;   // vertical-range preset for the whole period
};

// Catalogue entry of display number nr (1..22); a range error outside.
int fkt_typ(int nr);

// Entry e (1..22); a range error outside.
const CatalogueEntry& catalogue_entry(int e);

// The RMS text of entry e, four decimals.
std::string rms_text(int e);

// F(x) of entry e for 0 <= x <= 2π, with the comparisons of the definitions as written
// (no reduction modulo 2π; at x = 2π the last piece applies).
long double fkt_wert(int e, long double x);

} // namespace model
