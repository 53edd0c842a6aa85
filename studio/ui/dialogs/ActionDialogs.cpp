/*
 * Implements the action editor port with one Qt dialog for each built-in action. Each edit method
 * builds its dialog from the shared services and runs it modally through runOn. It returns 1 when
 * OK copied the values into the action, and 0 on cancel or when no dialog could be built. The
 * parent is looked up on each call, so the dialog belongs to the window current at that moment.
 */
#include "studio/ui/dialogs/ActionDialogs.h"

#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/builtin/AssignAction.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/actions/builtin/CursorAction.h"
#include "studio/core/actions/builtin/EventAction.h"
#include "studio/core/actions/builtin/InternetAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/PauseAction.h"
#include "studio/core/actions/builtin/TimerAction.h"
#include "studio/core/actions/builtin/VisibleAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/ui/dialogs/AssignDialog.h"
#include "studio/ui/dialogs/AudioDialog.h"
#include "studio/ui/dialogs/ConditionDialog.h"
#include "studio/ui/dialogs/CursorDialog.h"
#include "studio/ui/dialogs/EventDialog.h"
#include "studio/ui/dialogs/InternetDialog.h"
#include "studio/ui/dialogs/OutputDialog.h"
#include "studio/ui/dialogs/PauseDialog.h"
#include "studio/ui/dialogs/TimerDialog.h"
#include "studio/ui/dialogs/VisibleDialog.h"

#include <QApplication>

#include <utility>

namespace tesk {

namespace {

// Runs the dialog; on OK its values go into the action.
template <typename Dialog, typename ActionType>
int runOn(Dialog& dialog, ActionType& action)
{
    // exec blocks in a nested event loop until the dialog closes; any result but Accepted leaves
    // the action untouched.
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    dialog.apply(action);
    return 1;
}

}  // namespace

ActionDialogs::ActionDialogs(Services services) : m_services(std::move(services)) {}

QWidget* ActionDialogs::parent() const
{
    // Without a parent callback the active window is used; it can be null when no studio window
    // has focus, and the dialog then has no parent.
    if (m_services.parent)
        return m_services.parent();
    return QApplication::activeWindow();
}

int ActionDialogs::editCondition(ConditionAction& action)
{
    // Condition and assign need the owner's engine and variables, so an action whose owner has no
    // ObjectRecord gets 0 and no dialog.
    ObjectRecord* owner = ObjectRecord::of(action.owner());
    if (!owner)
        return 0;
    ConditionDialog dialog(action, *owner, m_services.histories, m_services.pickers, parent());
    return runOn(dialog, action);
}

int ActionDialogs::editInternet(InternetAction& action)
{
    InternetDialog dialog(action, m_services.histories, parent());
    return runOn(dialog, action);
}

int ActionDialogs::editTimer(TimerAction& action)
{
    TimerDialog dialog(action, m_services.messages, parent());
    return runOn(dialog, action);
}

int ActionDialogs::editAssign(AssignAction& action)
{
    ObjectRecord* owner = ObjectRecord::of(action.owner());
    if (!owner)
        return 0;
    AssignDialog dialog(action, *owner, m_services.histories, m_services.pickers, parent());
    return runOn(dialog, action);
}

int ActionDialogs::editPause(PauseAction& action)
{
    PauseDialog dialog(action, m_services.messages, parent());
    return runOn(dialog, action);
}

int ActionDialogs::editEvent(EventAction& action)
{
    EventDialog dialog(action, m_services.messages, parent());
    return runOn(dialog, action);
}

int ActionDialogs::editAudio(AudioAction& action)
{
    const ObjectRecord* owner = ObjectRecord::of(action.owner());
    // Audio can do without an owner: the folder is then empty, and the dialog resolves file names
    // without a studio folder.
    const std::string folder = owner ? owner->ports().studioFolder : std::string();
    AudioDialog dialog(action, {m_services.histories, m_services.messages, m_services.files, folder}, parent());
    return runOn(dialog, action);
}

int ActionDialogs::editOutput(OutputAction& action)
{
    OutputDialog dialog(action, parent());
    return runOn(dialog, action);
}

int ActionDialogs::editVisible(VisibleAction& action)
{
    VisibleDialog dialog(action, parent());
    return runOn(dialog, action);
}

int ActionDialogs::editCursor(CursorAction& action)
{
    CursorDialog dialog(action, parent());
    return runOn(dialog, action);
}

}  // namespace tesk
