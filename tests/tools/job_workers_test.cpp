// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of a batch on worker threads: the same outputs as runs in order, and the first
// failure in line order reported, however many workers there are.
#include "model/run_time_errors.h"
#include "tools/export_jobs.h"
#include "tools/job_workers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using tools::BatchJob;
using tools::ExportOptions;
using tools::Output;

// Runs of several functions and views, neighbours sharing a function; upper index 31 is
// out of range and fails when the function is prepared.
constexpr std::size_t no_bad_job = SIZE_MAX;

std::vector<BatchJob> jobs_with_bad_upper_index_at(std::size_t bad) {
    std::vector<BatchJob> jobs;
    for (int k = 0; k < 12; ++k) {
        ExportOptions o;
        o.function = 1 + k / 2;
        o.n = jobs.size() == bad ? 31 : 3 + k;
        o.view = k % 2 ? tools::View::spectrum : tools::View::function;
        o.outputs = {{Output::png, "p"}, {Output::ops, "o"}, {Output::data, "d"}};
        jobs.push_back({k + 1, o});
    }
    return jobs;
}

std::vector<std::string> contents(const std::vector<tools::PendingFile>& files) {
    std::vector<std::string> c;
    for (const tools::PendingFile& f : files) c.push_back(f.content);
    return c;
}

TEST(JobWorkers, EveryWorkerCountGivesTheOutputsOfRunsInOrder) {
    const std::vector<BatchJob> jobs = jobs_with_bad_upper_index_at(no_bad_job);
    for (const unsigned workers : {1U, 2U, 5U}) {
        std::vector<std::size_t> counts;
        const std::vector<tools::JobOutcome> outcomes =
            tools::render_jobs(jobs, workers, [&](std::size_t k) { counts.push_back(k); });
        ASSERT_EQ(outcomes.size(), jobs.size());
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            tools::Preparations alone;
            EXPECT_FALSE(outcomes[i].failure);
            EXPECT_EQ(contents(outcomes[i].files),
                      contents(tools::render_outputs(jobs[i].options, alone)))
                << "job " << i << ", " << workers << " workers";
        }
        std::vector<std::size_t> one_by_one(jobs.size());
        for (std::size_t k = 0; k < one_by_one.size(); ++k) one_by_one[k] = k + 1;
        EXPECT_EQ(counts, one_by_one) << workers << " workers";
    }
}

TEST(JobWorkers, TheFirstFailureInLineIsTheOneReported) {
    for (const std::size_t bad : {0U, 5U, 11U})
        for (const unsigned workers : {1U, 2U, 5U}) {
            const std::vector<tools::JobOutcome> outcomes =
                tools::render_jobs(jobs_with_bad_upper_index_at(bad), workers, [](std::size_t) {});
            for (std::size_t i = 0; i < bad; ++i) {
                EXPECT_FALSE(outcomes[i].failure) << "job " << i;
                EXPECT_EQ(outcomes[i].files.size(), 3U) << "job " << i;
            }
            ASSERT_TRUE(outcomes[bad].failure) << "job " << bad << ", " << workers << " workers";
            EXPECT_THROW(std::rethrow_exception(outcomes[bad].failure), model::RangeError);
        }
}

} // namespace
