// Records and applet texts of the animation actions at sizes beyond what the
// editors produce: a Frames action of many frames, a path of many points.
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/FramesAction.h"
#include "plugins/animation/model/PathAction.h"
#include "tests/plugin/FakeArchive.h"
#include "tests/plugin/FakeHost.h"

#include <benchmark/benchmark.h>

namespace {

using tesk::animation::AnimationObject;
using tesk::animation::FramesAction;
using tesk::animation::PathAction;
using tesk::test::FakeArchive;
using tesk::test::FakeHost;

// The three lists grow together, one entry each per frame: images cycle over 50 names, audio is
// set on frames 0, 7, 14 and so on, a URL on every third frame, and the rest hold empty strings.
void fillFrames(FramesAction& frames, std::int64_t count)
{
    for (std::int64_t i = 0; i < count; ++i) {
        frames.images.push_back("/pictures/frame" + std::to_string(i % 50) + ".gif");
        frames.audio.push_back(i % 7 == 0 ? "/sounds/tick.au" : "");
        frames.urls.push_back(i % 3 == 0 ? "http://example.com/{page}" : "");
    }
}

void BM_FramesRecordRoundTrip(benchmark::State& state)
{
    FakeHost host;
    AnimationObject object(host.context(), host.services());
    FramesAction frames(object);
    fillFrames(frames, state.range(0));
    FakeArchive stored;
    // The record is written once before the loop; each iteration then serializes a new action
    // against a FakeArchive made from those bytes, so writing is not timed.
    frames.serialize(stored.handle());
    const auto record = stored.written();
    for (auto _ : state) {
        FramesAction loaded(object);
        FakeArchive archive(record);
        loaded.serialize(archive.handle());
        benchmark::DoNotOptimize(loaded.images.data());
    }
    // Bytes processed are iterations times the record's size, giving a rate for reading the
    // record.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BM_FramesRecordRoundTrip)->Arg(10)->Arg(1000)->Arg(100000);

void BM_FramesResourcePassAndGenerate(benchmark::State& state)
{
    FakeHost host;
    AnimationObject object(host.context(), host.services());
    FramesAction frames(object);
    fillFrames(frames, state.range(0));
    for (auto _ : state) {
        // Clearing host.audio first gives every pass the same starting state; the object's
        // resourcePrepare runs before the action's.
        host.audio.clear();
        object.resourcePrepare();
        frames.resourcePrepare();
        benchmark::DoNotOptimize(frames.generate());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FramesResourcePassAndGenerate)->Arg(10)->Arg(1000)->Arg(10000);

void BM_PathGenerate(benchmark::State& state)
{
    FakeHost host;
    AnimationObject object(host.context(), host.services());
    PathAction path(object);
    // The path is set to kCoordinates and given range(0) points (i, 2i), for example (3, 6) for i
    // = 3, before timing, so only generate is measured.
    path.pathType = PathAction::kCoordinates;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        path.pointX.push_back(static_cast<std::int32_t>(i));
        path.pointY.push_back(static_cast<std::int32_t>(2 * i));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(path.generate());
    // Items processed are iterations times the number of points.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PathGenerate)->Arg(10)->Arg(1000)->Arg(100000);

}  // namespace
