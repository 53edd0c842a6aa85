/*
 * Records every message box in shown and answers it from the queued script or, once the script is
 * empty, with a fixed answer chosen by the box's buttons.
 */
#include "tests/support/ScriptedMessagePort.h"

namespace tesk::test {

MessagePort::Answer ScriptedMessagePort::showMessage(const std::string& text, Icon icon, Buttons buttons)
{
    // The message is recorded before the answer is chosen, so scripted and default answers are
    // both logged.
    shown.push_back({text, icon, buttons, std::nullopt});
    if (!script.empty()) {
        Answer answer = script.front();
        script.pop_front();
        return answer;
    }
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::RetryCancel: return Answer::Retry;
    }
    return Answer::Ok;
}

MessagePort::Answer ScriptedMessagePort::ask(const std::string& text, Icon icon, Buttons buttons,
                                             Answer defaultAnswer)
{
    const Answer answer = showMessage(text, icon, buttons);
    // Going through showMessage consumes the script the same way and adds one entry, whose default
    // this line then fills in.
    shown.back().defaultAnswer = defaultAnswer;
    return answer;
}

std::vector<std::string> ScriptedMessagePort::texts() const
{
    std::vector<std::string> result;
    for (const Shown& message : shown)
        result.push_back(message.text);
    return result;
}

}  // namespace tesk::test
