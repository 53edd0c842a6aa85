#include "studio/core/actions/ActionStorage.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace tesk {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = true;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestSlot = 512;
constexpr std::size_t kBlockSize = 64 * 1024;

// The free slots of each size class, as a list threaded through the slots.
class SlotPool {
public:
    void* allocate(std::size_t size)
    {
        const std::size_t sizeClass = classOf(size);
        std::lock_guard<std::mutex> lock(m_mutex);
        FreeSlot*& head = m_free[sizeClass];
        if (!head)
            carve(sizeClass);
        FreeSlot* slot = head;
        head = slot->next;
        return slot;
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

    // A new block cut into slots of one class, listed so that they are handed
    // out in address order.
    void carve(std::size_t sizeClass)
    {
        const std::size_t slotSize = sizeClass * kGranule;
        m_blocks.push_back(std::make_unique<std::byte[]>(kBlockSize));
        std::byte* block = m_blocks.back().get();
        const std::size_t count = kBlockSize / slotSize;
        FreeSlot* head = m_free[sizeClass];
        for (std::size_t i = count; i-- > 0;)
            head = new (block + i * slotSize) FreeSlot{head};
        m_free[sizeClass] = head;
    }

    std::mutex m_mutex;
    std::array<FreeSlot*, kLargestSlot / kGranule + 1> m_free{};
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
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
