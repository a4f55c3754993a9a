// SPDX-License-Identifier: GPL-3.0-or-later
// The own function for welloskop-export: read from the .wsk file that --own names, for the
// command line and for every line of a batch.
#pragma once

#include "model/language.h"
#include "model/own_function.h"
#include "tools/batch_file.h"

#include <string>
#include <variant>

namespace tools {

// The function, or the one line that says why the file was refused (without the program's
// name), the file's fault in language l: "--own: "f.wsk": Zeile 3: t liegt nicht zwischen 0
// und 1".
std::variant<model::OwnFunction, std::string> read_own_input(const std::string& path,
                                                             model::Language l);

// Reads the file of every job that names one into its options (a file named twice is read
// once); empty, or the first refusal, "line N: " before it for a line of a batch.
std::string read_own_inputs(std::vector<BatchJob>& jobs);

} // namespace tools
