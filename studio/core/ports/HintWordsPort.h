#pragma once

#include <string>

namespace tesk {

// The application's first-use hint words ("Wizard", "Playing", "Editing", "Event",
// "Action", "Design", "Connect", "Condition", "Break", "ActionEdit"): 0 not due,
// 1 due, 2 shown. The application keeps them and writes them back at exit.
class HintWordsPort {
public:
    virtual ~HintWordsPort() = default;

    virtual int hintWord(const std::string& name) const = 0;
    virtual void setHintWord(const std::string& name, int value) = 0;

    // Makes a hint due unless it was already due or shown.
    void markDue(const std::string& name)
    {
        if (hintWord(name) == 0)
            setHintWord(name, 1);
    }
};

}  // namespace tesk
