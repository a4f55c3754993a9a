// SPDX-License-Identifier: GPL-3.0-or-later
// Preparation of a function (fkt_daten) at n = 30 and n = 5 for every function, on the grid
// of the last preparation and on a new one, against two
// ways of sampling that it replaces: cosl/sinl at every sample, and refilling all
// coefficients and their forms at every sample before computing the term.
#include "model/catalogue.h"
#include "model/coefficient_forms.h"
#include "model/fkt_daten.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace model;

namespace {

struct Fixture {
    ViewState s = initial_view_state();
    std::unique_ptr<SignalData> d = std::make_unique<SignalData>();
    Fixture(const benchmark::State& state) {
        s.fktnr = static_cast<int>(state.range(0));
        s.summind = static_cast<int>(state.range(1));
        fkt_daten(static_cast<std::uint8_t>(s.fktnr), s, *d);
    }
};

void BM_fkt_daten(benchmark::State& state) {
    Fixture f(state);
    for (auto _ : state) {
        fkt_daten(static_cast<std::uint8_t>(f.s.fktnr), f.s, *f.d);
        benchmark::DoNotOptimize(f.d->psumme.data());
    }
}

// The first preparation on a grid, as the exporter's one preparation is: the turns of the
// harmonics made, not reused.
void BM_fkt_daten_new_grid(benchmark::State& state) {
    Fixture f(state);
    for (auto _ : state) {
        f.d->turns = HarmonicGrid();
        fkt_daten(static_cast<std::uint8_t>(f.s.fktnr), f.s, *f.d);
        benchmark::DoNotOptimize(f.d->psumme.data());
    }
}

// Every harmonic sampled with two extended trigonometric calls per sample.
void BM_direct_cosl_sinl(benchmark::State& state) {
    Fixture f(state);
    SignalData& d = *f.d;
    for (auto _ : state) {
        for (int m = 0; m <= f.s.summind; ++m)
            for (int i = 0; i < grid_size; ++i)
                d.harm[m][i] = d.a[m] * std::cos(m * d.x[i]) + d.b[m] * std::sin(m * d.x[i]);
        benchmark::DoNotOptimize(d.harm[0].data());
    }
}

// The coefficients and all their forms refilled at every sample, then the direct term.
void BM_refill_per_sample(benchmark::State& state) {
    Fixture f(state);
    SignalData& d = *f.d;
    const int e = fkt_typ(f.s.fktnr);
    for (auto _ : state) {
        for (int m = 0; m <= f.s.summind; ++m)
            for (int i = 0; i < grid_size; ++i) {
                fill_coefficients(e, d.a, d.b);
                for (int n = 0; n < coefficient_count; ++n) koeff_formen(n, d);
                d.harm[m][i] = d.a[m] * std::cos(m * d.x[i]) + d.b[m] * std::sin(m * d.x[i]);
            }
        benchmark::DoNotOptimize(d.harm[0].data());
    }
}

void every_function(benchmark::internal::Benchmark* b) {
    for (int n : {30, 5})
        for (int nr = 1; nr <= function_count; ++nr) b->Args({nr, n});
    b->ArgNames({"F", "n"})->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
}

} // namespace

BENCHMARK(BM_fkt_daten)->Apply(every_function);
BENCHMARK(BM_fkt_daten_new_grid)->Apply(every_function);
BENCHMARK(BM_direct_cosl_sinl)->Apply(every_function)->MinTime(0.05);
BENCHMARK(BM_refill_per_sample)->Apply(every_function)->MinTime(0.05);

BENCHMARK_MAIN();
