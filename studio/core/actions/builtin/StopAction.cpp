/*
 * Implements the stop action, which has no fields: init data is ignored and its page text is just
 * the common header and an empty final parameter.
 */
#include "studio/core/actions/builtin/StopAction.h"

#include "studio/core/actions/RecordEncoding.h"

namespace tesk {

StopAction::StopAction(ActionOwner* owner, Point position, const void*)
    : Action(owner, ActionType::Stop, position, nullptr)
{
}

std::string StopAction::GenerateText()
{
    return ActionHeader(owner(), typeCode()) + EncodeParameter(std::string(), owner(), true);
}

}  // namespace tesk
