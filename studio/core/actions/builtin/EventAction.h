#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

// Raises an event of its owner: one of the owner's own events, or a user-defined
// event. With T the owner's event total, the stored number is the event's own
// number (0 ... T - 1) for an internal event and T + N - 1 for the user-defined
// event id N (1 ... 93). The dialog and the description read it back the same way.
class EventAction : public Action {
public:
    static constexpr int kFirstUserEventId = 1;
    static constexpr int kLastUserEventId = 93;

    EventAction(ActionOwner* owner, Point position, const void* init = nullptr);

    // The stored number, as the page carries it.
    int eventNumber() const { return m_eventNumber; }
    void setEventNumber(int number) { m_eventNumber = number; }

    // The owner's event total (0 without an owner).
    int eventTotal() const;
    bool isUserEvent() const { return isUserEventNumber(m_eventNumber, eventTotal()); }
    // The user-defined event id N of a user event; wide, since a file may store
    // any number and the id of the largest one does not fit an int.
    long long userEventId() const { return userEventIdOf(m_eventNumber, eventTotal()); }
    void setInternalEvent(int number) { m_eventNumber = number; }
    void setUserEvent(int id) { m_eventNumber = userEventNumber(id, eventTotal()); }

    static bool isUserEventNumber(int stored, int total) { return stored >= total; }
    static long long userEventIdOf(int stored, int total) { return static_cast<long long>(stored) - total + 1; }
    static int userEventNumber(int id, int total) { return total + id - 1; }

    void Serialize(Archive& archive) override;
    int EditProperties() override;
    std::string GenerateText() override;
    std::string Describe() override;

private:
    int m_eventNumber = 0;
};

}  // namespace tesk
