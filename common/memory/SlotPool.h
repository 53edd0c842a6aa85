#pragma once

#include <cstddef>
#include <mutex>

namespace tesk {

// Small objects of a few sizes in slots carved from 64 KiB blocks, in the order
// they are made, and reused newest first. A project holds many thousands of
// actions, made and destroyed together when a file is loaded: from blocks they
// come in far fewer allocations and lie together in memory in the order of their
// graph. Builds with the address sanitizer allocate each object on its own, so
// that it sees every one. Safe to use from several threads.
//
// A pool has no destructor to run: one in static storage serves objects released
// at any point of the process's exit.
class SlotPool {
public:
    static constexpr std::size_t kLargestSlot = 512;

    enum class Blocks {
        // Blocks are kept for the next objects, as the C library keeps freed memory.
        Kept,
        // Blocks go back once the last object is released: a plug-in's pool, whose
        // library may be unloaded when its last object goes.
        ReturnedWhenEmpty,
    };

    constexpr explicit SlotPool(Blocks blocks) : m_blockPolicy(blocks) {}
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    void* allocate(std::size_t size);
    // size is the size given to allocate.
    void release(void* slot, std::size_t size);

private:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kClasses = kLargestSlot / kGranule + 1;

    struct FreeSlot {
        FreeSlot* next;
    };
    // At the start of every block, the block made before it.
    struct BlockHeader {
        BlockHeader* older;
    };

    static std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
    void* cut(std::size_t slotSize);
    void returnBlocks();

    std::mutex m_mutex;
    FreeSlot* m_free[kClasses] = {};
    BlockHeader* m_newestBlock = nullptr;
    std::byte* m_unused = nullptr;
    std::size_t m_unusedSize = 0;
    std::size_t m_live = 0;
    Blocks m_blockPolicy;
};

}  // namespace tesk
