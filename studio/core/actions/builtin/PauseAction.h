#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

// Waits before the chain goes on.
class PauseAction : public Action {
public:
    PauseAction(ActionOwner* owner, Point position, const void* init = nullptr);

    // Tenths of a second.
    int duration() const { return m_duration; }
    void setDuration(int tenths) { m_duration = tenths; }

    void Serialize(Archive& archive) override;
    int EditProperties() override;
    // The page carries the duration in milliseconds.
    std::string GenerateText() override;
    std::string Describe() override;

private:
    int m_duration = 0;
};

}  // namespace tesk
