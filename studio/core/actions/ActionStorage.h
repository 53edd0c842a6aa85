#pragma once

#include <cstddef>

namespace tesk {

// Where actions live: one SlotPool for the actions of every class, so that the
// actions of a graph lie together in memory in the order they were made.
class ActionStorage {
public:
    static void* allocate(std::size_t size);
    static void release(void* slot, std::size_t size);
};

}  // namespace tesk
