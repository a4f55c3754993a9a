// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of a batch on worker threads: the same outputs as runs in order, delivered in
// line order, and the first failure in line order the last delivered, however many workers
// there are.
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
        o.view = k % 2 ? views::ViewKind::spectrum : views::ViewKind::function;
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

// The outcomes as delivered: in order, each job once.
struct Delivered {
    std::vector<std::size_t> order;
    std::vector<tools::JobOutcome> outcomes;
    tools::Delivery delivery() {
        return [this](std::size_t i, tools::JobOutcome& o) {
            order.push_back(i);
            outcomes.push_back(std::move(o));
            return true;
        };
    }
};

TEST(JobWorkers, EveryWorkerCountGivesTheOutputsOfRunsInOrder) {
    const std::vector<BatchJob> jobs = jobs_with_bad_upper_index_at(no_bad_job);
    for (const unsigned workers : {0U, 1U, 2U, 5U}) {
        Delivered got;
        EXPECT_TRUE(tools::render_jobs(jobs, workers, got.delivery()));
        ASSERT_EQ(got.outcomes.size(), jobs.size());
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            tools::Preparations alone;
            EXPECT_EQ(got.order[i], i);
            EXPECT_FALSE(got.outcomes[i].failure);
            EXPECT_EQ(contents(got.outcomes[i].files),
                      contents(tools::render_outputs(jobs[i].options, alone)))
                << "job " << i << ", " << workers << " workers";
        }
    }
}

TEST(JobWorkers, TheFirstFailureInLineIsTheLastDelivered) {
    for (const std::size_t bad : {0U, 5U, 11U})
        for (const unsigned workers : {0U, 1U, 2U, 5U}) {
            Delivered got;
            EXPECT_FALSE(
                tools::render_jobs(jobs_with_bad_upper_index_at(bad), workers, got.delivery()));
            ASSERT_EQ(got.outcomes.size(), bad + 1) << workers << " workers";
            for (std::size_t i = 0; i < bad; ++i) {
                EXPECT_FALSE(got.outcomes[i].failure) << "job " << i;
                EXPECT_EQ(got.outcomes[i].files.size(), 3U) << "job " << i;
            }
            ASSERT_TRUE(got.outcomes[bad].failure)
                << "job " << bad << ", " << workers << " workers";
            EXPECT_THROW(std::rethrow_exception(got.outcomes[bad].failure), model::RangeError);
        }
}

// A delivery that refuses, or a cancellation, ends the batch: nothing after it is delivered.
TEST(JobWorkers, ARefusedDeliveryOrACancellationEndsTheBatch) {
    const std::vector<BatchJob> jobs = jobs_with_bad_upper_index_at(no_bad_job);
    for (const unsigned workers : {0U, 1U, 3U}) {
        std::size_t delivered = 0;
        EXPECT_FALSE(tools::render_jobs(
            jobs, workers, [&](std::size_t, tools::JobOutcome&) { return ++delivered < 4; }));
        EXPECT_EQ(delivered, 4U);
        delivered = 0;
        EXPECT_FALSE(tools::render_jobs(
            jobs, workers,
            [&](std::size_t, tools::JobOutcome&) {
                ++delivered;
                return true;
            },
            [&] { return delivered >= 2; }));
        EXPECT_EQ(delivered, 2U) << workers << " workers";
    }
}

} // namespace
