// SPDX-License-Identifier: GPL-3.0-or-later
// Worker threads over a shared line of jobs.
#include "tools/job_workers.h"

#include "tools/export_jobs.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <thread>

namespace tools {

std::vector<JobOutcome> render_jobs(const std::vector<BatchJob>& jobs, unsigned workers,
                                    const std::function<void(std::size_t)>& done) {
    std::vector<JobOutcome> outcomes(jobs.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> first_failure{std::numeric_limits<std::size_t>::max()};
    std::mutex done_mutex;
    std::size_t done_count = 0;
    const auto work = [&] {
        Preparations preparations;
        for (std::size_t i = next++; i < jobs.size() && i < first_failure; i = next++) {
            try {
                outcomes[i].files = render_outputs(jobs[i].options, preparations);
            } catch (...) {
                outcomes[i].failure = std::current_exception();
                std::size_t seen = first_failure;
                while (i < seen && !first_failure.compare_exchange_weak(seen, i)) {
                }
                continue;
            }
            const std::lock_guard lock(done_mutex);
            done(++done_count);
        }
    };
    const std::size_t threads = std::min<std::size_t>(std::max(workers, 1U), jobs.size());
    {
        std::vector<std::jthread> helpers; // joined at the end of this block
        for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
        work();
    }
    return outcomes;
}

} // namespace tools
