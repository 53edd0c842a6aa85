// The command line on a project of 100,000 actions, timed as whole processes in
// pairs against what bounds it:
//   - writing the page against cat of the page (reading and writing its bytes),
//   - checking the project against resaving it (reading and writing the project),
// and the peak memory of a resave against that of an empty project, reported as
// the bytes an action costs.
#include "bench/support/PairedRuns.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tesk::bench {
namespace {

constexpr int kActions = 100000;

// The projects, the page and a settings folder of their own, so that the user's
// settings do not change what is written.
struct Material {
    Material() : scratch("commands")
    {
        std::filesystem::create_directory(scratch.file("config"));
        // Made by another process, so that this one stays small: a child's peak
        // memory counts what its parent held when it was started.
        if (make(kActions, project()) != 0 || make(0, emptyProject()) != 0)
            throw std::runtime_error("the projects could not be made: is Tesk.ovix built?");
        if (tesk("--write-page", project(), "-o", page()).run() != 0)
            throw std::runtime_error("the page could not be written");
    }

    static int make(int count, const std::string& path)
    {
        ProcessRun run;
        run.argv = {TESK_BENCH_MAKE_PROJECT, std::to_string(count), path};
        run.keepErrors = true;
        return run.run();
    }

    std::string project() const { return scratch.file("big.tsk"); }
    std::string emptyProject() const { return scratch.file("empty.tsk"); }
    std::string page() const { return scratch.file("big.html"); }

    template <typename... Args>
    ProcessRun tesk(Args... args) const
    {
        ProcessRun run;
        run.argv = {studioFolder() + "/Tesk", args...};
        run.environment = {"XDG_CONFIG_HOME=" + scratch.file("config")};
        return run;
    }

    ScratchFolder scratch;
};

const Material& material()
{
    static const Material made;
    return made;
}

void BM_WritePageAgainstCat(benchmark::State& state)
{
    const Material& m = material();
    ProcessRun cat;
    cat.argv = {"cat", m.page()};
    cat.outputPath = m.scratch.file("cat.html");
    runPaired(state, m.tesk("--write-page", m.project(), "-o", m.scratch.file("written.html")), cat);
}

void BM_CheckAgainstResave(benchmark::State& state)
{
    const Material& m = material();
    ProcessRun check = m.tesk("--check", m.project());
    check.outputPath = m.scratch.file("listing.txt");
    runPaired(state, check, m.tesk("--resave", m.project(), m.scratch.file("resaved.tsk")));
}

void BM_ResavePeakMemory(benchmark::State& state)
{
    const Material& m = material();
    const ProcessRun big = m.tesk("--resave", m.project(), m.scratch.file("resaved.tsk"));
    const ProcessRun empty = m.tesk("--resave", m.emptyProject(), m.scratch.file("resaved-empty.tsk"));
    long bigKiB = 0;
    long emptyKiB = 0;
    for (auto _ : state) {
        if (big.run(&bigKiB) != 0 || empty.run(&emptyKiB) != 0) {
            state.SkipWithError("a resave failed");
            return;
        }
    }
    state.counters["peak_MiB"] = bigKiB / 1024.0;
    state.counters["empty_peak_MiB"] = emptyKiB / 1024.0;
    state.counters["bytes_per_action"] = (bigKiB - emptyKiB) * 1024.0 / kActions;
}

BENCHMARK(BM_WritePageAgainstCat)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_CheckAgainstResave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_ResavePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tesk::bench
