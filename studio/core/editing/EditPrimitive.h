#pragma once

#include <cstddef>

namespace tesk {

class ProjectDocument;

// One reversible change of a project, the smallest part of an undo step. It is
// created after its change was made (the document is then in its "after" state)
// and from then on only moves the document between its two states, raising the
// document's change events as it goes. Actions and objects are named by their
// positions, which stay right because every step is undone and redone exactly in
// the state it left.
class EditPrimitive {
public:
    virtual ~EditPrimitive() = default;

    virtual void undo(ProjectDocument& document) = 0;
    virtual void redo(ProjectDocument& document) = 0;
    // The memory the primitive keeps, roughly, for the undo stack's bound.
    virtual std::size_t cost() const { return sizeof(*this); }
    // Destroys the actions the primitive keeps out of their graphs. Called on
    // every primitive that is discarded before any of them is destroyed, since an
    // action must go before the object whose plug-in made it.
    virtual void releaseActions() {}
};

}  // namespace tesk
