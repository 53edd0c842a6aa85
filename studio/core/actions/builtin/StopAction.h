#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

// Stops everything its owner is doing. It has no fields and no dialog.
class StopAction : public Action {
public:
    StopAction(ActionOwner* owner, Point position, const void* init = nullptr);

    int EditProperties() override { return 0; }
    // The header and the terminator of an empty parameter.
    std::string GenerateText() override;
    std::string Describe() override { return "Stop Activity"; }
};

}  // namespace tesk
