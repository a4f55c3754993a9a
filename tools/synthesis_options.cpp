// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the synthesis view's option values.
#include "tools/synthesis_options.h"

#include "model/constants.h"
#include "model/number_format.h"
#include "model/wave_puzzle.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace tools {

namespace {

// Succeeds only when the whole view is one number that fits T. "12x", "", " 3", "+3" and a value
// out of T's range all give nothing, since from_chars takes neither a sign '+' nor spaces.
template <typename T> std::optional<T> whole(std::string_view v) {
    T value{};
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return value;
}

// The same whole-view rule, read with model::read_chars, and infinities and NaN are refused as
// well.
std::optional<long double> finite(std::string_view v) {
    long double value = 0;
    const auto [end, ec] = model::read_chars(v.data(), v.data() + v.size(), value);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Always gives at least one part. "" gives one empty part, "a,,b" gives "a", "" and "b", and a
// trailing separator gives an empty last part.
std::vector<std::string_view> split(std::string_view v, char by) {
    std::vector<std::string_view> parts;
    for (std::size_t at = v.find(by); at != v.npos; at = v.find(by)) {
        parts.push_back(v.substr(0, at));
        v.remove_prefix(at + 1);
    }
    parts.push_back(v);
    return parts;
}

// Number 0 stands for the own function and is reached only through "own"; the text "0" is refused,
// as is anything above function_count.
std::optional<NamedFunction> named_function(std::string_view v) {
    if (v == "own") return NamedFunction{0};
    const std::optional<int> nr = whole<int>(v);
    if (!nr || *nr < 1 || *nr > model::function_count) return std::nullopt;
    return NamedFunction{*nr};
}

} // namespace

// Reads a comma-separated list of n:A or n:A:phi items, such as "1:2,3:0.5:1.5". Any bad item, or
// an n given twice, returns false before o.harmonics is set, so the options stay as they were.
bool read_harmonics(SynthesisOptions& o, std::string_view v) {
    model::HarmonicSet h;
    std::array<bool, model::coefficient_count> given{};
    for (std::string_view item : split(v, ',')) {
        const std::vector<std::string_view> fields = split(item, ':');
        if (fields.size() < 2 || fields.size() > 3) return false;
        const std::optional<int> n = whole<int>(fields[0]);
        const std::optional<long double> A = finite(fields[1]);
        const std::optional<long double> phi =
            fields.size() == 3 ? finite(fields[2]) : std::optional<long double>(0);
        if (!n || *n < 0 || *n > model::max_summind || given[static_cast<std::size_t>(*n)])
            return false;
        if (!A || !(*A >= 0 && *A <= model::synthesis_max_amplitude) || !phi) return false;
        if (*n == 0 && *phi != 0) return false; // the direct component has no phase
        given[static_cast<std::size_t>(*n)] = true;
        model::set_harmonic(h, *n, *A, *phi);
        if (*n > h.top) h.top = *n; // a harmonic named at 0 still counts in the sum's columns
    }
    o.harmonics = h;
    return true;
}

bool read_from(SynthesisOptions& o, std::string_view v) {
    o.from = named_function(v);
    return o.from.has_value();
}

bool read_target(SynthesisOptions& o, std::string_view v) {
    o.target = named_function(v);
    return o.target.has_value();
}

// Expects exactly level:seed, such as "2:12345". A negative seed is refused, because from_chars
// takes no minus sign for an unsigned type.
bool read_puzzle(SynthesisOptions& o, std::string_view v) {
    const std::vector<std::string_view> fields = split(v, ':');
    if (fields.size() != 2) return false;
    const std::optional<int> level = whole<int>(fields[0]);
    const std::optional<std::uint32_t> seed = whole<std::uint32_t>(fields[1]);
    if (!level || *level < 1 || *level > model::puzzle_levels || !seed) return false;
    o.puzzle_level = level;
    o.puzzle_seed = *seed;
    return true;
}

// The first option named, in the order harmonics, from, target, puzzle, is used only when the view
// is not synthesis. Otherwise the conflicts are checked in a fixed order and only the first is
// told: "--from 3 --harmonics 1:1" gives the --from line.
std::string check_synthesis(const SynthesisOptions& o, bool synthesis_view, bool own_given) {
    if (!o.any()) return {};
    const char* named = o.harmonics ? "--harmonics"
                        : o.from    ? "--from"
                        : o.target  ? "--target"
                                    : "--puzzle";
    if (!synthesis_view) return std::string(named) + ": only with --view synthesis";
    if (o.harmonics && o.from) return "--from: takes the place of --harmonics; give one of them";
    if (o.target && o.puzzle_level)
        return "--target: --puzzle brings its own target; give one of them";
    // When both --from and --target name own, the line names --from.
    if (!own_given && ((o.from && o.from->fktnr == 0) || (o.target && o.target->fktnr == 0)))
        return std::string(o.from && o.from->fktnr == 0 ? "--from" : "--target") +
               ": own needs the own function (--own FILE)";
    return {};
}

} // namespace tools
