#pragma once

#include <optional>

namespace tesk {

// Which lock keys are on, as the X server's keyboard lights show them.
struct KeyLocks {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// Nothing where the windows are not on an X server (the offscreen platform).
std::optional<KeyLocks> readKeyLocks();

}  // namespace tesk
