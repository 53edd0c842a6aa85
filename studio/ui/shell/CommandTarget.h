#pragma once

namespace tesk {

// A window part that handles commands by id: the project window, and the views
// inside it. The main window asks the focused part first, then the project
// window, then handles the application's own commands.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // True when the command was handled.
    virtual bool handleCommand(int commandId) = 0;
    // Whether the command is available now; false when this target does not know it.
    virtual bool handlesCommand(int commandId) const = 0;
    virtual bool commandEnabled(int commandId) const { return handlesCommand(commandId); }
};

}  // namespace tesk
