// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the 22 periodic functions: display-number table, texts, vertical-range
// presets, the shape of each function as data and the definitions F(x) over one period
// 0 <= x <= 2π.
#pragma once

#include "model/corner.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// How the views draw F: straight pieces between corner points, or F sampled.
enum class ShapeKind { straight_line, sampled };

// The shape of an entry as the views, the coefficients and the sound items read it.
struct EntryShape {
    ShapeKind kind;
    // Straight-line entries: the whole curve over one period, a jump as two corners at one
    // argument. Sampled entries: the segments drawn before the samples (may be empty).
    std::span<const RadianCorner> corners;
    // Sampled entries: where the curve is closed after the samples, if it is (entry 16).
    std::span<const RadianCorner> closing = {};
    // Pulse entries (4, 9 to 12, 19, 20): the share of the period each pulse takes at its
    // level; entries 9 to 12 are centred on x = 0, the others begin there. 0 elsewhere.
    long double pulse = 0;
};

struct CatalogueEntry {
    std::string_view title_t; // title with argument t
    std::string_view title_x; // title with argument X
    std::string_view k_text;  // distortion factor
    std::string_view eff;     // RMS text; empty where it is computed (entries 17 and 21)
    long double ymin, ymax;   // vertical-range preset for the whole period
    EntryShape shape;
};

// The two numbers of a catalogue function, whose orders differ: the display number the user
// sees (F1 … F22; the view state's fktnr, a plain int that becomes one where it meets the
// catalogue) and the entry number behind it (fkt_typ). Neither turns into the other but
// through fkt_typ, so an entry is never looked up by a display number.
struct DisplayNumber {
    constexpr DisplayNumber(int nr) : value(nr) {} // the number as the view state keeps it
    int value;
};

class EntryNumber {
  public:
    constexpr explicit EntryNumber(int e) : value_(e) {}
    constexpr operator int() const { return value_; } // as the entry-indexed tables take it

  private:
    int value_;
};

// Catalogue entry of display number nr (1..22); a range error outside.
EntryNumber fkt_typ(DisplayNumber nr);

// Entry e (1..22); a range error outside.
const CatalogueEntry& catalogue_entry(EntryNumber e);

// The corners of entry e's ideal curve over one period where it is made of straight pieces
// only; empty for the other entries.
std::span<const RadianCorner> straight_line_curve(EntryNumber e);

// The corner points of display number nr's ideal curve where it is made of straight pieces
// only (a starting shape for the own function), with a jump at the period's start once, at
// t = 0; empty for the other functions and outside 1..function_count.
std::vector<PeriodCorner> catalogue_corner_points(DisplayNumber nr);

// The RMS text of entry e, four decimals.
std::string rms_text(int e);

// F(x) of entry e for 0 <= x <= 2π, with the comparisons of the definitions as written
// (no reduction modulo 2π; at x = 2π the last piece applies).
long double function_value(int e, long double x);

} // namespace model
