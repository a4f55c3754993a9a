// SPDX-License-Identifier: GPL-3.0-or-later
// The jobs of --batch: one run of welloskop-export per line, each line that run's options.
#pragma once

#include "tools/export_options.h"

#include <istream>
#include <string>
#include <vector>

namespace tools {

struct BatchJob {
    int line; // 1-based, for messages
    ExportOptions options;
};

struct BatchParse {
    std::vector<BatchJob> jobs;
    std::string error; // "line N: the problem", the first bad line's; empty when all are good
};

// Words are separated by blanks or tabs; a word may be quoted with "..." or '...' to hold
// blanks. Blank lines and lines whose first non-blank character is # are skipped. A line
// must ask for at least one output and may not ask for --help, --list, --version or
// --batch; two lines may not write one file, and only one may write standard output.
BatchParse parse_batch(std::istream& in);

} // namespace tools
