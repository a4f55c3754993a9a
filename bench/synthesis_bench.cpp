// SPDX-License-Identifier: GPL-3.0-or-later
// The core's work per change in the synthesis view, as a drag or a key makes it: one value
// set, the sum prepared again on the grid, the view drawn onto a views::Picture. With all 31
// harmonics set (the most work) and with the sum of F1's first seven.
#include "core/drawing.h"
#include "core/wave_building.h"
#include "views/picture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_synthesis_change(benchmark::State& state) {
    auto p = std::make_unique<core::Program>(core::start_program());
    const int top = static_cast<int>(state.range(0));
    for (int n = 1; n <= top; ++n) model::set_harmonic(p->wave.set, n, 1.0L / n, 15.0L * n);
    p->wave.target = core::target_of(*p, 1);
    core::prepare_wave(*p);
    views::Picture picture;
    long double A = 0.5L;
    for (auto _ : state) {
        A = A > 1 ? 0.5L : A + 0.01L;
        model::set_amplitude(p->wave, top, A);
        core::prepare_wave(*p);
        picture.clear_ops();
        core::draw(*p, views::ViewKind::synthesis, picture);
        benchmark::DoNotOptimize(picture.ops().data());
    }
}
BENCHMARK(BM_synthesis_change)->Arg(30)->Arg(7)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
