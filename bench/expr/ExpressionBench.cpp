// Cost of converting and evaluating expressions. The long cases are sums of n
// terms; their reported complexity should come out linear (O(N)) in the number
// of terms.
#include "studio/core/expr/ExpressionEngine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using tesk::ExpressionEngine;
using tesk::VariableSlot;

// Each benchmark builds its own engine with the system variables plus user variables x and y,
// given the texts "1" and "2", so the sums and the short comparison refer to known names.
ExpressionEngine makeEngine()
{
    ExpressionEngine engine;  // no message port: errors stay silent
    engine.AddSystemVariables();
    engine.AddVariable("x", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "1");
    engine.AddVariable("y", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "2");
    return engine;
}

// "x + 1 + x + 1 ..." with n terms: variables and constants alternate.
std::string sumOf(int terms)
{
    std::string source = "x";
    for (int i = 1; i < terms; ++i)
        source += (i % 2 != 0) ? " + 1" : " + x";
    return source;
}

// "Len(\"abc\") * 2 + ..." with n terms: function calls, strings and products.
std::string callsOf(int terms)
{
    std::string source = "Len(\"abc\") * 2";
    // callsOf(3) gives three copies of Len("abc") * 2 joined by " + ".
    for (int i = 1; i < terms; ++i)
        source += " + Len(\"abc\") * 2";
    return source;
}

// The comparison is the subject of Convert and Evaluate; the call is only passed to Check.
const char* const kShort = "x = 1 && y != 2";
const char* const kShortCall = "Left(\"Hello There\", 5)";

void BM_ConvertShort(benchmark::State& state)
{
    ExpressionEngine engine = makeEngine();
    std::string coded;
    for (auto _ : state) {
        engine.Convert(kShort, coded);
        // Passing the result's data pointer to DoNotOptimize keeps the conversion from being
        // dropped as unused.
        benchmark::DoNotOptimize(coded.data());
    }
}
BENCHMARK(BM_ConvertShort);

void BM_EvaluateShort(benchmark::State& state)
{
    ExpressionEngine engine = makeEngine();
    std::string coded;
    // Converted once before the loop, so only Evaluate on the coded form is timed; the false flag
    // goes with already converted text, while BM_EvaluateSumConvertingFirst passes source text
    // with true.
    engine.Convert(kShort, coded);
    std::string value;
    for (auto _ : state) {
        engine.Evaluate(coded, false, value);
        benchmark::DoNotOptimize(value.data());
    }
}
BENCHMARK(BM_EvaluateShort);

void BM_CheckShortCall(benchmark::State& state)
{
    ExpressionEngine engine = makeEngine();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.Check(kShortCall));
}
BENCHMARK(BM_CheckShortCall);

void BM_ConvertSum(benchmark::State& state)
{
    ExpressionEngine engine = makeEngine();
    const std::string source = sumOf(static_cast<int>(state.range(0)));
    std::string coded;
    for (auto _ : state) {
        engine.Convert(source, coded);
        benchmark::DoNotOptimize(coded.data());
    }
    state.SetComplexityN(state.range(0));
    // Bytes processed are iterations times the source length, so the report gives a rate in source
    // characters.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}
// Six sizes from 16 to 16,384 terms, each four times the last, feed the O(N) fit.
BENCHMARK(BM_ConvertSum)->RangeMultiplier(4)->Range(16, 16384)->Complexity(benchmark::oN);

void BM_EvaluateSum(benchmark::State& state)
{
    ExpressionEngine engine = makeEngine();
    std::string coded;
    engine.Convert(sumOf(static_cast<int>(state.range(0))), coded);
    std::string value;
    for (auto _ : state) {
        engine.Evaluate(coded, false, value);
        benchmark::DoNotOptimize(value.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EvaluateSum)->RangeMultiplier(4)->Range(16, 16384)->Complexity(benchmark::oN);

void BM_EvaluateSumConvertingFirst(benchmark::State& state)
{
    ExpressionEngine engine = makeEngine();
    const std::string source = sumOf(static_cast<int>(state.range(0)));
    std::string value;
    for (auto _ : state) {
        // Here conversion and evaluation are timed together, starting from the source text on
        // every iteration.
        engine.Evaluate(source, true, value);
        benchmark::DoNotOptimize(value.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EvaluateSumConvertingFirst)->RangeMultiplier(4)->Range(16, 16384)->Complexity(benchmark::oN);

void BM_EvaluateCalls(benchmark::State& state)
{
    ExpressionEngine engine = makeEngine();
    std::string coded;
    engine.Convert(callsOf(static_cast<int>(state.range(0))), coded);
    std::string value;
    for (auto _ : state) {
        engine.Evaluate(coded, false, value);
        benchmark::DoNotOptimize(value.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EvaluateCalls)->RangeMultiplier(4)->Range(16, 16384)->Complexity(benchmark::oN);

// The sum of exactly 10,000 terms, for a direct reading of the long case.
void BM_EvaluateSumOfTenThousand(benchmark::State& state)
{
    ExpressionEngine engine = makeEngine();
    // 10,000 is not among the powers of four that the ranged runs take, so it gets a fixed-size
    // run of its own.
    const std::string source = sumOf(10000);
    std::string value;
    for (auto _ : state) {
        engine.Evaluate(source, true, value);
        benchmark::DoNotOptimize(value.data());
    }
}
BENCHMARK(BM_EvaluateSumOfTenThousand);

}  // namespace
