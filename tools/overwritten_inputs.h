// SPDX-License-Identifier: GPL-3.0-or-later
// No output of a run or a batch may replace a file the run reads: the --own files and the
// batch file itself.
#pragma once

#include "tools/batch_file.h"

#include <optional>
#include <string>
#include <vector>

namespace tools {

// The file the jobs were read from: its name as --batch gave it ("-" standard input) and
// the file it is (files::descriptor_identity), when it is a regular file.
struct BatchSource {
    std::string name;
    std::optional<std::string> identity;
};

// Empty when every output of the jobs is a file none of them reads; otherwise the one line
// (without the program's name) for the first line that breaks the rule, "line N: " before it
// in a batch: an output that is an --own file of its own or an earlier line, or the batch
// file ("--png: 'f.wsk' is the same file as --own's 'f.wsk'"), or an --own file that an
// earlier line writes ("line 2: --own: 'f.wsk' is written by line 1"). Names are compared
// as files::output_identity and files::regular_file_identity make them keys.
std::string overwritten_input(const std::vector<BatchJob>& jobs,
                              const std::optional<BatchSource>& batch = std::nullopt);

} // namespace tools
