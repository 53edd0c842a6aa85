#pragma once

#include "studio/core/editing/EditPrimitive.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tesk {

class ProjectDocument;

// One undo step: what the user did in one go (a drag of several boxes, a wizard
// run), made of the primitives that did it, with the name the Edit menu shows.
class EditStep {
public:
    // Steps with the same nonzero merge key that follow each other become one
    // (the arrow keys moving a selection step by step).
    explicit EditStep(std::string name, int mergeKey = 0) : m_name(std::move(name)), m_mergeKey(mergeKey) {}

    void add(std::unique_ptr<EditPrimitive> primitive);
    bool empty() const { return m_primitives.empty(); }
    const std::string& name() const { return m_name; }
    int mergeKey() const { return m_mergeKey; }

    void undo(ProjectDocument& document);
    void redo(ProjectDocument& document);
    std::size_t cost() const;
    // What the history counts for the step: its cost when last counted. A step's
    // cost changes as it is undone and redone (an undone insertion holds the object).
    std::size_t counted() const { return m_counted; }
    std::size_t recount() { return m_counted = cost(); }
    void releaseActions();
    // Takes over the primitives of a later step.
    void absorb(EditStep& later);

private:
    std::string m_name;
    int m_mergeKey;
    std::vector<std::unique_ptr<EditPrimitive>> m_primitives;
    std::size_t m_counted = 0;
};

// The undo history of one project. Steps are pushed after they were done. The
// stack keeps the document's modified flag: set by every new step, and cleared
// whenever Undo or Redo returns to the state that was last saved (setClean). The
// oldest steps are dropped when the history grows beyond its memory bound.
class UndoStack {
public:
    static constexpr std::size_t kDefaultMemoryLimit = 64u << 20;

    explicit UndoStack(ProjectDocument& document, std::size_t memoryLimit = kDefaultMemoryLimit);
    ~UndoStack();
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;

    // Records a done step; an empty one is dropped. Discards the steps that were undone.
    void push(std::unique_ptr<EditStep> step);

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < static_cast<int>(m_steps.size()); }
    // "Undo Move", "Redo Delete", ...; the empty text when there is nothing to undo or redo.
    std::string undoText() const;
    std::string redoText() const;
    void undo();
    void redo();

    // The current state is the saved one.
    void setClean();
    bool isClean() const { return m_clean == m_index; }

    int count() const { return static_cast<int>(m_steps.size()); }
    // The number of steps done (the position between the done and the undone ones).
    int index() const { return m_index; }
    std::size_t memoryUsed() const { return m_memory; }
    void setMemoryLimit(std::size_t bytes);
    // Forgets every step.
    void clear();

private:
    void discard(std::size_t first, std::size_t last);
    void keepWithinLimit();
    void changed();

    ProjectDocument& m_document;
    std::vector<std::unique_ptr<EditStep>> m_steps;
    int m_index = 0;
    // The index of the saved state; -1 when no step leads back to it.
    int m_clean = 0;
    std::size_t m_memory = 0;
    std::size_t m_memoryLimit;
};

}  // namespace tesk
