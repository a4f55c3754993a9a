// SPDX-License-Identifier: GPL-3.0-or-later
// One run of welloskop-export: the state its options reach, and the contents of the
// outputs it asks for. Runs of a batch share the prepared data of a function.
#pragma once

#include "model/signal_data.h"
#include "model/view_state.h"
#include "tools/export_options.h"
#include "tools/output_writer.h"

#include <memory>
#include <tuple>
#include <vector>

namespace tools {

// The start-up state with the options applied as the window's commands would apply them.
model::ViewState state_of(const ExportOptions& o);

// The data fkt_daten prepares, kept for the last state it was prepared for: the next run
// with the same function, upper index, interval and argument uses it again. The views and
// writers only read it.
class Preparations {
  public:
    // Prepares s (writing s.dx) and returns the data, as fkt_daten alone would; for the own
    // function own in place of s.fktnr where it is given.
    const model::SignalData& prepare(model::ViewState& s, const model::OwnFunction* own = nullptr);

  private:
    using Key = std::tuple<int, const model::OwnFunction*, int, long double, bool>;
    Key key_{};
    long double dx_ = 0;
    std::unique_ptr<model::SignalData> data_; // as fkt_daten left it for key_
};

// The outputs of one run, in the order asked for. Throws the program's range and overflow
// errors, and std::bad_alloc when a picture's memory cannot be had.
std::vector<PendingFile> render_outputs(const ExportOptions& o, Preparations& preparations);

} // namespace tools
