// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the benchmarks that paint: a QGuiApplication on the offscreen platform
// (unless told otherwise), then the benchmarks the command line asks for.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
