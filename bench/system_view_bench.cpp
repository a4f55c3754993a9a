// SPDX-License-Identifier: GPL-3.0-or-later
// From a click to the picture of the system view at n = 30, against the function view in the
// same run: each iteration prepares the function and draws the function view, then prepares
// it and draws the system view (the RC low-pass, and the band-pass on the third harmonic),
// into the window's image. The time reported is the system view's; the counters give both
// and their ratio. Target: a ratio of at most 1.
#include "core/drawing.h"
#include "core/program.h"
#include "model/constants.h"
#include "painter/painter_surface.h"
#include "views/canvas.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

void system_over_function(benchmark::State& state, model::LinearSystem system) {
    auto p = std::make_unique<core::Program>();
    p->state.fktnr = static_cast<int>(state.range(0));
    p->state.summind = 30;
    p->system = system;
    QImage image(views::client_width, views::client_height, QImage::Format_RGB32);
    painter::PainterSurface surface(image);
    const auto click = [&](views::ViewKind view) {
        const Clock::time_point start = Clock::now();
        core::prepare(*p);
        core::draw(*p, view, surface);
        surface.finish();
        benchmark::DoNotOptimize(image.constBits());
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double function_total = 0, system_total = 0;
    for (auto _ : state) {
        function_total += click(views::ViewKind::function);
        const double t = click(views::ViewKind::system);
        system_total += t;
        state.SetIterationTime(t);
    }
    const auto per_iteration = benchmark::Counter::kAvgIterations;
    state.counters["function_ms"] = benchmark::Counter(1000 * function_total, per_iteration);
    state.counters["system_ms"] = benchmark::Counter(1000 * system_total, per_iteration);
    state.counters["ratio"] = system_total / function_total;
}

void BM_system_view_lowpass1(benchmark::State& state) {
    system_over_function(state, {model::SystemKind::lowpass1, 1, 0.707L});
}

void BM_system_view_bandpass(benchmark::State& state) {
    system_over_function(state, {model::SystemKind::bandpass, 3, 10});
}

// Each function, timed by the iterations themselves, in milliseconds.
void every_function(benchmark::internal::Benchmark* b) {
    b->DenseRange(1, model::function_count)
        ->ArgName("F")
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

// Repetitions as the command line asks, e.g. --benchmark_repetitions=5
// --benchmark_report_aggregates_only=true for the medians.
BENCHMARK(BM_system_view_lowpass1)->Apply(every_function);
BENCHMARK(BM_system_view_bandpass)->Apply(every_function);
