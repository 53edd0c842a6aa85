#include "studio/core/actions/ActionStorage.h"

#include "common/memory/SlotPool.h"

namespace tesk {

namespace {

// Constant-initialised and never destroyed: an action released during the exit
// of the process still finds its pool.
SlotPool actionPool(SlotPool::Blocks::Kept);

}  // namespace

void* ActionStorage::allocate(std::size_t size)
{
    return actionPool.allocate(size);
}

void ActionStorage::release(void* slot, std::size_t size)
{
    actionPool.release(slot, size);
}

}  // namespace tesk
