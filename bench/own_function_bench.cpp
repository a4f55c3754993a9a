// SPDX-License-Identifier: GPL-3.0-or-later
// The own function with 64 corner points (jumps and slopes mixed): its coefficients alone;
// its coefficients, texts and samples at n = 30 (own_function_entry, then fkt_daten), the
// target being at most 0.5 ms median; and F itself at the 711 sample points.
#include "model/fkt_daten.h"
#include "model/own_function.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace model;

namespace {

// 64 points: pairs at 32 instants, every fourth pair a jump, the others a kink.
OwnFunction sixty_four_points() {
    OwnFunction f{"Bench", {}};
    for (int k = 0; k < 32; ++k) {
        const long double t = k / 32.0L, y = std::sin(0.7L * k);
        f.points.push_back({t, y});
        f.points.push_back({k % 4 == 0 ? t : t + 1 / 64.0L, k % 4 == 0 ? -y : 0.5L * y});
    }
    return f;
}

void BM_own_coefficients(benchmark::State& state) {
    const OwnFunction f = sixty_four_points();
    CoefficientArray a, b;
    for (auto _ : state) {
        own_coefficients(f.points, a, b);
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
}

void BM_own_coefficients_and_samples(benchmark::State& state) {
    const OwnFunction f = sixty_four_points();
    ViewState s = initial_view_state();
    s.summind = max_summind;
    auto d = std::make_unique<SignalData>();
    for (auto _ : state) {
        fkt_daten(own_function_entry(f), s, *d);
        benchmark::DoNotOptimize(d->psumme.data());
    }
}

void BM_own_value_at_samples(benchmark::State& state) {
    const OwnFunction f = sixty_four_points();
    ViewState s = initial_view_state();
    auto d = std::make_unique<SignalData>();
    fkt_daten(own_function_entry(f), s, *d);
    GridValues curve;
    for (auto _ : state) {
        own_values(f.points, d->x, curve);
        benchmark::DoNotOptimize(curve.data());
    }
}

} // namespace

BENCHMARK(BM_own_coefficients)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_own_coefficients_and_samples)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_own_value_at_samples)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

BENCHMARK_MAIN();
