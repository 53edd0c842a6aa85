#pragma once

#include "studio/core/actions/Action.h"

namespace tesk {

// Element 0 of every event graph: the rounded box that shows the event's name and
// where the event's chain begins.
class StartAction : public Action {
public:
    StartAction(ActionOwner* owner, int eventIndex, Point position, const void* pluginInit = nullptr);

    int eventIndex() const { return m_eventIndex; }

    int EditProperties() override { return 0; }
    std::string GenerateText() override { return {}; }
    std::string Describe() override;
    void Draw(DrawingContext& dc) override;

private:
    int m_eventIndex;
};

}  // namespace tesk
