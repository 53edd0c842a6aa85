#pragma once

#include "bench/support/ProcessRun.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace tesk::bench {

// Times two whole processes in turn, subject then baseline, one pair an
// iteration, and reports the median of the pairwise ratios subject / baseline
// as the counter "ratio" (with "subject_ms" and "baseline_ms", the medians of
// each): pairing keeps the ratio true when a shared machine's speed drifts.
// The benchmark's own time is the subject's (register it with UseManualTime).
// prepare runs before each process, untimed (a new output folder, say).
void runPaired(benchmark::State& state, const ProcessRun& subject, const ProcessRun& baseline,
               const std::function<void()>& prepare = {});

}  // namespace tesk::bench
