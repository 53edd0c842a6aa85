#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

// Sets a timer; when it elapses the runtime raises the Timer event with the
// variable "timer" holding the timer's id.
class TimerAction : public Action {
public:
    TimerAction(ActionOwner* owner, Point position, const void* init = nullptr);

    int timerId() const { return m_timerId; }
    void setTimerId(int id) { m_timerId = id; }
    // Tenths of a second.
    int duration() const { return m_duration; }
    void setDuration(int tenths) { m_duration = tenths; }

    void Serialize(Archive& archive) override;
    int EditProperties() override;
    // The page carries the duration in milliseconds.
    std::string GenerateText() override;
    std::string Describe() override;

private:
    int m_timerId = 0;
    int m_duration = 0;
};

}  // namespace tesk
