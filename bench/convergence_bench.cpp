// SPDX-License-Identifier: GPL-3.0-or-later
// Convergence figures (all 31 n: Parseval sums and the overshoot search) of one catalogue
// entry, for every entry. Target: at most 1 ms median.
#include "model/convergence.h"

#include <benchmark/benchmark.h>

namespace {

void BM_catalogue_convergence(benchmark::State& state) {
    const int e = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const model::ConvergenceFigures f = model::catalogue_convergence(e);
        benchmark::DoNotOptimize(f.rows[30].overshoot);
    }
}

} // namespace

BENCHMARK(BM_catalogue_convergence)
    ->DenseRange(1, model::function_count)
    ->ArgName("entry")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

BENCHMARK_MAIN();
