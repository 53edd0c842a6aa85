// Starting the studio with a new blank project until its main window is painted
// and idle, beside starting a bare Qt main window with a menu bar to the same
// point, both timed as whole processes in pairs; the counter "ratio" is the
// studio's time over the bare window's.
// Both run on the caller's Qt platform (QT_QPA_PLATFORM, DISPLAY), each with a
// home and configuration folder of its own, so the user's settings do not count.
#include "bench/support/PairedRuns.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace tesk::bench {
namespace {

ProcessRun startRun(std::vector<std::string> argv, const ScratchFolder& home)
{
    ProcessRun run;
    run.argv = std::move(argv);
    run.environment = {"TESK_EXIT_WHEN_IDLE=1", "HOME=" + home.path(), "XDG_CONFIG_HOME=" + home.file("config")};
    return run;
}

void BM_StudioAgainstBareWindow(benchmark::State& state)
{
    ScratchFolder studioHome("startup-studio");
    ScratchFolder bareHome("startup-bare");
    runPaired(state, startRun({studioFolder() + "/Tesk", "--no-splash", "--no-tips"}, studioHome),
              startRun({TESK_BENCH_BARE_WINDOW}, bareHome));
}

BENCHMARK(BM_StudioAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(31);

}  // namespace
}  // namespace tesk::bench
