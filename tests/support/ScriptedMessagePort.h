#pragma once

#include "studio/core/ports/MessagePort.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tesk::test {

// A MessagePort that records every message and answers from a script. When the
// script is empty it answers the first button of the box (OK, Yes or Abort).
class ScriptedMessagePort : public MessagePort {
public:
    struct Shown {
        std::string text;
        Icon icon;
        Buttons buttons;
        // The default button of a question asked with one.
        std::optional<Answer> defaultAnswer;
    };

    Answer showMessage(const std::string& text, Icon icon, Buttons buttons) override;
    Answer ask(const std::string& text, Icon icon, Buttons buttons, Answer defaultAnswer) override;
    void beep() override { ++beeps; }

    void answerNext(Answer answer) { script.push_back(answer); }
    std::vector<std::string> texts() const;

    std::deque<Answer> script;
    std::vector<Shown> shown;
    int beeps = 0;
};

}  // namespace tesk::test
