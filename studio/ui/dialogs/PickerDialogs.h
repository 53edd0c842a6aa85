#pragma once

#include "studio/core/ports/PickerPort.h"

#include <functional>

class QWidget;

namespace tesk {

class ExpressionEngine;
class MessagePort;

// The Variables and Functions dialogs as pickers: for the Assign and Condition
// dialogs, for plug-ins (PickVariable, PickFunction) and for the Project menu.
class PickerDialogs : public PickerPort {
public:
    // nextVariableNumber is the run's counter for proposed variable names.
    PickerDialogs(MessagePort& messages, int& nextVariableNumber, std::function<QWidget*()> parent = {});

    std::string pickVariable(ObjectRecord& record) override;
    std::string pickFunction(ObjectRecord& record) override;

    // The same on an engine; the chosen text, or "" when cancelled.
    std::string browseVariables(ExpressionEngine& engine);
    std::string browseFunctions(const ExpressionEngine& engine);

private:
    QWidget* parent() const;

    MessagePort& m_messages;
    int& m_nextVariableNumber;
    std::function<QWidget*()> m_parent;
};

}  // namespace tesk
