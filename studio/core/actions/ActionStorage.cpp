#include "studio/core/actions/ActionStorage.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace tesk {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestSlot = 512;
constexpr std::size_t kBlockSize = 64 * 1024;
// Blocks start on a cache line, so that an action of 128 bytes fills two lines
// rather than touching three.
constexpr std::align_val_t kBlockAlignment{64};

struct BlockRelease {
    void operator()(std::byte* block) const { ::operator delete[](block, kBlockAlignment); }
};
using Block = std::unique_ptr<std::byte[], BlockRelease>;

// The free slots of each size class, as a list threaded through the slots, and
// the untouched end of the newest block, from which new slots are cut in order.
class SlotPool {
public:
    void* allocate(std::size_t size)
    {
        const std::size_t sizeClass = classOf(size);
        std::lock_guard<std::mutex> lock(m_mutex);
        FreeSlot*& head = m_free[sizeClass];
        if (head) {
            FreeSlot* slot = head;
            head = slot->next;
            return slot;
        }
        return cut(sizeClass * kGranule);
    }

    void release(void* slot, std::size_t size)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        FreeSlot*& head = m_free[classOf(size)];
        head = new (slot) FreeSlot{head};
    }

private:
    struct FreeSlot {
        FreeSlot* next;
    };

    static std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

    void* cut(std::size_t slotSize)
    {
        if (m_unusedSize < slotSize) {
            // What is left of the old block is too small for this class; a block
            // is not cleared, as every action sets all of itself.
            m_blocks.emplace_back(static_cast<std::byte*>(::operator new[](kBlockSize, kBlockAlignment)));
            m_unused = m_blocks.back().get();
            m_unusedSize = kBlockSize;
        }
        void* slot = m_unused;
        m_unused += slotSize;
        m_unusedSize -= slotSize;
        return slot;
    }

    std::mutex m_mutex;
    std::array<FreeSlot*, kLargestSlot / kGranule + 1> m_free{};
    std::vector<Block> m_blocks;
    std::byte* m_unused = nullptr;
    std::size_t m_unusedSize = 0;
};

SlotPool& pool()
{
    // Never destroyed: an action released during the exit of the process still
    // finds its pool.
    static SlotPool* const instance = new SlotPool;
    return *instance;
}

}  // namespace

void* ActionStorage::allocate(std::size_t size)
{
    if (!kPooled || size > kLargestSlot)
        return ::operator new(size);
    return pool().allocate(size);
}

void ActionStorage::release(void* slot, std::size_t size)
{
    if (!slot)
        return;
    if (!kPooled || size > kLargestSlot) {
        ::operator delete(slot);
        return;
    }
    pool().release(slot, size);
}

}  // namespace tesk
