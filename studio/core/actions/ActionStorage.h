#pragma once

#include <cstddef>

namespace tesk {

// Where actions live: slots of a few sizes carved from large blocks and reused
// newest first. A project holds many thousands of small actions, created and
// destroyed together when a file is loaded; from blocks they come in far fewer
// allocations and lie together in memory, in the order of their graph. Blocks
// are kept for the next actions, as the C library keeps freed memory. Builds
// with the address sanitizer use plain allocation, so that it sees every action.
class ActionStorage {
public:
    static void* allocate(std::size_t size);
    static void release(void* slot, std::size_t size);
};

}  // namespace tesk
