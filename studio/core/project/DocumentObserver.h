#pragma once

#include "studio/core/project/DocumentChange.h"

namespace tesk {

// A view of a project document: told of every change, after it happened (or, for
// the "about to" kinds, before).
class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;

    virtual void documentChanged(const DocumentChange& change) = 0;
};

}  // namespace tesk
