/*
 * Implements the canvas action: each action is bound to an owner that supplies plug-in entry
 * points, a message port and hints, holds a plug-in handle made by the owner's create entry and
 * freed by its destroy entry, and counts as one reference to its owner unless it is a start
 * action. Serialize writes the base fields and then the plug-in data; on loading, a stored owner
 * page index can move the action to another owner before the plug-in data is read, and the next
 * link is kept as an id until ResolveLoadedLinks turns it into a pointer. Text, editing and
 * resources forward to the plug-in when it has a handle and otherwise answer empty or nothing.
 */
#include "studio/core/actions/Action.h"

#include "common/archive/Archive.h"
#include "common/memory/SlotPool.h"
#include "studio/core/actions/ConnectionRouting.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/actions/ActionOwner.h"
#include "studio/core/actions/PluginArchive.h"
#include "studio/core/ports/ActionEditorPort.h"
#include "studio/core/ports/HintWordsPort.h"

#include <algorithm>

namespace tesk {

namespace {

// Shown by confirmLink when a link would end at a start action.
const char* const kNoStartConnection = "You cannot make a connection to the start action.";
const char* const kReplaceConnection =
    "A connection already exists from this action.  Continuing will \nbreak this connection.  Do you wish to proceed?";
// The first-use hint that a connection has been made (how to break one).
const char* const kConnectionHintWord = "Break";
// Far beyond any canvas, and far from the limits of int.
constexpr int kCanvasLimit = 1 << 28;

// An ownerless action points m_entry here, so m_entry can always be dereferenced and each
// forwarding only tests the member it calls.
const ActionEntryPoints kNoEntryPoints;

// Actions of every class, in one pool: the actions of a graph lie together in
// memory in the order they were made. Constant-initialised and never destroyed,
// so an action released during the exit of the process still finds it.
SlotPool actionPool(SlotPool::Blocks::Kept);
// What a plug-in's action takes in the pool, where a big project holds most of them.
static_assert(sizeof(void*) != 8 || sizeof(Action) <= 80, "an action grew past its slot");

// Plug-in and initial-value texts may be null, which becomes an empty string.
std::string copyText(const char* text)
{
    return text ? std::string(text) : std::string();
}

}  // namespace

Action::Action(ActionOwner* owner, int typeCode, Point position, const void* pluginInit)
    : m_owner(owner), m_typeCode(typeCode), m_position(position)
{
    // The handle is asked for with the constructor's pluginInit; m_countsReference starts false,
    // so the next call takes the single reference unless the action is a start action or has no
    // owner.
    bindToOwner(pluginInit);
    restoreOwnerReference();
}

void* Action::operator new(std::size_t size)
{
    // Derived classes pass their own size here, and the sized delete hands the pool that same size
    // back.
    return actionPool.allocate(size);
}

void Action::operator delete(void* slot, std::size_t size)
{
    actionPool.release(slot, size);
}

Action::~Action()
{
    // The handle is destroyed through the owner's entry table before the reference to that owner
    // is given up.
    releaseHandle();
    releaseOwnerReference();
}

void Action::releaseOwnerReference()
{
    // Clearing the flag prevents a second release; restoreOwnerReference can take the reference
    // again later.
    if (m_countsReference && m_owner)
        m_owner->releaseReference();
    m_countsReference = false;
}

void Action::restoreOwnerReference()
{
    // A second call while the reference is held does nothing.
    if (m_countsReference || isStart() || !m_owner)
        return;
    m_owner->addReference();
    m_countsReference = true;
}

void Action::bindToOwner(const void* pluginInit)
{
    // The owner's table, not a copy: an action stays small, and a plug-in that is
    // unbound leaves no entry point behind to be called.
    m_entry = m_owner ? &m_owner->actionEntryPoints() : &kNoEntryPoints;
    // Without an instance or a create export, m_handle stays null, as releaseHandle leaves it
    // before any rebind, and plug-in forwarding then does nothing.
    if (m_owner && m_owner->instance() && m_entry->create)
        m_handle = m_entry->create(m_owner->instance(), m_typeCode, pluginInit);
}

void Action::releaseHandle()
{
    if (m_handle && m_entry->destroy)
        m_entry->destroy(m_handle);
    m_handle = nullptr;
}

void Action::switchOwner(ActionOwner* owner)
{
    // The same owner keeps the existing handle and its plug-in state.
    if (owner == m_owner)
        return;
    // The old handle must be destroyed through the old owner's table before m_entry is rebound;
    // the new handle is created with no initial-value record.
    releaseHandle();
    releaseOwnerReference();
    m_owner = owner;
    bindToOwner(nullptr);
    restoreOwnerReference();
}

MessagePort::Answer Action::showMessage(const std::string& text, MessagePort::Icon icon,
                                        MessagePort::Buttons buttons) const
{
    MessagePort* messages = m_owner ? m_owner->messages() : nullptr;
    // Without a message port the affirmative button is assumed: Yes for Yes/No questions, Ok
    // otherwise, so a replace confirmation goes through.
    if (!messages)
        return buttons == MessagePort::Buttons::YesNo || buttons == MessagePort::Buttons::YesNoCancel
                   ? MessagePort::Answer::Yes
                   : MessagePort::Answer::Ok;
    return messages->showMessage(text, icon, buttons);
}

const std::string& Action::comment() const
{
    // Every action without a comment returns this one empty string, so the returned reference
    // stays valid.
    static const std::string kNoComment;
    return m_comment ? *m_comment : kNoComment;
}

void Action::setComment(const std::string& comment)
{
    // An empty comment frees the storage, so no action holds an empty heap string.
    if (comment.empty())
        m_comment.reset();
    else if (m_comment)
        *m_comment = comment;
    else
        m_comment = std::make_unique<std::string>(comment);
}

// ---- Record --------------------------------------------------------------------------

void Action::Serialize(Archive& archive)
{
    if (archive.isStoring()) {
        // The order here (schema byte, comment, x, y, next id with -1 for none, owner page index)
        // must match the loading branch; the next id is the target's id, so ids must be set before
        // storing.
        archive.writeByte(m_currentSchema);
        archive.writeString(comment());
        archive.writeInt(m_position.x);
        archive.writeInt(m_position.y);
        archive.writeInt(m_next ? m_next->id() : -1);
        archive.writeInt(m_owner ? m_owner->pageIndex() : m_missingOwnerIndex);
    } else {
        const ActionContext* context = m_owner ? m_owner->context() : nullptr;
        // A file schema of 0 means records carry no schema byte; without a context, schema 1 is
        // assumed and the byte is read.
        const std::uint8_t fileSchema = context ? context->fileSchema() : 1;
        m_loadedSchema = fileSchema > 0 ? archive.readByte() : 0;
        setComment(archive.readString());
        m_position.x = archive.readInt();
        m_position.y = archive.readInt();
        m_loadedNextId = archive.readInt();
        const int ownerIndex = archive.readInt();
        // An index of 0 or less keeps the constructing owner. When index 3 names no loaded object,
        // m_missingOwnerIndex keeps 3 and the action becomes ownerless, so it is drawn as
        // kOwnerMissing and saved with 3 again.
        if (ownerIndex > 0) {
            // The action belongs to an inserted object: its handle and entry points
            // come from that object's plug-in before the plug-in data is read.
            ActionOwner* owner = context ? context->ownerByPageIndex(ownerIndex) : nullptr;
            m_missingOwnerIndex = owner ? 0 : ownerIndex;
            switchOwner(owner);
        }
    }
    // Runs in both directions after the base fields, with the handle of the owner chosen above.
    serializePluginData(archive);
}

void Action::serializePluginData(Archive& archive)
{
    // Without a handle or a serialize export, nothing is written or read for the plug-in.
    if (!m_handle || !m_entry->serialize)
        return;
    PluginArchive::run(archive, [&](OvixArchive* handle) { m_entry->serialize(m_handle, handle); });
}

void Action::ResolveLoadedLinks(const std::function<Action*(int)>& byPosition)
{
    // The -1 stored for no link, like any unknown id, comes back as null.
    m_next = byPosition(m_loadedNextId);
}

void Action::ForgetLinksTo(const Action* removed)
{
    if (m_next == removed)
        m_next = nullptr;
}

// ---- Behaviour ----------------------------------------------------------------------

int Action::EditProperties()
{
    // Editing needs the owner, a handle and the edit export; otherwise 0 reports no change.
    if (!m_owner || !m_handle || !m_entry->edit)
        return 0;
    return m_entry->edit(m_handle);
}

// Plain Action is the class of every plug-in action and of no built-in one.
bool Action::isPluginAction() const
{
    return !isStart() && !ActionType::isBuiltIn(m_typeCode);
}

const char* Action::pluginText(ActionGenerateFn ActionEntryPoints::*exported) const
{
    // The pointer to member selects the export, so generate and info share one null-checked path.
    const ActionGenerateFn call = m_owner && m_handle ? m_entry->*exported : nullptr;
    return call ? call(m_handle) : nullptr;
}

std::string Action::GenerateText()
{
    return copyText(pluginText(&ActionEntryPoints::generate));
}

void Action::appendText(std::string& text, std::string (Action::*own)(),
                        ActionGenerateFn ActionEntryPoints::*exported)
{
    // For built-in actions own is a virtual call giving the derived class's text; a plug-in's
    // answer is appended straight from its text, and a null answer adds nothing.
    if (!isPluginAction())
        text += (this->*own)();
    else if (const char* answer = pluginText(exported))
        text += answer;
}

void Action::AppendText(std::string& text)
{
    appendText(text, &Action::GenerateText, &ActionEntryPoints::generate);
}

std::string Action::Describe()
{
    return copyText(pluginText(&ActionEntryPoints::info));
}

void Action::AppendDescription(std::string& text)
{
    appendText(text, &Action::Describe, &ActionEntryPoints::info);
}

void Action::PrepareResources()
{
    if (m_owner && m_handle && m_entry->resourcePrepare)
        m_entry->resourcePrepare(m_handle);
}

ActionEditorPort* Action::actionEditor() const
{
    return m_owner ? m_owner->actionEditor() : nullptr;
}

bool Action::Disconnect(Action* target)
{
    // Only the current next link is cleared; any other target leaves it and answers false.
    if (m_next != target)
        return false;
    m_next = nullptr;
    return true;
}

bool Action::confirmLink(const Action* target, const Action* existing) const
{
    // A null target is refused silently, a start target with a message, and a replacement only
    // when confirmed; only a link that goes ahead marks the connection hint as due.
    if (!target)
        return false;
    if (target->isStart()) {
        showMessage(kNoStartConnection, MessagePort::Icon::Stop, MessagePort::Buttons::Ok);
        return false;
    }
    if (existing && showMessage(kReplaceConnection, MessagePort::Icon::Question, MessagePort::Buttons::YesNo) !=
                        MessagePort::Answer::Yes)
        return false;
    if (HintWordsPort* hints = m_owner ? m_owner->hints() : nullptr)
        hints->markDue(kConnectionHintWord);
    return true;
}

bool Action::Connect(Action* target)
{
    // The existing link makes the replace question appear, even when target is the action already
    // linked.
    if (!confirmLink(target, m_next))
        return false;
    m_next = target;
    return true;
}

// ---- Geometry and drawing -------------------------------------------------------------

Rect Action::GetRect(bool inset) const
{
    // A position read from a damaged file may lie anywhere; boxes stay within a
    // range where the geometry of boxes and lines cannot overflow.
    const int x = std::clamp(m_position.x, -kCanvasLimit, kCanvasLimit);
    // A stored x of 2,000,000,000 becomes 268,435,456, and adding the box width stays far below
    // the int limit.
    const int y = std::clamp(m_position.y, -kCanvasLimit, kCanvasLimit);
    const Size extent = size();
    Rect rect{x, y, x + extent.cx, y + extent.cy};
    // The inset rectangle is what is drawn; the full one serves hit tests and the selection frame.
    return inset ? rect.shrunk(kInset.cx, kInset.cy) : rect;
}

bool Action::HitTest(Point point) const
{
    return GetRect(false).contains(point);
}

void Action::MoveTo(int x, int y)
{
    m_position = {x, y};
}

void Action::Draw(DrawingContext& dc)
{
    const Rect box = GetRect(true);
    dc.drawRectangle(box, DrawingContext::Fill::White);
    // The icon comes from the owner for the type code; an ownerless action draws none.
    const std::optional<Image16> icon = m_owner ? m_owner->actionImage(m_typeCode) : std::nullopt;
    DrawContent(dc, box, icon ? &*icon : nullptr);
}

void Action::DrawSelection(DrawingContext& dc)
{
    dc.drawSelectionFrame(GetRect(false));
}

void Action::DrawContent(DrawingContext& dc, const Rect& box, const Image16* icon)
{
    DrawConnections(dc, false);
    // A start action's icon is centred vertically, at half of the box height minus the icon side
    // below the top; other actions put it 5 pixels below the top.
    const int iconTop = isStart() ? box.top + (box.height() - Image16::kSide) / 2 : box.top + 5;
    if (icon)
        dc.drawImage(*icon, {box.left + 5, iconTop});
    // Actions of an inserted object, not the main owner, also show that object's image under the
    // action icon.
    if (m_owner && !m_owner->isMain()) {
        if (std::optional<Image16> objectIcon = m_owner->image())
            dc.drawImage(*objectIcon, {box.left + 5, box.top + 26});
    }

    std::string text;
    // A missing owner shows the fixed text; otherwise the action name, for an inserted object
    // followed by the object's name and class, goes on the first line and Describe after the line
    // break.
    if (!m_owner)
        text = kOwnerMissing;
    else if (isStart())
        text = Describe();
    else if (m_owner->isMain())
        text = m_owner->actionName(m_typeCode) + "\r\n" + Describe();
    else
        text = m_owner->actionName(m_typeCode) + "(" + m_owner->name() + "[" + m_owner->className() + "])\r\n" +
               Describe();
    dc.drawText(text, {box.left + 25, box.top + 5, box.right - 5, box.bottom - 5}, {false, true});
}

void Action::DrawConnections(DrawingContext& dc, bool fromBottom)
{
    if (!m_next)
        return;
    // The route runs from this action's inset box to the next action's inset box; fromBottom is
    // passed to the routing unchanged.
    ConnectionRouting::drawRoute(dc, ConnectionRouting::routeNextLink(GetRect(true), m_next->GetRect(true), fromBottom));
}

// ---- Initial-value records -----------------------------------------------------------

std::int32_t Action::initNumber(const void* init, int index)
{
    if (!init)
        return 0;
    // index must lie within the record; a null record or a null element reads as 0.
    const void* element = static_cast<const void* const*>(init)[index];
    return element ? *static_cast<const std::int32_t*>(element) : 0;
}

std::string Action::initText(const void* init, int index)
{
    if (!init)
        return {};
    const void* element = static_cast<const void* const*>(init)[index];
    // A null text element becomes an empty string through copyText.
    return copyText(static_cast<const char*>(element));
}

}  // namespace tesk
