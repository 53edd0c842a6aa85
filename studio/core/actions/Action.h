#pragma once

#include "plugin_sdk/OvixPlugin.h"
#include "studio/core/actions/ActionOwner.h"
#include "studio/core/actions/ActionTypes.h"
#include "studio/core/actions/DrawingContext.h"
#include "studio/core/actions/Geometry.h"
#include "studio/core/ports/MessagePort.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tesk {

class Archive;

// One box on the design canvas. Plain Action is the class of every plug-in
// action: it forwards to the owner plug-in's entry points through its handle.
// The built-in actions derive from it. An action is owned by one ActionGraph; its
// next link points into the same graph without owning.
class Action {
public:
    static constexpr Size kBoxSize{160, 60};
    // A condition's diamond.
    static constexpr Size kConditionSize{160, 160};
    static constexpr Size kInset{5, 5};
    // What stands for an action whose owner object is missing, in its box and in lists.
    static constexpr const char* kOwnerMissing = "Ovix not loaded";

    // Binds the owner's entry points and asks the owner's plug-in for a handle with
    // ActionCreate(instance, typeCode, pluginInit). Built-in classes pass a null
    // pluginInit and read their own initial-value record.
    Action(ActionOwner* owner, int typeCode, Point position, const void* pluginInit);
    // Every action but a start action counts as a reference to its owner from
    // construction to destruction. Destroys the plug-in handle.
    virtual ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Actions of every class live in one SlotPool.
    static void* operator new(std::size_t size);
    static void operator delete(void* slot, std::size_t size);

    // The action's record in a project file or on the clipboard: the base part,
    // then the plug-in data. Derived classes append their fields after calling it.
    // Throws ArchiveError when the data ends early or a plug-in reports it corrupt.
    virtual void Serialize(Archive& archive);
    // Non-zero when something changed.
    virtual int EditProperties();
    // The action's record for the applet page.
    virtual std::string GenerateText();
    // GenerateText appended to text; a plug-in action's record is copied straight
    // from the plug-in's answer.
    void AppendText(std::string& text);
    // One or two lines shown in the box.
    virtual std::string Describe();
    // Describe appended to text; a plug-in action's lines are copied straight from
    // the plug-in's answer.
    void AppendDescription(std::string& text);
    virtual void Draw(DrawingContext& dc);
    virtual void DrawSelection(DrawingContext& dc);
    // Clears a link to target; true when one was cleared.
    virtual bool Disconnect(Action* target);
    // Registers the files the action needs on the page with its owner.
    virtual void PrepareResources();
    // Connections, icons and text inside box (the inset rectangle).
    virtual void DrawContent(DrawingContext& dc, const Rect& box, const Image16* icon);
    virtual void DrawConnections(DrawingContext& dc, bool fromBottom);

    // Links after loading: ids are array positions; byPosition answers null for
    // an id that names no action.
    virtual void ResolveLoadedLinks(const std::function<Action*(int)>& byPosition);
    // Clears every link to an action that is being removed.
    virtual void ForgetLinksTo(const Action* removed);

    Rect GetRect(bool inset) const;
    bool HitTest(Point point) const;
    void MoveTo(int x, int y);
    // Links next to target, with the refusal and the confirmation of the studio.
    bool Connect(Action* target);

    int typeCode() const { return m_typeCode; }
    bool isStart() const { return m_typeCode == ActionType::Start; }
    bool isCondition() const { return m_typeCode == ActionType::Condition; }
    ActionOwner* owner() const { return m_owner; }
    Point position() const { return m_position; }
    Size size() const { return isCondition() ? kConditionSize : kBoxSize; }

    Action* next() const { return m_next; }
    // Sets the link without asking (loading, pasting, the wizard service).
    void setNext(Action* next) { m_next = next; }
    int loadedNextId() const { return m_loadedNextId; }

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    const std::string& comment() const;
    void setComment(const std::string& comment);
    std::uint8_t loadedSchema() const { return m_loadedSchema; }
    std::uint8_t currentSchema() const { return m_currentSchema; }
    OvixActionHandle pluginHandle() const { return m_handle; }
    const ActionEntryPoints& entryPoints() const { return *m_entry; }

    // An action counts as one reference to its owner while it belongs to a graph:
    // from its construction until it is taken out of the graph, and again once it
    // is put back.
    bool countsReference() const { return m_countsReference; }
    void releaseOwnerReference();
    void restoreOwnerReference();

    // An initial-value record is an array of element pointers, one per field:
    // a number element points to an int32, a text element to a NUL-terminated text.
    static std::int32_t initNumber(const void* init, int index);
    static std::string initText(const void* init, int index);

protected:
    // The dialogs of the built-in actions; null when there are none (the command
    // line, most tests): the actions then report that nothing changed.
    ActionEditorPort* actionEditor() const;
    // Asks the user to confirm replacing an existing link; true for Yes. Shows the
    // refusal for a start action target and answers false.
    bool confirmLink(const Action* target, const Action* existing) const;
    // Shows a message through the owner's message port; without one, answers the
    // first button.
    MessagePort::Answer showMessage(const std::string& text, MessagePort::Icon icon,
                                    MessagePort::Buttons buttons) const;

private:
    bool isPluginAction() const;
    // The plug-in's answer to a text export (generate, info); null without the
    // plug-in, its handle or the export.
    const char* pluginText(ActionGenerateFn ActionEntryPoints::*exported) const;
    // Appends a built-in action's own text (own, a virtual call), or a plug-in
    // action's answer to exported copied straight into text.
    void appendText(std::string& text, std::string (Action::*own)(), ActionGenerateFn ActionEntryPoints::*exported);
    void bindToOwner(const void* pluginInit);
    void releaseHandle();
    // Moves a loaded action to the object named by its stored page index: the
    // handle and entry points then come from that object's plug-in.
    void switchOwner(ActionOwner* owner);
    void serializePluginData(Archive& archive);

    // A big project holds a great many actions: no padding sits between the fields,
    // and what the passes over a whole graph read (links, ids, the owner and the
    // plug-in handle) shares the first 64 bytes with the table of virtual functions,
    // so that numbering and linking a loaded graph reads one cache line an action.
    Action* m_next = nullptr;
    ActionOwner* m_owner;
    const ActionEntryPoints* m_entry = nullptr;
    OvixActionHandle m_handle = nullptr;
    int m_id = -1;
    int m_loadedNextId = -1;
    int m_typeCode;
    // The stored owner page index of an action whose owner is missing, written back unchanged.
    int m_missingOwnerIndex = 0;
    bool m_countsReference = false;
    std::uint8_t m_loadedSchema = 1;
    std::uint8_t m_currentSchema = 1;
    // Held apart: few actions carry a comment, and an empty text would take more
    // room than the rest of a small action.
    std::unique_ptr<std::string> m_comment;
    Point m_position;
};

}  // namespace tesk
