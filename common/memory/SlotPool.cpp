#include "common/memory/SlotPool.h"

#include <new>
#include <type_traits>

#if defined(__has_include)
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define TESK_KNOWS_SINGLE_THREADED 1
#endif
#endif

namespace tesk {

static_assert(std::is_trivially_destructible_v<SlotPool>, "a pool in static storage must outlive every object");

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kBlockSize = 64 * 1024;
// Blocks start on a cache line, and their slots after a header of one line, so
// that an object of 128 bytes fills two lines rather than touching three.
constexpr std::align_val_t kBlockAlignment{64};
constexpr std::size_t kHeaderSize = 64;

// The pool's lock, taken only once the process has a second thread: the
// commands load a whole project on one thread, and a lock and an unlock cost
// more than the rest of an allocation. A process never returns to a single
// thread, so a pool unlocked at the start of a call stays unshared until its end.
class PoolLock {
public:
    explicit PoolLock(std::mutex& mutex) : m_mutex(processHasThreads() ? &mutex : nullptr)
    {
        if (m_mutex)
            m_mutex->lock();
    }
    ~PoolLock()
    {
        if (m_mutex)
            m_mutex->unlock();
    }
    PoolLock(const PoolLock&) = delete;
    PoolLock& operator=(const PoolLock&) = delete;

private:
    static bool processHasThreads()
    {
#if defined(TESK_KNOWS_SINGLE_THREADED)
        return !__libc_single_threaded;
#else
        return true;
#endif
    }

    std::mutex* m_mutex;
};

}  // namespace

void* SlotPool::allocate(std::size_t size)
{
    if (!kPooled || size > kLargestSlot)
        return ::operator new(size);
    const std::size_t sizeClass = classOf(size);
    PoolLock lock(m_mutex);
    ++m_live;
    if (FreeSlot* slot = m_free[sizeClass]) {
        m_free[sizeClass] = slot->next;
        return slot;
    }
    return cut(sizeClass * kGranule);
}

void SlotPool::release(void* slot, std::size_t size)
{
    if (!slot)
        return;
    if (!kPooled || size > kLargestSlot) {
        ::operator delete(slot);
        return;
    }
    PoolLock lock(m_mutex);
    FreeSlot*& head = m_free[classOf(size)];
    head = new (slot) FreeSlot{head};
    if (--m_live == 0 && m_blockPolicy == Blocks::ReturnedWhenEmpty)
        returnBlocks();
}

void* SlotPool::cut(std::size_t slotSize)
{
    if (m_unusedSize < slotSize) {
        // What is left of the old block is too small for this class; a block is
        // not cleared, as every object sets all of itself.
        auto* block = static_cast<std::byte*>(::operator new(kBlockSize, kBlockAlignment));
        m_newestBlock = new (block) BlockHeader{m_newestBlock};
        m_unused = block + kHeaderSize;
        m_unusedSize = kBlockSize - kHeaderSize;
    }
    void* slot = m_unused;
    m_unused += slotSize;
    m_unusedSize -= slotSize;
    return slot;
}

void SlotPool::returnBlocks()
{
    while (BlockHeader* block = m_newestBlock) {
        m_newestBlock = block->older;
        ::operator delete(static_cast<void*>(block), kBlockAlignment);
    }
    for (FreeSlot*& head : m_free)
        head = nullptr;
    m_unused = nullptr;
    m_unusedSize = 0;
}

}  // namespace tesk
