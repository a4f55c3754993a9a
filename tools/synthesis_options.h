// SPDX-License-Identifier: GPL-3.0-or-later
// The exporter's options of the synthesis view: the set of harmonics (--harmonics, --from),
// the target (--target) and the puzzle (--puzzle), each value checked as it is read.
#pragma once

#include "model/synthesis.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// A function named by an option: a display number, or FE (the value "own").
struct NamedFunction {
    int fktnr = 0; // 0: FE
    friend bool operator==(const NamedFunction&, const NamedFunction&) = default;
};

struct SynthesisOptions {
    std::optional<model::HarmonicSet> harmonics; // --harmonics
    std::optional<NamedFunction> from;           // --from, up to --n
    std::optional<NamedFunction> target;         // --target
    std::optional<int> puzzle_level;             // --puzzle LEVEL:SEED
    std::uint32_t puzzle_seed = 0;

    bool any() const { return harmonics || from || target || puzzle_level; }
};

// The values: false where v is not accepted.
bool read_harmonics(SynthesisOptions& o, std::string_view v);
bool read_from(SynthesisOptions& o, std::string_view v);
bool read_target(SynthesisOptions& o, std::string_view v);
bool read_puzzle(SynthesisOptions& o, std::string_view v);

inline constexpr std::string_view harmonics_accepts =
    "n:A:phi,... with n from 0 to 30 once each, A from 0 to 4, phi in degrees (left out: 0; "
    "none at n = 0)";
inline constexpr std::string_view function_accepts = "a display number from 1 to 22 or own";
inline constexpr std::string_view puzzle_accepts =
    "LEVEL:SEED with LEVEL from 1 to 4 and SEED a whole number from 0 to 4294967295";

// What no single value shows: the options without --view synthesis, two sets or two
// targets, "own" without --own. Empty where all is well.
std::string check_synthesis(const SynthesisOptions& o, bool synthesis_view, bool own_given);

} // namespace tools
