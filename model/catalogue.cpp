// SPDX-License-Identifier: GPL-3.0-or-later
// Catalogue texts and definitions of the 22 functions.
#include "model/catalogue.h"

#include "model/constants.h"
#include "model/number_format.h"
#include "model/run_time_errors.h"

#include <array>
#include <cmath>

namespace model {

namespace {

// Position nr − 1 holds the entry number behind display number nr, so display 2 leads to entry 5;
// each of 1..22 appears exactly once, so no two display numbers share an entry.
constexpr std::array<std::uint8_t, function_count> display_number_entries{
    1, 5, 13, 7, 14, 15, 8, 6, 2, 3, 4, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22};

// Short name used only by the trapezoid corners below.
constexpr long double r = trapez_rampe;

// How far below the half-wave's start of entry 17 an angle still counts as at it: the whole
// degree 60 is k·π/180 a rounding below π/3 where long double is IEEE quad, and right at it
// with the x87's 80 bits.
constexpr long double half_wave_tie = 1e-15L;

// Corner points of the straight-line entries over one whole period, and the fixed segments
// of the sampled entries 16, 17 and 21.
constexpr std::array<RadianCorner, 4> sawtooth{{{0, 0}, {pi, 1}, {pi, -1}, {2 * pi, 0}}};
// The jump at 0 is drawn at both ends, as {0, −1}, {0, 1} and again {2π, −1}, {2π, 1};
// catalogue_corner_points turns it into one jump.
constexpr std::array<RadianCorner, 6> odd_square{
    {{0, -1}, {0, 1}, {pi, 1}, {pi, -1}, {2 * pi, -1}, {2 * pi, 1}}};
constexpr std::array<RadianCorner, 6> even_square{
    {{0, 1}, {pi / 2, 1}, {pi / 2, -1}, {3 * pi / 2, -1}, {3 * pi / 2, 1}, {2 * pi, 1}}};
// Begins with a jump from 0 to 1 at x = 0 and ends with one back up at 2π.
constexpr std::array<RadianCorner, 10> quarter_pulses{{{0, 0},
                                                       {0, 1},
                                                       {pi / 2, 1},
                                                       {pi / 2, 0},
                                                       {pi, 0},
                                                       {pi, -1},
                                                       {3 * pi / 2, -1},
                                                       {3 * pi / 2, 0},
                                                       {2 * pi, 0},
                                                       {2 * pi, 1}}};
constexpr std::array<RadianCorner, 4> triangle{
    {{0, 0}, {pi / 2, 1}, {3 * pi / 2, -1}, {2 * pi, 0}}};
// Corners at r, 2r, 4r and 5r match the breaks of case 8 in function_value.
constexpr std::array<RadianCorner, 6> trapezoid{
    {{0, 0}, {r, 1}, {2 * r, 1}, {4 * r, -1}, {5 * r, -1}, {2 * pi, 0}}};
constexpr std::array<RadianCorner, 6> pulse_half{
    {{0, 1}, {pi / 2, 1}, {pi / 2, 0}, {3 * pi / 2, 0}, {3 * pi / 2, 1}, {2 * pi, 1}}};
constexpr std::array<RadianCorner, 6> pulse_quarter{
    {{0, 1}, {pi / 4, 1}, {pi / 4, 0}, {7 * pi / 4, 0}, {7 * pi / 4, 1}, {2 * pi, 1}}};
constexpr std::array<RadianCorner, 6> pulse_eighth{
    {{0, 1}, {pi / 8, 1}, {pi / 8, 0}, {15 * pi / 8, 0}, {15 * pi / 8, 1}, {2 * pi, 1}}};
constexpr std::array<RadianCorner, 6> pulse_sixteenth{
    {{0, 1}, {pi / 16, 1}, {pi / 16, 0}, {31 * pi / 16, 0}, {31 * pi / 16, 1}, {2 * pi, 1}}};
constexpr std::array<RadianCorner, 10> centred_pulses{{{0, 1},
                                                       {pi / 4, 1},
                                                       {pi / 4, 0},
                                                       {3 * pi / 4, 0},
                                                       {3 * pi / 4, -1},
                                                       {5 * pi / 4, -1},
                                                       {5 * pi / 4, 0},
                                                       {7 * pi / 4, 0},
                                                       {7 * pi / 4, 1},
                                                       {2 * pi, 1}}};
constexpr std::array<RadianCorner, 10> eighth_pulses{{{0, 0},
                                                      {0, 1},
                                                      {pi / 4, 1},
                                                      {pi / 4, 0},
                                                      {pi, 0},
                                                      {pi, -1},
                                                      {5 * pi / 4, -1},
                                                      {5 * pi / 4, 0},
                                                      {2 * pi, 0},
                                                      {2 * pi, 1}}};
// The end value 0 repeats the value before the jump at 0, so catalogue_corner_points keeps the
// last corner.
constexpr std::array<RadianCorner, 5> single_pulse{
    {{0, 0}, {0, 1}, {pi / 4, 1}, {pi / 4, 0}, {2 * pi, 0}}};
constexpr std::array<RadianCorner, 4> shifted_sawtooth{
    {{0, -0.5L}, {pi, 0.5L}, {pi, -1.5L}, {2 * pi, -0.5L}}};
// Jumps at 0 from e^−2, which is entry 16's value at 2π (exp(−2π/π)), up to its value 1 at 0.
const std::array<RadianCorner, 2> exponential_jump{{{0, std::exp(-2.0L)}, {0, 1}}};
constexpr std::array<RadianCorner, 1> exponential_closing{{{two_pi, 1}}};
// Zero up to halbwelle_ab, then a vertical step to sin(halbwelle_ab), where case 17 starts
// following the sine.
const std::array<RadianCorner, 3> half_wave_step{
    {{0, 0}, {halbwelle_ab, 0}, {halbwelle_ab, std::sin(halbwelle_ab)}}};
// Only the first cut of entry 21 is listed; the samples draw the rest, including the second cut
// after π.
const std::array<RadianCorner, 3> controlled_step{
    {{0, 0}, {anschnitt_ab, 0}, {anschnitt_ab, std::sin(anschnitt_ab)}}};

// Entry 16: the jump at 0, the samples, and the segment back up at 2π.
const EntryShape exponential{ShapeKind::sampled, exponential_jump, exponential_closing};

// A straight-line entry has no closing segment; pulse stays 0 except for the pulse entries.
constexpr EntryShape straight(std::span<const RadianCorner> corners, long double pulse = 0) {
    return {ShapeKind::straight_line, corners, {}, pulse};
}
// With no corners, entries 5, 6, 14, 15 and 18 are drawn from their samples alone.
constexpr EntryShape sampled(std::span<const RadianCorner> corners = {}) {
    return {ShapeKind::sampled, corners};
}

// Indexed by entry number minus 1, not by display number; only entries 17 and 21 leave eff empty,
// which sends rms_text to its formulas, and entry 22's range −1.5..0.5 fits its sawtooth shifted
// down by 0.5.
const std::array<CatalogueEntry, function_count> entries{{
    {"BIPOLARE SÄGEZAHN- SCHWINGUNG", "BIPOLARE SÄGEZAHN- SCHWINGUNG", "k = 62.6 %", "0.5774", -1,
     1, straight(sawtooth)},
    {"UNGERADER BIPOLARER RECHTECK- PULS", "UNGERADER BIPOLARER RECHTECK- PULS", "k = 43.5 %",
     "1.0000", -1, 1, straight(odd_square)},
    {"GERADER BIPOLARER RECHTECK- PULS", "GERADER BIPOLARER RECHTECK- PULS", "k = 43.5 %", "1.0000",
     -1, 1, straight(even_square)},
    {"BIPOLARER RECHTECK- PULS ( T / 4 )", "BIPOLARER RECHTECK- PULS ( T / 4 )", "k = 43.5 %",
     "0.7071", -1, 1, straight(quarter_pulses, 0.25L)},
    {"COSINUS NACH EINWEG- GLEICHRICHTUNG", "COSINUS NACH EINWEG- GLEICHRICHTUNG", "k = 39.9 %",
     "0.5000", -1, 1, sampled()},
    {"COSINUS NACH ZWEIWEG- GLEICHRICHTUNG", "COSINUS NACH ZWEIWEG- GLEICHRICHTUNG",
     "k entfällt, da Grundwelle fehlt", "0.7071", -1, 1, sampled()},
    {"BIPOLARE DREIECK- SCHWINGUNG", "BIPOLARE DREIECK- SCHWINGUNG", "k = 12.0 %", "0.5774", -1, 1,
     straight(triangle)},
    {"BIPOLARE TRAPEZ- SCHWINGUNG ( dt = T / 6 )", "BIPOLARE TRAPEZ- SCHWINGUNG ( dx = PI / 3 )",
     "k =  4.7 %", "0.7454", -1, 1, straight(trapezoid)},
    {"UNIPOLARER RECHTECK- PULS   e = 1/2", "UNIPOLARER RECHTECK- PULS   e = 1/2", "k = 43.5 %",
     "0.7071", -1, 1, straight(pulse_half, 0.5L)},
    {"UNIPOLARER RECHTECK- PULS   e = 1/4", "UNIPOLARER RECHTECK- PULS   e = 1/4", "k = 67.8 %",
     "0.5000", -1, 1, straight(pulse_quarter, 0.25L)},
    {"UNIPOLARER RECHTECK- PULS e = 1/8", "UNIPOLARER RECHTECK- PULS e = 1/8", "k = 85.4 %",
     "0.3536", -1, 1, straight(pulse_eighth, 0.125L)},
    {"UNIPOLARER RECHTECK- PULS e = 1/16", "UNIPOLARER RECHTECK- PULS e = 1/16", "k = 93.2 %",
     "0.2500", -1, 1, straight(pulse_sixteenth, 0.0625L)},
    {"BIPOLARER RECHTECK- PULS", "BIPOLARER RECHTECK- PULS", "k = 43.5 %", "0.7071", -1, 1,
     straight(centred_pulses)},
    {"REINE SINUS- FUNKTION", "REINE SINUS- FUNKTION", "k = 0, da ohne Verzerrung", "0.7071", -1, 1,
     sampled()},
    {"REINE CSSINUS- FUNKTION", "REINE CSSINUS- FUNKTION", "k = 0, da ohne Verzerrung", "0.7071",
     -1, 1, sampled()},
    {"ABKLINGENDE EXPONENTIAL- FUNKTION", "ABKLINGENDE EXPONENTIAL- FUNKTION", "k = 64.2 %",
     "0.4954", -1, 1, exponential},
    {"SINUS- HALBSCHWINGUNG  AB   t = T / 6", "SINUS- HALBSCHWINGUNG  AB   X = PI / 3",
     "k = 74.0 %", "", -1, 1, sampled(half_wave_step)},
    {"SINUS NACH EINWEG- GLEICHRICHTUNG", "SINUS NACH EINWEG- GLEICHRICHTUNG", "k = 39.9 %",
     "0.5000", -1, 1, sampled()},
    {"BIPOLARER RECHTECK- PULS ( T / 8 )", "BIPOLARER RECHTECK- PULS ( T / 8 )", "k = 81.0 %",
     "0.5000", -1, 1, straight(eighth_pulses, 0.125L)},
    {"UNIPOLARER RECHTECK- PULS ( 0 .. T / 8 )", "UNIPOLARER RECHTECK- PULS ( 0 .. T / 8 )",
     "k = 85.4 %", "0.3536", -1, 1, straight(single_pulse, 0.125L)},
    {"SINUS- ANSCHNITT  AB   t = T / 4", "SINUS- ANSCHNITT  AB   X = PI / 2", "k = 54.3 %", "", -1,
     1, sampled(controlled_step)},
    {"SÄGEZAHN- SCHWINGUNG MIT GLEICHANTEIL", "SÄGEZAHN- SCHWINGUNG MIT GLEICHANTEIL", "k = 62.6 %",
     "0.7638", -1.5L, 0.5L, straight(shifted_sawtooth)},
}};

// Unipolar pulse of duty d: +1 near 0 and 2π, 0 between.
long double unipolar_pulse(long double d, long double x) {
    // Both bounds are strict, so the pulse's edges give 0: d = 0.25 gives 1 only for x < π/4 or x
    // > 7π/4, the same corners as pulse_quarter.
    return (x < d * pi || x > two_pi - d * pi) ? 1 : 0;
}

} // namespace

// Display number 3 gives entry 13 through the table above.
EntryNumber fkt_typ(DisplayNumber nr) {
    if (nr.value < 1 || nr.value > function_count) throw RangeError();
    return EntryNumber(display_number_entries[nr.value - 1]);
}

const CatalogueEntry& catalogue_entry(EntryNumber e) {
    if (e < 1 || e > function_count) throw RangeError();
    return entries[e - 1];
}

// Sampled entries give an empty span even when they have fixed segments (entries 16, 17 and 21).
std::span<const RadianCorner> straight_line_curve(EntryNumber e) {
    const EntryShape& shape = catalogue_entry(e).shape;
    if (shape.kind != ShapeKind::straight_line) return {};
    return shape.corners;
}

std::vector<PeriodCorner> catalogue_corner_points(DisplayNumber nr) {
    std::vector<PeriodCorner> points;
    // Returns an empty list outside 1..function_count instead of throwing as fkt_typ would.
    if (nr.value < 1 || nr.value > function_count) return points;
    for (const RadianCorner& c : straight_line_curve(fkt_typ(nr)))
        points.push_back({c.t / two_pi, c.y});
    // A jump drawn at the start of the period whose first value the end repeats, or a jump
    // drawn at both ends, is one jump: the period's end gives the value before it.
    const std::size_t n = points.size();
    // odd_square: the last corner (1, 1) differs from the first (0, −1) and follows (1, −1), so it
    // is dropped, then the first goes, leaving (0, 1) (0.5, 1) (0.5, −1) (1, −1); single_pulse
    // ends at 0 = its first y, so only the first corner goes and the end's 0 stands before the
    // jump.
    if (n > 2 && points[0].t == 0 && points[1].t == 0 && points.back().t == 1) {
        if (points.back().y != points[0].y && points[n - 2].t == 1) points.pop_back();
        points.erase(points.begin());
    }
    return points;
}

// A stored text is returned as it is; only entries 17 and 21 reach the formulas, and the else
// branch is entry 21's.
std::string rms_text(int e) {
    const CatalogueEntry& entry = catalogue_entry(EntryNumber(e));
    if (!entry.eff.empty()) return std::string(entry.eff);
    long double value = 0;
    if (e == 17) {
        const long double a = halbwelle_ab;
        // The RMS of sin x over [a, π] across a period of 2π: the square (π − a)/(4π) + sin
        // 2a/(8π) is the code's 0.25·(sin 2a/(2π) + 1 − a/π); a = 0 would give 0.5, the value
        // entry 18 stores.
        value = 0.5L * std::sqrt(std::sin(2 * a) / two_pi + 1 - a / pi);
    } else {
        const long double a = anschnitt_ab;
        // Twice the half-wave term, since entry 21 cuts both half-waves: 0.5 − a/(2π) + sin
        // 2a/(4π); a = 0 would give √0.5 ≈ 0.7071, the pure sine's value.
        value = std::sqrt(std::sin(2 * a) / (2 * two_pi) + 0.5L - a / two_pi);
    }
    return fixed(value, 6, 4);
}

long double function_value(int e, long double x) {
    switch (e) {
    case 1:
        // At x = π the lower branch gives −1, so the jump belongs to the second half; x = 2π gives
        // 0.
        return x < pi ? x / pi : x / pi - 2;
    case 2:
        return x < pi ? 1 : -1;
    case 3:
        // The edges π/2 and 3π/2 themselves give −1.
        return (x < pi / 2 || x > 3 * pi / 2) ? 1 : -1;
    case 4:
        if (x < pi / 2) return 1;
        if (x < pi) return 0;
        if (x < 3 * pi / 2) return -1;
        return 0;
    case 5:
        // Closed interval: the edges π/2 and 3π/2 give 0.
        return (pi / 2 <= x && x <= 3 * pi / 2) ? 0 : std::cos(x);
    case 6:
        return std::fabs(std::cos(x));
    case 7:
        if (x < pi / 2) return x / (pi / 2);
        if (x < 3 * pi / 2) return 1 - (x - pi / 2) / (pi / 2);
        return -1 + (x - 3 * pi / 2) / (pi / 2);
    case 8: {
        const long double r = trapez_rampe;
        if (x < r) return x / r;
        if (x < 2 * r) return 1;
        if (x < 4 * r) return 1 - (x - 2 * r) / r;
        if (x < 5 * r) return -1;
        // The last ramp rises from −1 at 5r to 0 at 2π.
        return -1 + (x - 5 * r) / (two_pi - 5 * r);
    }
    case 9:
    case 10:
    case 11:
    case 12:
        // Reads the duty from the entry itself: entry 9 gives 0.5, entry 12 gives 0.0625.
        return unipolar_pulse(entries[e - 1].shape.pulse, x);
    case 13:
        if (x < pi / 4 || x > 7 * pi / 4) return 1;
        if (x > 3 * pi / 4 && x < 5 * pi / 4) return -1;
        return 0;
    case 14:
        return std::sin(x);
    case 15:
        return std::cos(x);
    case 16:
        // 1 at x = 0 and e^−2 at 2π, the two ends of exponential_jump.
        return std::exp(-x / pi);
    case 17: // the half-wave's start at a whole degree lands a rounding below it in the
             // browser's quad precision: within half_wave_tie it counts as at the start
        return (x < halbwelle_ab - half_wave_tie || x > pi) ? 0 : std::sin(x);
    case 18:
        // x = π still takes sin π.
        return x > pi ? 0 : std::sin(x);
    case 19:
        if (x < pi / 4) return 1;
        if (x > pi && x < 5 * pi / 4) return -1;
        return 0;
    case 20:
        return x < pi / 4 ? 1 : 0;
    case 21:
        // Zero before anschnitt_ab and again in (π, π + anschnitt_ab); x = π itself takes sin π.
        if (x < anschnitt_ab || (pi < x && x < pi + anschnitt_ab)) return 0;
        return std::sin(x);
    case 22:
        // Case 1 lowered by 0.5: −0.5 at 0, 0.5 just below π, −1.5 at π.
        return x < pi ? x / pi - 0.5L : x / pi - 2.5L;
    default:
        // An e outside 1..22 throws RangeError.
        throw RangeError();
    }
}

} // namespace model
