/*
 * Runs a subject and a baseline process in turn within each benchmark iteration, each timed with a
 * steady clock after an untimed prepare step, and reports medians of both times and of their
 * pairwise ratios.
 */
#include "bench/support/PairedRuns.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace tesk::bench {

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values, so {1, 3, 4, 8} gives 3.5; an empty list gives
    // 0.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Seconds of one run, or a negative number when it failed.
double timed(const ProcessRun& run, const std::function<void()>& prepare)
{
    if (prepare)
        prepare();
    const auto start = std::chrono::steady_clock::now();
    const int status = run.run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Any nonzero exit status, including -1 from a failed spawn, becomes -1, so runPaired can tell
    // a failure from a time.
    return status == 0 ? elapsed.count() : -1;
}

}  // namespace

void runPaired(benchmark::State& state, const ProcessRun& subject, const ProcessRun& baseline,
               const std::function<void()>& prepare)
{
    std::vector<double> subjectTimes;
    std::vector<double> baselineTimes;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double a = timed(subject, prepare);
        const double b = timed(baseline, prepare);
        // One failed run ends the whole benchmark with an error and leaves the counters unset.
        if (a < 0 || b < 0) {
            state.SkipWithError(a < 0 ? "the subject failed" : "the baseline failed");
            return;
        }
        state.SetIterationTime(a);
        subjectTimes.push_back(a);
        baselineTimes.push_back(b);
        ratios.push_back(a / b);
    }
    state.counters["subject_ms"] = median(subjectTimes) * 1000;
    state.counters["baseline_ms"] = median(baselineTimes) * 1000;
    state.counters["ratio"] = median(ratios);
}

}  // namespace tesk::bench
