// SPDX-License-Identifier: GPL-3.0-or-later
// Worker threads over a shared line of jobs, with a window of outcomes waiting for their
// turn to be delivered.
#include "tools/job_workers.h"

#include "tools/export_jobs.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace tools {

namespace {

// How often a waiting delivery asks whether the batch was cancelled.
constexpr std::chrono::milliseconds cancel_poll{50};

JobOutcome render(const BatchJob& job, Preparations& preparations) {
    JobOutcome outcome;
    try {
        outcome.files = render_outputs(job.options, preparations);
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    return outcome;
}

// The shared line: which job is next, the outcomes drawn and not yet delivered.
class JobLine {
  public:
    JobLine(const std::vector<BatchJob>& jobs, std::size_t ahead)
        : jobs_(jobs), outcomes_(jobs.size()), ahead_(ahead) {}

    // A worker's loop: the next job while there is one and it is not too far ahead.
    void work() {
        Preparations preparations;
        for (std::optional<std::size_t> i = take(); i; i = take()) {
            JobOutcome outcome = render(jobs_[*i], preparations);
            const std::lock_guard lock(mutex_);
            if (outcome.failure) limit_ = std::min(limit_, *i + 1);
            outcomes_[*i] = std::move(outcome);
            drawn_.notify_all();
        }
    }

    // Job i's outcome once it is drawn, or nothing when the batch is cancelled meanwhile.
    std::optional<JobOutcome> wait_for(std::size_t i, const std::function<bool()>& cancelled) {
        std::unique_lock lock(mutex_);
        while (!outcomes_[i] || (cancelled && cancelled())) {
            if (cancelled && cancelled()) return std::nullopt;
            drawn_.wait_for(lock, cancel_poll);
        }
        JobOutcome outcome = std::move(*outcomes_[i]);
        outcomes_[i].reset();
        delivered_ = i + 1;
        room_.notify_all();
        return outcome;
    }

    // No job is started any more.
    void stop() {
        const std::lock_guard lock(mutex_);
        limit_ = 0;
        room_.notify_all();
    }

  private:
    std::optional<std::size_t> take() {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] {
            return next_ >= limit_ || next_ >= jobs_.size() || next_ < delivered_ + ahead_;
        });
        if (next_ >= std::min(limit_, jobs_.size())) return std::nullopt;
        return next_++;
    }

    const std::vector<BatchJob>& jobs_;
    std::vector<std::optional<JobOutcome>> outcomes_;
    std::size_t ahead_;
    std::mutex mutex_;
    std::condition_variable drawn_, room_;
    std::size_t next_ = 0, delivered_ = 0;
    std::size_t limit_ = SIZE_MAX; // no job from here on is started
};

} // namespace

bool render_jobs(const std::vector<BatchJob>& jobs, unsigned workers, const Delivery& deliver,
                 const std::function<bool()>& cancelled) {
    const std::size_t threads = std::min<std::size_t>(workers, jobs.size());
    JobLine line(jobs, 2 * threads);
    std::vector<std::jthread> helpers; // joined when this function ends
    helpers.reserve(threads);          // so that only starting a thread can fail below
    try {
        for (std::size_t t = 0; t < threads; ++t) helpers.emplace_back([&] { line.work(); });
    } catch (const std::system_error&) { // no more threads to be had: fewer do the work
    }
    const auto finish = [&](bool all) {
        line.stop();
        return all;
    };
    Preparations preparations; // of the calling thread, where it draws the jobs itself
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        std::optional<JobOutcome> outcome;
        if (helpers.empty()) {
            if (cancelled && cancelled()) return finish(false);
            outcome = render(jobs[i], preparations);
        } else {
            outcome = line.wait_for(i, cancelled);
        }
        if (!outcome) return finish(false);
        const bool failed = static_cast<bool>(outcome->failure); // deliver may take it
        if (!deliver(i, *outcome) || failed) return finish(false);
    }
    return finish(true);
}

} // namespace tools
