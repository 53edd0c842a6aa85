#pragma once

#include "studio/core/ports/MessagePort.h"
#include "studio/core/ports/StudioPorts.h"

#include <string>

namespace tesk::fuzz {

// Messages nobody sees: every question gets the answer that changes nothing, so
// a fuzzed project never makes the studio load a library from outside its folder.
class SilentMessagePort : public MessagePort {
public:
    Answer showMessage(const std::string&, Icon, Buttons buttons) override
    {
        switch (buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::YesNo: return Answer::No;
        case Buttons::AbortRetryIgnore: return Answer::Abort;
        default: return Answer::Cancel;
        }
    }
};

// The ports of a document whose main object is the studio folder's Tesk.ovix.
inline StudioPorts studioPorts(MessagePort& messages)
{
    StudioPorts ports;
    ports.messages = &messages;
    ports.studioFolder = TESK_FUZZ_STUDIO;
    return ports;
}

}  // namespace tesk::fuzz
