// From a click to the picture: prepare a function at n = 30 and draw its function view with
// every harmonic into the window's image, for every function.
#include "model/fkt_daten.h"
#include "painter/painter_surface.h"
#include "views/canvas.h"
#include "views/scene.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

void BM_click_to_picture(benchmark::State& state) {
    model::ViewState s = model::initial_view_state();
    s.fktnr = static_cast<int>(state.range(0));
    s.summind = 30;
    auto d = std::make_unique<model::SignalData>();
    QImage image(views::client_width, views::client_height, QImage::Format_RGB32);
    painter::PainterSurface surface(image);
    const auto nr = static_cast<std::uint8_t>(s.fktnr);
    for (auto _ : state) {
        model::fkt_daten(nr, s, *d);
        views::draw(views::Scene{views::ViewKind::function, {}, s, *d}, surface);
        surface.finish();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_click_to_picture)
    ->DenseRange(1, 22)
    ->ArgName("F")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
