// SPDX-License-Identifier: GPL-3.0-or-later
// The jobs of --batch: one run of welloskop-export per line, each line that run's options.
#pragma once

#include "tools/export_options.h"

#include <cstddef>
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

// The longest line a batch file may hold, in bytes; a longer one is refused unread, so that
// a file without line breaks cannot fill the memory.
inline constexpr std::size_t max_batch_line = 64 * 1024;

// Words are separated by blanks or tabs; a word may be quoted with "..." or '...' to hold
// blanks. Blank lines and lines whose first non-blank character is # are skipped; the file
// may start with a UTF-8 byte-order mark. A line must ask for at least one output and may
// not ask for --help, --list, --version or --batch, nor hold a NUL byte or more than
// max_batch_line bytes; two outputs may not write one file (also through a link or under
// another name, as files::output_identity tells), and only one may write standard output; a
// device or FIFO may take several. A file without a run is refused; so is one that cannot be
// read to its end.
BatchParse parse_batch(std::istream& in);

} // namespace tools
