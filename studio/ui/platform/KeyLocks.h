#pragma once

#include <optional>

struct xcb_connection_t;

namespace tesk {

// Which lock keys are on, as the X server's keyboard lights show them.
struct KeyLocks {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// Asks the X server for its keyboard lights without waiting for the answer, so
// that the studio is not held up while the server is busy (at start-up it is
// still taking the window just painted).
class KeyLocksQuery {
public:
    KeyLocksQuery() = default;
    KeyLocksQuery(const KeyLocksQuery&) = delete;
    KeyLocksQuery& operator=(const KeyLocksQuery&) = delete;
    ~KeyLocksQuery();

    // Sends a new request, dropping one still unanswered; false where the
    // windows are not on an X server (the offscreen platform).
    bool send();
    // The answer once it has come; nothing while it is awaited, and nothing
    // when the server refused the request (pending() is then false).
    std::optional<KeyLocks> answer();
    bool pending() const { return m_pending; }

private:
    void drop();

    xcb_connection_t* m_connection = nullptr;
    unsigned int m_sequence = 0;
    bool m_pending = false;
};

}  // namespace tesk
