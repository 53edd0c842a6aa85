#pragma once

#include "studio/core/actions/Action.h"

#include <memory>

namespace tesk {

// The action object for a type code: the built-in class for codes 2 to 12, a
// plain Action (a plug-in action) for any other code. Not for the start action,
// which its graph makes. init is the initial-value record or null.
std::unique_ptr<Action> CreateActionObject(ActionOwner* owner, int typeCode, Point position, const void* init);

}  // namespace tesk
