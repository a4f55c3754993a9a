// SPDX-License-Identifier: GPL-3.0-or-later
// One run of welloskop-export: the program its options reach, and the contents of the
// outputs it asks for. Runs of a batch share the prepared data of a function.
#pragma once

#include "core/program.h"
#include "tools/export_options.h"
#include "tools/output_writer.h"

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace tools {

// The start-up program with the options applied as the window's commands would apply them,
// showing the view the options name; not yet prepared.
core::Program program_of(const ExportOptions& o);

// The data the core prepares, kept for the last program it was prepared for: the next run
// with the same function, upper index, interval and argument uses it again.
class Preparations {
  public:
    // Prepares p (its data and the state's dx) as core::prepare alone would.
    void prepare(core::Program& p);

  private:
    using Key = std::tuple<int, core::Subject, int, long double, bool>;
    Key key_{};
    std::unique_ptr<core::Program> prepared_; // as the core left it for key_
};

// The outputs of one run, in the order asked for. Throws the program's range and overflow
// errors, and std::bad_alloc when a picture's memory cannot be had.
std::vector<PendingFile> render_outputs(const ExportOptions& o, Preparations& preparations);

} // namespace tools
