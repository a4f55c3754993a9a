// SPDX-License-Identifier: GPL-3.0-or-later
// One --png of welloskop-export in-process: render the function view of F9 at n = 30 and
// encode it, as a full-colour PNG and as the palette PNG the exporter writes; the byte
// count of each is reported as a counter.
#include "model/fkt_daten.h"
#include "painter/figure.h"
#include "painter/png_encoding.h"
#include "views/scene.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::string full_colour_png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

template <std::string (*encode)(const QImage&)> void BM_export_png(benchmark::State& state) {
    model::ViewState s = model::initial_view_state();
    s.fktnr = 9;
    s.summind = 30;
    auto d = std::make_unique<model::SignalData>();
    std::size_t bytes = 0;
    for (auto _ : state) {
        model::fkt_daten(9, s, *d);
        const std::string png = encode(
            painter::figure_image({views::scene_of(views::ViewKind::function, s, *d), {}}, 1));
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(BM_export_png<full_colour_png>)
    ->Name("png_full_colour")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_export_png<painter::png_bytes>)
    ->Name("png_palette")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
