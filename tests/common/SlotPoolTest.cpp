// The slot pool under the actions of the studio and of the animation plug-in:
// objects of mixed sizes never share bytes, slots are reused, and a pool that
// returns its blocks when emptied serves again afterwards.
#include "common/memory/SlotPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace tesk {
namespace {

struct Made {
    unsigned char* bytes;
    std::size_t size;
};

// Fills each object with a byte of its own and checks every one kept it.
void makeAndCheck(SlotPool& pool, std::vector<Made>& made, int count)
{
    const std::size_t sizes[] = {8, 24, 120, 128, 224, 512, 513, 4000};
    for (int i = 0; i < count; ++i) {
        const std::size_t size = sizes[static_cast<std::size_t>(i) % std::size(sizes)];
        auto* bytes = static_cast<unsigned char*>(pool.allocate(size));
        std::memset(bytes, i & 0xFF, size);
        made.push_back({bytes, size});
    }
    for (std::size_t i = 0; i < made.size(); ++i)
        for (std::size_t b = 0; b < made[i].size; ++b)
            ASSERT_EQ(made[i].bytes[b], i & 0xFF) << "object " << i << " byte " << b;
}

void releaseAll(SlotPool& pool, std::vector<Made>& made)
{
    for (const Made& each : made)
        pool.release(each.bytes, each.size);
    made.clear();
}

TEST(SlotPoolTest, ObjectsOfMixedSizesKeepTheirBytesThroughReuse)
{
    SlotPool pool(SlotPool::Blocks::Kept);
    std::vector<Made> made;
    makeAndCheck(pool, made, 3000);
    // Every other object goes, and new ones take their slots among those kept.
    std::vector<Made> kept;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (i % 2)
            pool.release(made[i].bytes, made[i].size);
        else
            kept.push_back(made[i]);
    }
    made.clear();
    std::vector<Made> again;
    makeAndCheck(pool, again, 3000);
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(kept[i].bytes[0], (2 * i) & 0xFF) << "kept object " << 2 * i;
    releaseAll(pool, again);
    releaseAll(pool, kept);
}

TEST(SlotPoolTest, APoolThatReturnsItsBlocksServesAgainOnceEmptied)
{
    SlotPool pool(SlotPool::Blocks::ReturnedWhenEmpty);
    std::vector<Made> made;
    for (int round = 0; round < 3; ++round) {
        makeAndCheck(pool, made, 2000);
        releaseAll(pool, made);
    }
    pool.release(nullptr, 64);
}

// A pool used by one thread and then by several at once (the lock is taken only
// once the process has threads) keeps every object's bytes apart.
TEST(SlotPoolTest, ObjectsMadeOnSeveralThreadsKeepTheirBytes)
{
    SlotPool pool(SlotPool::Blocks::Kept);
    std::vector<Made> before;
    makeAndCheck(pool, before, 500);
    std::vector<std::vector<Made>> made(4);
    std::vector<std::thread> threads;
    for (std::vector<Made>& own : made)
        threads.emplace_back([&pool, &own] {
            for (int round = 0; round < 20; ++round) {
                makeAndCheck(pool, own, 300);
                releaseAll(pool, own);
            }
            makeAndCheck(pool, own, 300);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < before.size(); ++i)
        for (std::size_t b = 0; b < before[i].size; ++b)
            ASSERT_EQ(before[i].bytes[b], i & 0xFF) << "object " << i << " byte " << b;
    for (std::vector<Made>& own : made)
        releaseAll(pool, own);
    releaseAll(pool, before);
}

}  // namespace
}  // namespace tesk
