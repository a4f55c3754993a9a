// SPDX-License-Identifier: GPL-3.0-or-later
// From a click to the picture: prepare a function at n = 30 and draw its function view with
// every harmonic into the window's image, for every function, at zoom 1 and at zoom 2.
#include "core/drawing.h"
#include "core/program.h"
#include "model/constants.h"
#include "painter/painter_surface.h"
#include "views/canvas.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Function range(0) drawn at a pixel ratio: the window's zoom times the screen's device
// pixel ratio.
void click_to_picture(benchmark::State& state, qreal ratio) {
    auto p = std::make_unique<core::Program>();
    p->state.fktnr = static_cast<int>(state.range(0));
    p->state.summind = 30;
    QImage image(qRound(views::client_width * ratio), qRound(views::client_height * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    painter::PainterSurface surface(image);
    for (auto _ : state) {
        core::prepare(*p);
        core::draw(*p, views::ViewKind::function, surface);
        surface.finish();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_click_to_picture(benchmark::State& state) {
    click_to_picture(state, 1);
}

// At zoom 2: four times the pixels.
void BM_click_to_picture_zoom_2(benchmark::State& state) {
    click_to_picture(state, 2);
}

// Each function, in milliseconds.
void every_function(benchmark::internal::Benchmark* b) {
    b->DenseRange(1, model::function_count)->ArgName("F")->Unit(benchmark::kMillisecond);
}

} // namespace

// Repetitions as the command line asks, e.g. --benchmark_repetitions=10
// --benchmark_report_aggregates_only=true for the medians.
BENCHMARK(BM_click_to_picture_zoom_2)->Apply(every_function);
BENCHMARK(BM_click_to_picture)->Apply(every_function);
