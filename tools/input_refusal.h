// SPDX-License-Identifier: GPL-3.0-or-later
// The exporter's words for an input file (--own, --batch) it does not read.
#pragma once

#include "files/input_file.h"

#include <string>

namespace tools {

// "is a FIFO; only a regular file is read", "is a folder", or the system's reason.
std::string input_refusal_text(const files::InputFailure& failure);

} // namespace tools
