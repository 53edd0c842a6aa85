/*
 * Maps each message box answer to the caption of its button, so the command line can print
 * answers.
 */
#include "studio/core/ports/MessagePort.h"

namespace tesk {

const char* answerText(MessagePort::Answer answer)
{
    switch (answer) {
    case MessagePort::Answer::Ok: return "OK";
    case MessagePort::Answer::Cancel: return "Cancel";
    case MessagePort::Answer::Yes: return "Yes";
    case MessagePort::Answer::No: return "No";
    case MessagePort::Answer::Abort: return "Abort";
    case MessagePort::Answer::Retry: return "Retry";
    case MessagePort::Answer::Ignore: return "Ignore";
    }
    // Reached only by a value outside the seven enumerators, which yields the empty text.
    return "";
}

}  // namespace tesk
