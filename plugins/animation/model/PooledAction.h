#pragma once

#include "plugin_sdk/PluginActionBase.h"

#include <cstddef>

namespace tesk::animation {

// The base of the plug-in's actions: they live in one SlotPool, so that the
// actions of a big project come in few allocations and lie together in memory in
// the order they were made, as the studio's own actions do.
class PooledAction : public sdk::PluginActionBase {
public:
    using sdk::PluginActionBase::PluginActionBase;

    static void* operator new(std::size_t size);
    static void operator delete(void* slot, std::size_t size);
};

}  // namespace tesk::animation
