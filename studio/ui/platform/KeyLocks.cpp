#include "studio/ui/platform/KeyLocks.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace tesk {

namespace {

// The lights of the core keyboard: Caps Lock, Num Lock and Scroll Lock are the
// first three.
constexpr std::uint32_t kCapsLockLight = 1u << 0;
constexpr std::uint32_t kNumLockLight = 1u << 1;
constexpr std::uint32_t kScrollLockLight = 1u << 2;

}  // namespace

std::optional<KeyLocks> readKeyLocks()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    xcb_get_keyboard_control_reply_t* reply =
        xcb_get_keyboard_control_reply(connection, xcb_get_keyboard_control(connection), nullptr);
    if (!reply)
        return std::nullopt;
    KeyLocks locks;
    locks.capsLock = (reply->led_mask & kCapsLockLight) != 0;
    locks.numLock = (reply->led_mask & kNumLockLight) != 0;
    locks.scrollLock = (reply->led_mask & kScrollLockLight) != 0;
    std::free(reply);
    return locks;
}

}  // namespace tesk
