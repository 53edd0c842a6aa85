#pragma once

#include "studio/core/actions/ActionOwner.h"

namespace tesk {

// The project an object record belongs to, as the record and its plug-in's host
// services see it.
class ObjectContext : public ActionContext {
public:
    // Host service AppendWizardAction: appends an action below the last one that
    // the wizard appended to an event of the main object.
    virtual int appendWizardAction(int eventNumber, int typeCode, const void* init, int restart) = 0;
};

}  // namespace tesk
