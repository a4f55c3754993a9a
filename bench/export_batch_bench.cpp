// SPDX-License-Identifier: GPL-3.0-or-later
// `welloskop-export --batch` of the 132 pictures (22 functions × the function view, the four
// spectrum forms and the even/odd view) as one process: its wall and CPU time per picture
// and its peak memory; and the 22 function views alone against one numpy and matplotlib process
// drawing 22 such views (bench/f9_matplotlib.py with a count).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path dir = fs::temp_directory_path() / ("welloskop-batch-" + std::to_string(::getpid()));

// The batch file of the 22 function views, or of all 132 pictures.
std::string batch_file(bool all_views) {
    const char* views[] = {"--view function",
                           "--view spectrum --form cos-sin",
                           "--view spectrum --form amp-phase",
                           "--view spectrum --form re-im",
                           "--view spectrum --form mag-phase",
                           "--view evenodd"};
    fs::create_directories(dir);
    const fs::path file = dir / (all_views ? "all.jobs" : "function.jobs");
    std::ofstream out(file);
    for (int nr = 1; nr <= 22; ++nr)
        for (int v = 0; v < (all_views ? 6 : 1); ++v)
            out << "--function " << nr << " --n 30 " << views[v] << " --png " << dir.string()
                << "/f" << nr << '-' << v << ".png\n";
    return file.string();
}

struct Usage {
    long peak_kib = -1; // -1: the command could not start or failed
    double cpu_ms = 0;  // user and system time
};

// Runs the command to its end; its peak resident size and CPU time.
Usage run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec * 1e-3; };
    return {usage.ru_maxrss, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

void measure(benchmark::State& state, const std::vector<std::string>& command, int pictures) {
    long peak = 0;
    double cpu_ms = 0;
    std::chrono::duration<double, std::milli> wall{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Usage usage = run(command);
        wall += std::chrono::steady_clock::now() - start;
        if (usage.peak_kib < 0) {
            state.SkipWithError("the command failed");
            break;
        }
        peak = std::max(peak, usage.peak_kib);
        cpu_ms += usage.cpu_ms;
    }
    const auto runs =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["ms_per_picture"] = wall.count() / runs / pictures;
    state.counters["cpu_ms_per_picture"] = cpu_ms / runs / pictures;
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    fs::remove_all(dir);
}

void BM_exporter_batch_132(benchmark::State& state) {
    measure(state, {WELLOSKOP_EXPORT, "--batch", batch_file(true)}, 132);
}

void BM_exporter_batch_22_function_views(benchmark::State& state) {
    measure(state, {WELLOSKOP_EXPORT, "--batch", batch_file(false)}, 22);
}

void BM_matplotlib_22_function_views(benchmark::State& state) {
    fs::create_directories(dir);
    measure(state, {"/usr/bin/python3", MATPLOTLIB_SCRIPT, (dir / "m.png").string(), "22"}, 22);
}

} // namespace

BENCHMARK(BM_exporter_batch_132)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_exporter_batch_22_function_views)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_matplotlib_22_function_views)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly();

BENCHMARK_MAIN();
