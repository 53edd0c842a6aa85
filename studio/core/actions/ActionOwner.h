#pragma once

#include "plugin_sdk/OvixPlugin.h"
#include "studio/core/actions/DrawingContext.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tesk {

class ActionEditorPort;
class ExpressionEngine;
class HintWordsPort;
class MessagePort;

// The seven per-action exports of a plug-in, bound by name. An entry that the
// plug-in lacks stays null and is treated as answering no handle, no change, the
// empty text or nothing.
struct ActionEntryPoints {
    ActionCreateFn create = nullptr;
    ActionDestroyFn destroy = nullptr;
    ActionEditFn edit = nullptr;
    ActionGenerateFn generate = nullptr;
    ActionInfoFn info = nullptr;
    ActionSerializeFn serialize = nullptr;
    ActionResourcePrepareFn resourcePrepare = nullptr;
};

class ActionOwner;

// What the actions need of the project they belong to: the schema of the
// records being read and the objects that loaded actions name by page index.
class ActionContext {
public:
    virtual ~ActionContext() = default;

    virtual std::uint8_t fileSchema() const = 0;
    // The inserted object with that page index, or null.
    virtual ActionOwner* ownerByPageIndex(int pageIndex) const = 0;
};

// The object an action belongs to, as the actions see it: the plug-in that makes
// its handle, its catalogue, its expression engine and audio list, the reference
// count that keeps an object from being removed while actions use it, and the
// desktop ports through which actions ask and tell the user. The studio's object
// record implements it; tests implement it without any plug-in.
class ActionOwner {
public:
    virtual ~ActionOwner() = default;

    // The plug-in object and its per-action exports (null and empty without a plug-in).
    virtual OvixObjectHandle instance() const = 0;
    virtual const ActionEntryPoints& actionEntryPoints() const = 0;

    virtual bool isMain() const = 0;
    virtual int pageIndex() const = 0;
    virtual const std::string& name() const = 0;
    virtual std::string className() const = 0;
    virtual std::optional<Image16> image() const = 0;

    virtual std::string actionName(int code) const = 0;
    virtual std::optional<Image16> actionImage(int code) const = 0;
    virtual int eventTotal() const = 0;
    virtual std::string eventName(int number) const = 0;
    virtual std::optional<Image16> eventImage(int number) const = 0;

    // An action other than a start action counts as one reference while it is in a graph.
    virtual void addReference() = 0;
    virtual void releaseReference() = 0;

    virtual ExpressionEngine& engine() = 0;
    // Registers an audio file of the page; answers its index in the Audio list.
    virtual int addAudioResource(const std::string& path) = 0;
    // The full path of a file name of the project (relative names belong to the studio folder).
    virtual std::string resolvePath(const std::string& name) const = 0;

    // Null where there is no user to ask (the answers are then the first button).
    virtual MessagePort* messages() const = 0;
    virtual HintWordsPort* hints() const = 0;
    virtual ActionEditorPort* actionEditor() const = 0;

    // The project, or null for an object outside one.
    virtual ActionContext* context() const = 0;
};

}  // namespace tesk
