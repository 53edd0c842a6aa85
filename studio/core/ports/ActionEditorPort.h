#pragma once

namespace tesk {

class Action;

// Opens the properties dialog of a built-in action. The dialogs layer implements
// it; without one, built-in actions report that nothing changed.
class ActionEditorPort {
public:
    virtual ~ActionEditorPort() = default;

    // Runs the action's dialog modally; 1 when it ended with OK and the action's
    // fields were updated, 0 when it was cancelled.
    virtual int editProperties(Action& action) = 0;
};

}  // namespace tesk
