#include "studio/ui/platform/KeyLocks.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>

namespace tesk {

namespace {

// The lights of the core keyboard: Caps Lock, Num Lock and Scroll Lock are the
// first three.
constexpr std::uint32_t kCapsLockLight = 1u << 0;
constexpr std::uint32_t kNumLockLight = 1u << 1;
constexpr std::uint32_t kScrollLockLight = 1u << 2;

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

KeyLocksQuery::~KeyLocksQuery()
{
    drop();
}

bool KeyLocksQuery::send()
{
    drop();
    m_connection = x11Connection();
    if (!m_connection)
        return false;
    m_sequence = xcb_get_keyboard_control(m_connection).sequence;
    m_pending = true;
    xcb_flush(m_connection);
    return true;
}

std::optional<KeyLocks> KeyLocksQuery::answer()
{
    if (!m_pending)
        return std::nullopt;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (!xcb_poll_for_reply(m_connection, m_sequence, &reply, &error))
        return std::nullopt;
    m_pending = false;
    std::free(error);
    if (!reply)
        return std::nullopt;
    const std::uint32_t lights = static_cast<xcb_get_keyboard_control_reply_t*>(reply)->led_mask;
    std::free(reply);
    KeyLocks locks;
    locks.capsLock = (lights & kCapsLockLight) != 0;
    locks.numLock = (lights & kNumLockLight) != 0;
    locks.scrollLock = (lights & kScrollLockLight) != 0;
    return locks;
}

void KeyLocksQuery::drop()
{
    // libxcb keeps an answer until it is asked for: one nobody will ask for is
    // let go as it comes.
    if (m_pending)
        xcb_discard_reply(m_connection, m_sequence);
    m_pending = false;
}

}  // namespace tesk
