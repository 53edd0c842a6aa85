#include "studio/core/actions/ActionGraph.h"

#include "common/archive/Archive.h"
#include "studio/core/actions/ActionFactory.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/actions/ActionOwner.h"
#include "studio/core/ports/MessagePort.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace tesk {

namespace {

const char* const kNoStartRemoval = "You cannot delete the start action!";

// The fewest bytes an action after the start action takes in a file: its type
// code, the comment's length, position, next id and owner index.
constexpr std::uint64_t kMinimumActionBytes = 2 + 1 + 8 + 4 + 4;

// About the length of one action's record in a page, to size the text at once.
constexpr std::size_t kTypicalRecordLength = 24;

}  // namespace

ActionGraph::ActionGraph(ActionOwner* owner, int eventIndex) : m_owner(owner), m_eventIndex(eventIndex)
{
    m_actions.push_back(std::make_unique<StartAction>(owner, eventIndex, kStartPosition));
}

ActionGraph::~ActionGraph()
{
    // Links point between actions of this graph only; destroy later actions first so
    // that the start action goes last, as it came first.
    while (!m_actions.empty())
        m_actions.pop_back();
}

StartAction* ActionGraph::startAction() const
{
    return static_cast<StartAction*>(m_actions.front().get());
}

// ---- Editing ----------------------------------------------------------------------------

Action* ActionGraph::CreateAction(ActionOwner* owner, int typeCode, int x, int y, const void* init)
{
    if (typeCode == ActionType::Start) {
        if (!m_actions.empty())
            return m_actions.front().get();
        m_actions.push_back(std::make_unique<StartAction>(owner, m_eventIndex, Point{x, y}, init));
    } else {
        m_actions.push_back(CreateActionObject(owner, typeCode, {x, y}, init));
    }
    return m_actions.back().get();
}

void ActionGraph::RemoveAction(Action* action)
{
    if (!action)
        return;
    if (action->isStart()) {
        refuseStartRemoval();
        return;
    }
    const int index = indexOf(action);
    if (index < 0)
        return;
    DetachedLinks links;
    takeAction(index, links);
}

void ActionGraph::refuseStartRemoval() const
{
    if (MessagePort* messages = m_owner ? m_owner->messages() : nullptr)
        messages->showStop(kNoStartRemoval);
}

int ActionGraph::indexOf(const Action* action) const
{
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        if (m_actions[i].get() == action)
            return static_cast<int>(i);
    return -1;
}

std::unique_ptr<Action> ActionGraph::takeAction(int index, DetachedLinks& links)
{
    Action* action = at(index);
    links = DetachedLinks();
    links.next = indexOf(action->next());
    if (auto* condition = dynamic_cast<ConditionAction*>(action))
        links.conditionTarget = indexOf(condition->conditionTarget());
    for (int i = 0; i < count(); ++i) {
        Action* other = at(i);
        if (other == action)
            continue;  // its own links are kept above
        if (other->next() == action)
            links.incoming.push_back({i, false});
        auto* condition = dynamic_cast<ConditionAction*>(other);
        if (condition && condition->conditionTarget() == action)
            links.incoming.push_back({i, true});
    }
    for (const auto& each : m_actions)
        each->ForgetLinksTo(action);

    std::unique_ptr<Action> taken = std::move(m_actions[static_cast<std::size_t>(index)]);
    m_actions.erase(m_actions.begin() + index);
    // Links of a taken action are kept as positions: the actions they named may be
    // replaced (a graph rebuilt by the wizard and restored) before it comes back.
    taken->setNext(nullptr);
    if (auto* condition = dynamic_cast<ConditionAction*>(taken.get()))
        condition->setConditionTargetLink(nullptr);
    taken->releaseOwnerReference();
    return taken;
}

Action* ActionGraph::putAction(int index, std::unique_ptr<Action> action, const DetachedLinks& links)
{
    Action* put = action.get();
    put->restoreOwnerReference();
    m_actions.insert(m_actions.begin() + index, std::move(action));
    put->setNext(actionAt(links.next));
    if (auto* condition = dynamic_cast<ConditionAction*>(put))
        condition->setConditionTargetLink(actionAt(links.conditionTarget));
    for (const DetachedLinks::Incoming& link : links.incoming) {
        Action* from = actionAt(link.from);
        if (!from)
            continue;
        if (!link.conditionTarget)
            from->setNext(put);
        else if (auto* condition = dynamic_cast<ConditionAction*>(from))
            condition->setConditionTargetLink(put);
    }
    return put;
}

Action* ActionGraph::actionAt(int index) const
{
    return index >= 0 && index < count() ? at(index) : nullptr;
}

void ActionGraph::Restart()
{
    destroyActions();
    CreateAction(m_owner, ActionType::Start, kStartPosition.x, kStartPosition.y);
}

void ActionGraph::destroyActions()
{
    while (!m_actions.empty())
        m_actions.pop_back();
}

// ---- Queries --------------------------------------------------------------------------------

Action* ActionGraph::FindById(int id) const
{
    if (id < 0)
        return nullptr;
    for (const auto& action : m_actions)
        if (action->id() == id)
            return action.get();
    return nullptr;
}

Action* ActionGraph::HitTest(Point point) const
{
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it)
        if ((*it)->HitTest(point))
            return it->get();
    return nullptr;
}

bool ActionGraph::EditAt(Point point)
{
    Action* action = HitTest(point);
    if (!action) {
        if (MessagePort* messages = m_owner ? m_owner->messages() : nullptr)
            messages->beep();
        return false;
    }
    return action->EditProperties() != 0;
}

Size ActionGraph::GetExtent() const
{
    Size extent;
    for (const auto& action : m_actions) {
        const Rect box = action->GetRect(false);
        extent.cx = std::max(extent.cx, box.right);
        extent.cy = std::max(extent.cy, box.bottom);
    }
    return extent;
}

bool ActionGraph::HasActions(int mode) const
{
    if (mode == 0)
        return m_actions.size() > 1;
    return startAction()->next() != nullptr;
}

void ActionGraph::DrawAll(DrawingContext& dc)
{
    for (const auto& action : m_actions)
        action->Draw(dc);
}

void ActionGraph::Renumber()
{
    int id = 0;
    for (const auto& action : m_actions)
        action->setId(id++);
}

// ---- Record -----------------------------------------------------------------------------

void ActionGraph::Serialize(Archive& archive)
{
    if (archive.isLoading()) {
        loadActions(archive);
        return;
    }
    Renumber();
    archive.writeInt(count());
    for (const auto& action : m_actions) {
        archive.writeWord(static_cast<std::uint16_t>(action->typeCode() & 0xFFFF));
        action->Serialize(archive);
    }
}

void ActionGraph::loadActions(Archive& archive)
{
    const std::int32_t stored = archive.readInt();
    if (stored < 1)
        throw ArchiveError(ArchiveError::Kind::EndOfFile, "an event graph without its start action");
    // A count the rest of the file cannot hold fails here, before anything is made.
    archive.requireRemaining(static_cast<std::uint64_t>(stored - 1), kMinimumActionBytes);

    // Whatever the graph held beside its start action gives way to what the file holds.
    while (m_actions.size() > 1)
        m_actions.pop_back();
    startAction()->setNext(nullptr);
    archive.readWord();  // the start action's type code
    startAction()->Serialize(archive);
    m_actions.reserve(static_cast<std::size_t>(stored));
    for (std::int32_t i = 1; i < stored; ++i) {
        const int typeCode = archive.readWord();
        Action* action = CreateAction(m_owner, typeCode, 0, 0, nullptr);
        action->Serialize(archive);
    }

    // Ids are array positions, so a stored id finds its action by index. Nothing
    // links to the start action. One pass numbers and links: a big graph does not
    // fit in the cache, and every pass over it reads it from memory again.
    const int total = count();
    const std::function<Action*(int)> byPosition = [this, total](int id) -> Action* {
        return id > 0 && id < total ? at(id) : nullptr;
    };
    for (int i = 0; i < total; ++i) {
        Action* action = at(i);
        action->setId(i);
        action->ResolveLoadedLinks(byPosition);
    }
}

// ---- Applet text --------------------------------------------------------------------------

std::string ActionGraph::GenerateParam()
{
    std::string param;
    AppendParam(param);
    return param;
}

void ActionGraph::AppendParam(std::string& page)
{
    Action* first = startAction()->next();

    // One walk writes every record straight into the page and gives it (and every
    // jump) its position number; a condition's reference to its next action,
    // numbered later, is put in afterwards.
    for (const auto& action : m_actions)
        action->setId(-1);
    const std::size_t paramStart = page.size();
    page += "<PARAM NAME=" + (m_owner ? m_owner->eventName(m_eventIndex) : std::string()) + " VALUE=\"";
    const std::size_t valueStart = page.size();
    page.reserve(valueStart + m_actions.size() * kTypicalRecordLength + 4);
    ChainWalk walk;
    walk.counter = 0;
    appendChain(page, first, true, walk);
    if (m_owner && m_owner->engine().HasError()) {
        page.resize(paramStart);
        return;
    }
    insertPending(page, walk.pending);
    // The last record's terminator is left out.
    if (page.size() > valueStart && page.back() == '|')
        page.pop_back();
    page += "\">\r\n";
}

// In place, from the back: each part of the text after a pending place moves once,
// and a big page needs no second buffer of its size.
void ActionGraph::insertPending(std::string& text, const std::vector<PendingReference>& pending)
{
    if (pending.empty())
        return;
    std::vector<std::string> references;
    references.reserve(pending.size());
    std::size_t growth = 0;
    for (const PendingReference& reference : pending) {
        const Action* next = reference.condition->next();
        references.push_back(EncodeReference(next ? next->id() : -1, reference.condition->owner(), true));
        growth += references.back().size();
    }
    std::size_t partEnd = text.size();
    text.resize(partEnd + growth);
    char* bytes = text.data();
    std::size_t to = text.size();
    for (std::size_t i = pending.size(); i-- > 0;) {
        const std::size_t at = pending[i].offset;
        to -= partEnd - at;
        std::memmove(bytes + to, bytes + at, partEnd - at);
        to -= references[i].size();
        std::memcpy(bytes + to, references[i].data(), references[i].size());
        partEnd = at;
    }
}

std::string ActionGraph::GenerateChain(Action* first, bool topLevel)
{
    ChainWalk walk;
    std::string text;
    appendChain(text, first, topLevel, walk);
    return text;
}

// The walk of GenerateChain with the inline chains of condition targets kept on a
// stack of its own, so that deeply nested conditions cannot exhaust the call stack.
// The order of this walk (along next links, a condition's target chain right after
// the condition) is also followed by lostConditionTargets in cli/ProjectProblems,
// which finds the targets written before their condition: keep the two alike.
void ActionGraph::appendChain(std::string& text, Action* first, bool topLevel, ChainWalk& chain)
{
    struct Walk {
        Action* current;
        bool topLevel;
        bool jumped;
    };
    std::vector<Walk> walks{{first, topLevel, false}};

    while (!walks.empty()) {
        Walk& walk = walks.back();
        Action* action = walk.current;
        if (!action || chain.written(action)) {
            if (!walk.topLevel && !walk.jumped)
                text += '#';
            walks.pop_back();
            continue;
        }
        walk.jumped = false;
        chain.markWritten(action);
        walk.current = action->next();

        if (auto* condition = action->isCondition() ? dynamic_cast<ConditionAction*>(action) : nullptr) {
            std::string record;
            const bool numbering = chain.numbering();
            if (numbering ? condition->GenerateRecordHead(record) : condition->GenerateRecord(record)) {
                text += record;
                if (numbering)
                    chain.pending.push_back({text.size(), condition});
                walks.push_back({condition->conditionTarget(), false, false});
            }
            continue;
        }

        action->AppendText(text);
        Action* next = action->next();
        if (next && chain.written(next)) {
            text += '$';
            text += EncodeReference(next->id(), m_owner, true);
            walk.jumped = true;
            if (chain.numbering())
                ++chain.counter;
        }
    }
}

}  // namespace tesk
