// SPDX-License-Identifier: GPL-3.0-or-later
// Wall time of one `welloskop-export --function 9 --n 30 --png` run against a plain numpy
// and matplotlib script drawing the same view (bench/f9_matplotlib.py), each a process of
// its own, started and waited for.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const std::string out = "/tmp/welloskop-bench-" + std::to_string(::getpid()) + ".png";

// Runs the command to its end; false when it could not start or failed.
bool run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void measure(benchmark::State& state, const std::vector<std::string>& command) {
    for (auto _ : state)
        if (!run(command)) {
            state.SkipWithError("the command failed");
            break;
        }
    ::unlink(out.c_str());
}

void BM_exporter_png(benchmark::State& state) {
    measure(state, {WELLOSKOP_EXPORT, "--function", "9", "--n", "30", "--png", out});
}

void BM_matplotlib_png(benchmark::State& state) {
    measure(state, {"/usr/bin/python3", MATPLOTLIB_SCRIPT, out});
}

} // namespace

BENCHMARK(BM_exporter_png)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_matplotlib_png)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

BENCHMARK_MAIN();
