// Starting the studio with a new blank project until its main window is painted
// and idle, beside starting a bare Qt main window with a menu bar to the same
// point, both timed as whole processes. The studio should stay within 1.3 times
// the bare window: compare the medians of the two figures of one run, e.g.
//   bench_startup --benchmark_repetitions=5 --benchmark_format=json
// Both run on the caller's Qt platform (QT_QPA_PLATFORM, DISPLAY), each with a
// home and configuration folder of its own, so the user's settings do not count.
#include "bench/support/ProcessRun.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace tesk::bench {
namespace {

void timeStart(benchmark::State& state, std::vector<std::string> argv)
{
    ScratchFolder home("startup");
    ProcessRun run;
    run.argv = std::move(argv);
    run.environment = {"TESK_EXIT_WHEN_IDLE=1", "HOME=" + home.path(),
                       "XDG_CONFIG_HOME=" + home.file("config")};
    for (auto _ : state) {
        if (run.run() != 0) {
            state.SkipWithError("the program did not end with status 0");
            break;
        }
    }
}

void BM_StudioStart(benchmark::State& state)
{
    timeStart(state, {studioFolder() + "/Tesk", "--no-splash", "--no-tips"});
}

void BM_BareWindowStart(benchmark::State& state)
{
    timeStart(state, {TESK_BENCH_BARE_WINDOW});
}

BENCHMARK(BM_StudioStart)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BareWindowStart)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tesk::bench
