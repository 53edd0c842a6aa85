#include "plugins/animation/model/PooledAction.h"

#include "common/memory/SlotPool.h"

namespace tesk::animation {

namespace {

// Its blocks go back when the last action does, before the studio may unload
// this library.
SlotPool actionPool(SlotPool::Blocks::ReturnedWhenEmpty);

}  // namespace

void* PooledAction::operator new(std::size_t size)
{
    return actionPool.allocate(size);
}

void PooledAction::operator delete(void* slot, std::size_t size)
{
    actionPool.release(slot, size);
}

}  // namespace tesk::animation
