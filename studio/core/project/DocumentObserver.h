#pragma once

namespace tesk {

class ObjectRecord;

// A view of a project document. The document tells its views what changed with a
// hint number (see Hint in studio/core/actions/ActionTypes.h) and, for some hints,
// the object concerned.
class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;

    virtual void documentChanged(int hint, ObjectRecord* record) = 0;
};

}  // namespace tesk
