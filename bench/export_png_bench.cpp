// SPDX-License-Identifier: GPL-3.0-or-later
// One --png of welloskop-export in-process: render the function view of F9 at n = 30 and
// encode it, as a full-colour PNG and as the palette PNG the exporter writes; the byte
// count of each is reported as a counter.
#include "core/drawing.h"
#include "core/program.h"
#include "painter/figure.h"
#include "painter/png_encoding.h"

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
    auto p = std::make_unique<core::Program>();
    p->state.fktnr = 9;
    p->state.summind = 30;
    const painter::Figure figure{core::drawing_of(*p, views::ViewKind::function),
                                 p->state.window_colour,
                                 p->state.language,
                                 {}};
    std::size_t bytes = 0;
    for (auto _ : state) {
        core::prepare(*p);
        const std::string png = encode(painter::figure_image(figure, 1));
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
