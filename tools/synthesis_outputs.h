// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export's synthesis view: the wave its options build, and the outputs whose
// contents differ from a function's (--data, --samples, --wav-partial).
#pragma once

#include "core/program.h"
#include "tools/export_options.h"

#include <optional>
#include <string>

namespace tools {

// Builds p's wave from o's synthesis options on p's prepared subject: the set (--harmonics,
// --from up to --n, the puzzle's solution, or the window's one sine), the target (--target or
// --puzzle), its sum prepared.
void build_wave(const ExportOptions& o, core::Program& p);

// The content of an output of kind for p's wave where the synthesis view has its own: --data
// (the set's coefficients, and with a target the line rms_difference,<percent>), --samples
// (the sum as psumme and each harmonic), --wav-partial (the sum's sound); none for the others.
std::optional<std::string> synthesis_content(Output kind, const core::Program& p);

} // namespace tools
