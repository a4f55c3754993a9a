// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the 22 periodic functions: display-number table, texts, vertical-range
// presets, the shape of each function as data and the definitions F(x) over one period
// 0 <= x <= 2π.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace model {

// How the views draw F: straight pieces between corner points, or F sampled.
enum class ShapeKind { straight_line, sampled };

// A corner point of the curve of F: argument t in radians, value y.
struct Corner {
    long double t, y;
};

// The shape of an entry as the views, the coefficients and the sound items read it.
struct EntryShape {
    ShapeKind kind;
    // Straight-line entries: the whole curve over one period, a jump as two corners at one
    // argument. Sampled entries: the segments drawn before the samples (may be empty).
    std::span<const Corner> corners;
    // Sampled entries: where the curve is closed after the samples, if it is (entry 16).
    std::span<const Corner> closing = {};
    // Pulse entries (4, 9 to 12, 19, 20): the share of the period each pulse takes at its
    // level; entries 9 to 12 are centred on x = 0, the others begin there. 0 elsewhere.
    long double pulse = 0;
};

struct CatalogueEntry {
    std::string_view titel_t; // title with argument t
    std::string_view titel_x; // title with argument X
    std::string_view k_text;  // distortion factor
    std::string_view eff;     // RMS text; empty where it is computed (entries 17 and 21)
    long double ymin, ymax;   // vertical-range preset for the whole period
    EntryShape shape;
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
