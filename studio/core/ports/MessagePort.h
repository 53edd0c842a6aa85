#pragma once

#include <string>

namespace tesk {

// How the core asks or tells the user something: a message box with a fixed text,
// an icon and a set of buttons. The studio shows real boxes; the command line
// prints the text to standard error; tests script the answers and record the texts.
class MessagePort {
public:
    enum class Icon { None, Stop, Exclamation, Question, Information };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
    enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

    virtual ~MessagePort() = default;

    virtual Answer showMessage(const std::string& text, Icon icon, Buttons buttons) = 0;
    // A question whose default button (the one Enter chooses) is given; a port
    // that has no such notion shows it as any other message.
    virtual Answer ask(const std::string& text, Icon icon, Buttons buttons, Answer defaultAnswer)
    {
        (void)defaultAnswer;
        return showMessage(text, icon, buttons);
    }
    // The default beep of a refused action.
    virtual void beep() {}

    Answer showStop(const std::string& text) { return showMessage(text, Icon::Stop, Buttons::Ok); }
    Answer showWarning(const std::string& text) { return showMessage(text, Icon::Exclamation, Buttons::Ok); }
};

// "OK", "Cancel", "Yes", ... as the buttons read; the command line prints answers with it.
const char* answerText(MessagePort::Answer answer);

}  // namespace tesk
