// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of a batch drawn on every core: each worker thread takes the next run in line
// and keeps the prepared data of its last function; the outputs come back in line order.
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

// Draws the jobs on up to `workers` threads (1: in the calling thread). Once a job has
// failed no later job is started, and every job before it is drawn, so the first failure
// in line order is the one a run in order would meet. done(k) is called after each job
// that succeeded, with the number done so far, one call at a time.
std::vector<JobOutcome> render_jobs(const std::vector<BatchJob>& jobs, unsigned workers,
                                    const std::function<void(std::size_t)>& done);

} // namespace tools
