/*
 * Implements ActionOwner with no plug-in behind it, so that actions can be tested on their own.
 * Names come from fixed text or from the type or event number, no images are given, and the
 * expression engine gets its system variables at construction. Audio paths are numbered in the
 * order they are added, and prompts go to a scripted port. Public fields let a test set main and
 * the page index, and read back the reference count and the audio list.
 */
#pragma once

#include "studio/core/actions/ActionOwner.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "tests/support/ScriptedMessagePort.h"

#include <string>
#include <vector>

namespace tesk::test {

// An owner of actions with no plug-in behind it: the studio's own action and
// event names, a real expression engine and an audio list, and scripted messages.
class FakeOwner : public ActionOwner {
public:
    // The engine reports through shown, so its messages can be checked like the owner's.
    FakeOwner() : m_engine(&shown) { m_engine.AddSystemVariables(); }

    OvixObjectHandle instance() const override { return nullptr; }
    const ActionEntryPoints& actionEntryPoints() const override { return m_entry; }
    bool isMain() const override { return main; }
    int pageIndex() const override { return index; }
    const std::string& name() const override { return m_name; }
    std::string className() const override { return "Fake"; }
    std::optional<Image16> image() const override { return std::nullopt; }
    std::string actionName(int code) const override { return "Type" + std::to_string(code); }
    std::optional<Image16> actionImage(int) const override { return std::nullopt; }
    int eventTotal() const override { return 13; }
    std::string eventName(int number) const override { return number == 0 ? "PageEnter" : "Event" + std::to_string(number); }
    std::optional<Image16> eventImage(int) const override { return std::nullopt; }
    void addReference() override { ++references; }
    void releaseReference() override { --references; }
    ExpressionEngine& engine() override { return m_engine; }
    // Returns the new path's index, starting at 0; adding the same path again gives it a new
    // index.
    int addAudioResource(const std::string& path) override
    {
        audio.push_back(path);
        return static_cast<int>(audio.size()) - 1;
    }
    std::string resolvePath(const std::string& name) const override { return "/studio/" + name; }
    // shown is mutable so that this const accessor can return a non-const pointer.
    MessagePort* messages() const override { return &shown; }
    // Hints, the action editor and the context are all null for this owner.
    HintWordsPort* hints() const override { return nullptr; }
    ActionEditorPort* actionEditor() const override { return nullptr; }
    ActionContext* context() const override { return nullptr; }

    mutable ScriptedMessagePort shown;
    bool main = true;
    int index = 0;
    int references = 0;
    std::vector<std::string> audio;

private:
    ActionEntryPoints m_entry;
    std::string m_name = "Anim";
    ExpressionEngine m_engine;
};

}  // namespace tesk::test
