// Saving, loading and generating one event graph of growing size. Each should
// grow linearly with the number of actions: loading resolves links by position,
// and the page text is appended to one buffer.
#include "common/archive/Archive.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/MessagePort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tesk {
namespace {

class SilentMessages : public MessagePort {
public:
    Answer showMessage(const std::string&, Icon, Buttons) override { return Answer::Ok; }
};

constexpr int kBorderType = 25;

// The main object bound to the studio's plug-in, with PageEnter holding a chain of
// count actions: Borders of the plug-in, every tenth a Condition.
struct Project {
    explicit Project(int count)
    {
        ports.messages = &messages;
        ports.studioFolder = std::string(TESK_BENCH_STUDIO_DIR) + "/";
        record = std::make_unique<ObjectRecord>(ports);
        if (!record->bind(nullptr, "Tesk.ovix", true))
            throw std::runtime_error("Tesk.ovix cannot be bound");
        record->engine().AddVariable("x", "", 0, VariableSlot::User, -1, "0");
        graph = record->eventGraph(0);
        Action* previous = graph->startAction();
        for (int i = 0; i < count; ++i) {
            Action* action = graph->CreateAction(record.get(), i % 10 == 9 ? ActionType::Condition : kBorderType, 10,
                                                 10 + 80 * i);
            if (auto* condition = dynamic_cast<ConditionAction*>(action))
                condition->setExpression("x < 3");
            previous->setNext(action);
            previous = action;
        }
    }

    std::vector<std::uint8_t> save()
    {
        MemoryStream stream;
        Archive archive(stream, Archive::Mode::Store);
        graph->Serialize(archive);
        return stream.takeBytes();
    }

    std::vector<std::uint8_t> saved;
    SilentMessages messages;
    StudioPorts ports;
    std::unique_ptr<ObjectRecord> record;
    ActionGraph* graph = nullptr;
};

void BM_SaveGraph(benchmark::State& state)
{
    Project project(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(project.save());
    state.SetComplexityN(state.range(0));
}

void BM_LoadGraph(benchmark::State& state)
{
    Project project(static_cast<int>(state.range(0)));
    const std::vector<std::uint8_t> saved = project.save();
    for (auto _ : state) {
        MemoryStream stream(saved);
        Archive archive(stream, Archive::Mode::Load);
        project.graph->Serialize(archive);
    }
    state.SetComplexityN(state.range(0));
}

void BM_GenerateGraph(benchmark::State& state)
{
    Project project(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(project.graph->GenerateParam());
    state.SetComplexityN(state.range(0));
}

// The same three, timed in turn on 10,000 and on 100,000 actions, one pair an
// iteration: the counter "ratio" is the median of t(100k) / t(10k), which pairing
// keeps true on a machine whose speed drifts. Linear growth gives 10.
template <typename Operation>
void timeScaling(benchmark::State& state, Operation operation)
{
    Project small(10000);
    Project large(100000);
    const auto seconds = [&operation](Project& project) {
        const auto start = std::chrono::steady_clock::now();
        operation(project);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> ratios;
    for (auto _ : state) {
        const double smallTime = seconds(small);
        const double largeTime = seconds(large);
        state.SetIterationTime(largeTime);
        ratios.push_back(largeTime / smallTime);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
}

void BM_SaveScaling(benchmark::State& state)
{
    timeScaling(state, [](Project& project) { benchmark::DoNotOptimize(project.save()); });
}

void BM_LoadScaling(benchmark::State& state)
{
    timeScaling(state, [](Project& project) {
        // The saved bytes are made outside the timed part by the first call.
        if (project.saved.empty())
            project.saved = project.save();
        MemoryStream stream(project.saved);
        Archive archive(stream, Archive::Mode::Load);
        project.graph->Serialize(archive);
    });
}

void BM_GenerateScaling(benchmark::State& state)
{
    timeScaling(state, [](Project& project) { benchmark::DoNotOptimize(project.graph->GenerateParam()); });
}

BENCHMARK(BM_SaveGraph)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadGraph)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_GenerateGraph)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_SaveScaling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(BM_LoadScaling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(BM_GenerateScaling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace
}  // namespace tesk
