/*
 * Keeps the undo history as a list of EditSteps with an index that splits done steps from undone
 * ones. Each step holds the primitives that made one user change. Undoing a step runs them in
 * reverse order; redoing it runs them forward. push adds a new step and drops the undone ones. It
 * can also merge the new step into the one below, and it trims the oldest steps when their counted
 * cost goes over the memory limit. m_clean marks the index of the saved state, and every change
 * sets the document's modified flag from it.
 */
#include "studio/core/editing/UndoStack.h"

#include "studio/core/project/ProjectDocument.h"

namespace tesk {

// ---- EditStep -----------------------------------------------------------------------

void EditStep::add(std::unique_ptr<EditPrimitive> primitive)
{
    // A null primitive is ignored, so callers can pass the result of a builder that made nothing.
    if (primitive)
        m_primitives.push_back(std::move(primitive));
}

void EditStep::undo(ProjectDocument& document)
{
    // Reverse order, so a later primitive is undone while the state it was built on still holds.
    for (auto it = m_primitives.rbegin(); it != m_primitives.rend(); ++it)
        (*it)->undo(document);
}

void EditStep::redo(ProjectDocument& document)
{
    for (const auto& primitive : m_primitives)
        primitive->redo(document);
}

std::size_t EditStep::cost() const
{
    // An estimate made of the object itself, the name's characters and each primitive's own
    // estimate.
    std::size_t total = sizeof(*this) + m_name.size();
    for (const auto& primitive : m_primitives)
        total += primitive->cost();
    return total;
}

void EditStep::releaseActions()
{
    for (const auto& primitive : m_primitives)
        primitive->releaseActions();
}

void EditStep::absorb(EditStep& later)
{
    for (auto& primitive : later.m_primitives)
        m_primitives.push_back(std::move(primitive));
    // Clearing the vector leaves the later step with no moved-from null entries.
    later.m_primitives.clear();
}

// ---- UndoStack -----------------------------------------------------------------------

// A history begun on unsaved changes (a project restored after a crash) has no
// state that matches the file.
UndoStack::UndoStack(ProjectDocument& document, std::size_t memoryLimit)
    : m_document(document), m_clean(document.isModified() ? -1 : 0), m_memoryLimit(memoryLimit)
{
}

UndoStack::~UndoStack()
{
    discard(0, m_steps.size());
}

void UndoStack::discard(std::size_t first, std::size_t last)
{
    // Actions kept by any of the steps go before any object that a step keeps.
    for (std::size_t i = first; i < last; ++i)
        m_steps[i]->releaseActions();
    for (std::size_t i = first; i < last; ++i)
        m_memory -= m_steps[i]->counted();
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(first),
                  m_steps.begin() + static_cast<std::ptrdiff_t>(last));
}

void UndoStack::push(std::unique_ptr<EditStep> step)
{
    if (!step || step->empty())
        return;
    if (canRedo()) {
        // The saved state lies among the undone steps being dropped, so no step will lead back to
        // it.
        if (m_clean > m_index)
            m_clean = -1;
        discard(static_cast<std::size_t>(m_index), m_steps.size());
    }
    // Once the redo steps are gone, back() is the step just below m_index. A step that leads to
    // the saved state is never merged into, so the saved state stays reachable.
    EditStep* top = m_index > 0 && m_index != m_clean ? m_steps.back().get() : nullptr;
    if (top && step->mergeKey() != 0 && top->mergeKey() == step->mergeKey()) {
        // The old count is taken off before absorbing, so the new step's cost is counted once,
        // inside the merged step's recount.
        m_memory -= top->counted();
        top->absorb(*step);
        m_memory += top->recount();
    } else {
        m_memory += step->recount();
        m_steps.push_back(std::move(step));
        ++m_index;
    }
    keepWithinLimit();
    m_document.setModified(true);
    changed();
}

void UndoStack::keepWithinLimit()
{
    // Only done steps are dropped, oldest first, and the newest step stays
    // whatever it costs.
    std::size_t dropped = 0;
    std::size_t freed = 0;
    // Keeps at least the newest done step and never drops undone steps. For example, with m_index
    // 3 at most steps 0 and 1 go.
    while (m_memory - freed > m_memoryLimit && static_cast<int>(dropped) + 1 < m_index) {
        freed += m_steps[dropped]->counted();
        ++dropped;
    }
    if (dropped == 0)
        return;
    discard(0, dropped);
    m_index -= static_cast<int>(dropped);
    // Example: with 2 steps dropped, a clean index of 3 becomes 1. A clean index of 1 is gone, so
    // it becomes -1.
    m_clean = m_clean >= static_cast<int>(dropped) ? m_clean - static_cast<int>(dropped) : -1;
}

std::string UndoStack::undoText() const
{
    return canUndo() ? "Undo " + m_steps[static_cast<std::size_t>(m_index - 1)]->name() : std::string();
}

std::string UndoStack::redoText() const
{
    return canRedo() ? "Redo " + m_steps[static_cast<std::size_t>(m_index)]->name() : std::string();
}

void UndoStack::undo()
{
    if (!canUndo())
        return;
    --m_index;
    EditStep& step = *m_steps[static_cast<std::size_t>(m_index)];
    // The step is recounted around undo and redo because its cost changes with its state.
    m_memory -= step.counted();
    step.undo(m_document);
    m_memory += step.recount();
    // After the index moves, the document counts as modified unless the index is back at the saved
    // state.
    m_document.setModified(!isClean());
    changed();
}

void UndoStack::redo()
{
    if (!canRedo())
        return;
    EditStep& step = *m_steps[static_cast<std::size_t>(m_index)];
    m_memory -= step.counted();
    step.redo(m_document);
    m_memory += step.recount();
    ++m_index;
    m_document.setModified(!isClean());
    changed();
}

void UndoStack::setClean()
{
    m_clean = m_index;
    changed();
}

void UndoStack::setMemoryLimit(std::size_t bytes)
{
    m_memoryLimit = bytes;
    keepWithinLimit();
}

void UndoStack::clear()
{
    discard(0, m_steps.size());
    m_index = 0;
    // With no steps left, the current state counts as saved only if the document is not already
    // modified.
    m_clean = m_document.isModified() ? -1 : 0;
    changed();
}

void UndoStack::changed()
{
    m_document.notify({ChangeKind::UndoStackChanged});
}

}  // namespace tesk
