/*
 * Times a store-then-load round trip of range(0) strings of 40 characters each through an
 * in-memory archive, at 1,000, 10,000 and 100,000 strings, and has the library fit the times to
 * O(N).
 */
#include "common/archive/Archive.h"

#include <benchmark/benchmark.h>

namespace {

// Writing and reading n strings should grow linearly with n.
void BM_ArchiveStringRoundTrip(benchmark::State& state)
{
    const std::string text(40, 'a');
    for (auto _ : state) {
        tesk::MemoryStream stream;
        tesk::Archive writer(stream, tesk::Archive::Mode::Store);
        for (int64_t i = 0; i < state.range(0); ++i)
            writer.writeString(text);
        // The loading archive reads the bytes taken out of the store stream, so each iteration
        // starts from fresh streams.
        tesk::MemoryStream input(stream.takeBytes());
        tesk::Archive reader(input, tesk::Archive::Mode::Load);
        for (int64_t i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(reader.readString());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ArchiveStringRoundTrip)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

}  // namespace
