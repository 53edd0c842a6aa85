#pragma once

#include <string>

namespace tesk {

class ObjectRecord;

// The Variables and Functions pickers that plug-ins open through the host services.
// Each answers the chosen name or function text, or the empty text when cancelled.
class PickerPort {
public:
    virtual ~PickerPort() = default;

    virtual std::string pickVariable(ObjectRecord& record) = 0;
    virtual std::string pickFunction(ObjectRecord& record) = 0;
};

}  // namespace tesk
