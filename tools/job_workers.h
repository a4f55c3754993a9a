// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of a batch drawn on worker threads: each takes the next run in line and keeps
// the prepared data of its last function; the outputs are handed over in line order, and
// the workers stay only a few runs ahead, so that memory holds a few runs' outputs
// whatever the length of the batch.
#pragma once

#include "tools/batch_file.h"
#include "tools/output_writer.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

namespace tools {

struct JobOutcome {
    std::vector<PendingFile> files;
    std::exception_ptr failure; // what the run threw; null when it succeeded
};

// Called with each job's number and outcome in line order; false stops the batch.
using Delivery = std::function<bool(std::size_t, JobOutcome&)>;

// Draws the jobs on up to `workers` threads (in the calling thread when workers is 0 or
// none can be started) and delivers them on the calling thread. A failed job is delivered and ends
// the batch: no later job is delivered, and none is started after it. cancelled, when
// given, is asked between jobs and while waiting for one; true ends the batch. Returns
// true when every job was delivered and accepted.
bool render_jobs(const std::vector<BatchJob>& jobs, unsigned workers, const Delivery& deliver,
                 const std::function<bool()>& cancelled = {});

} // namespace tools
