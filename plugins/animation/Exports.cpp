// The 41 exports of Tesk.ovix. Each forwards to a virtual operation of the object
// or of an action; no C++ exception crosses into the studio: a failure answers
// null, 0 or nothing, and a failed record marks the studio's archive.
#include "plugin_sdk/OvixPlugin.h"
#include "plugin_sdk/PluginActionBase.h"
#include "plugin_sdk/PluginObjectBase.h"
#include "plugins/animation/EditorHook.h"
#include "plugins/animation/model/AnimationObject.h"

#include <utility>

using tesk::sdk::fromHandle;
using tesk::sdk::PluginActionBase;
using tesk::sdk::PluginObjectBase;
using tesk::sdk::toHandle;

namespace {

// Runs call on the object, or answers fallback for a null handle or a failure.
template <typename Result, typename Call>
Result onObject(OvixObjectHandle handle, Result fallback, Call call) noexcept
{
    // When the handle maps to no object, the fallback is answered without calling anything.
    PluginObjectBase* object = fromHandle(handle);
    if (!object)
        return fallback;
    // The catch-all keeps any exception from unwinding through the C boundary into the studio; a
    // throw answers the same fallback as a null handle, so a caller cannot tell the two apart.
    try {
        return call(*object);
    } catch (...) {
        return fallback;
    }
}

// For operations without a result: the result form is reused with a dummy 0 that is discarded, so
// the same null check and catch apply.
template <typename Call>
void onObject(OvixObjectHandle handle, Call call) noexcept
{
    onObject(handle, 0, [&](PluginObjectBase& object) {
        call(object);
        return 0;
    });
}

// Same shape as onObject for action handles; there is no form without a result, so
// ActionResourcePrepare returns a dummy 0.
template <typename Result, typename Call>
Result onAction(OvixActionHandle handle, Result fallback, Call call) noexcept
{
    PluginActionBase* action = fromHandle(handle);
    if (!action)
        return fallback;
    try {
        return call(*action);
    } catch (...) {
        return fallback;
    }
}

// A record that could not be read or written marks the archive, which the
// studio checks after the call.
void markFailed(OvixArchive* archive) noexcept
{
    // The archive and its setFailed callback may each be null; only when both exist is the failure
    // recorded.
    if (archive && archive->setFailed)
        archive->setFailed(archive);
}

}  // namespace

extern "C" {

// Answers 1 whatever the host.
int32_t OvixCheck(void)
{
    return 1;
}

// The object receives animationEditor()'s answer, null in a build without dialogs, in which case
// its wizard and action edits answer 0. A failed allocation or a throwing constructor gives the
// studio a null handle.
OvixObjectHandle OvixCreate(void* host, const OvixHostServices* services)
{
    try {
        return toHandle(new tesk::animation::AnimationObject(host, services, tesk::animation::animationEditor()));
    } catch (...) {
        return nullptr;
    }
}

void OvixDestroy(OvixObjectHandle obj)
{
    try {
        // A throw from the destructor is swallowed so that nothing crosses into the studio.
        delete fromHandle(obj);
    } catch (...) {
    }
}

OvixBitmap* OvixImage(OvixObjectHandle obj)
{
    return onObject(obj, static_cast<OvixBitmap*>(nullptr), [](PluginObjectBase& o) { return o.image(); });
}

const char* OvixClass(OvixObjectHandle obj)
{
    return onObject(obj, static_cast<const char*>(nullptr), [](PluginObjectBase& o) { return o.className(); });
}

const char* OvixDescription(OvixObjectHandle obj)
{
    return onObject(obj, static_cast<const char*>(nullptr), [](PluginObjectBase& o) { return o.description(); });
}

OvixSize OvixSizeGet(OvixObjectHandle obj)
{
    return onObject(obj, OvixSize{0, 0}, [](PluginObjectBase& o) { return o.sizeGet(); });
}

void OvixSizeSet(OvixObjectHandle obj, int32_t width, int32_t height)
{
    onObject(obj, [&](PluginObjectBase& o) { o.sizeSet(width, height); });
}

// These exports do nothing for any handle, including null.
void OvixWindowSet(OvixObjectHandle, int32_t) {}

void OvixDraw(OvixObjectHandle, int32_t) {}

void OvixInitialise(OvixObjectHandle) {}

void OvixPlay(OvixObjectHandle) {}

void OvixStop(OvixObjectHandle) {}

int32_t OvixWizard(OvixObjectHandle obj)
{
    return onObject(obj, 0, [](PluginObjectBase& o) { return o.wizard(); });
}

// The lambda answers true only after serialize returns; a null handle or a throw gives false, and
// the archive is then marked failed so the studio can see that the record is incomplete.
void OvixSerialize(OvixObjectHandle obj, OvixArchive* archive)
{
    if (!onObject(obj, false, [&](PluginObjectBase& o) {
            o.serialize(archive);
            return true;
        }))
        markFailed(archive);
}

void OvixStopActivity(OvixObjectHandle) {}

int32_t ActionTotal(OvixObjectHandle obj)
{
    return onObject(obj, 0, [](PluginObjectBase& o) { return o.actionTotal(); });
}

OvixBitmap* ActionImage(OvixObjectHandle obj, int32_t type)
{
    return onObject(obj, static_cast<OvixBitmap*>(nullptr), [&](PluginObjectBase& o) { return o.actionImage(type); });
}

const char* ActionName(OvixObjectHandle obj, int32_t type)
{
    return onObject(obj, static_cast<const char*>(nullptr), [&](PluginObjectBase& o) { return o.actionName(type); });
}

const char* ActionDescription(OvixObjectHandle obj, int32_t type)
{
    return onObject(obj, static_cast<const char*>(nullptr),
                    [&](PluginObjectBase& o) { return o.actionDescription(type); });
}

int32_t ActionExport(OvixObjectHandle obj, int32_t type)
{
    // Unlike the other queries, the fallback here is 1, so a null handle or a failure answers 1
    // rather than 0.
    return onObject(obj, 1, [&](PluginObjectBase& o) { return o.actionExport(type); });
}

int32_t EventTotal(OvixObjectHandle obj)
{
    return onObject(obj, 0, [](PluginObjectBase& o) { return o.eventTotal(); });
}

OvixBitmap* EventImage(OvixObjectHandle obj, int32_t type)
{
    return onObject(obj, static_cast<OvixBitmap*>(nullptr), [&](PluginObjectBase& o) { return o.eventImage(type); });
}

const char* EventName(OvixObjectHandle obj, int32_t type)
{
    return onObject(obj, static_cast<const char*>(nullptr), [&](PluginObjectBase& o) { return o.eventName(type); });
}

const char* EventDescription(OvixObjectHandle obj, int32_t type)
{
    return onObject(obj, static_cast<const char*>(nullptr),
                    [&](PluginObjectBase& o) { return o.eventDescription(type); });
}

void EventExecute(OvixObjectHandle, int32_t) {}

void ResourcePrepare(OvixObjectHandle obj)
{
    onObject(obj, [](PluginObjectBase& o) { o.resourcePrepare(); });
}

void ResourceLoad(OvixObjectHandle) {}

void ResourceUnload(OvixObjectHandle) {}

const char* ResourceGenerate(OvixObjectHandle obj, int32_t flag)
{
    return onObject(obj, static_cast<const char*>(nullptr),
                    [&](PluginObjectBase& o) { return o.resourceGenerate(flag); });
}

int32_t ResourceTotal(OvixObjectHandle obj)
{
    return onObject(obj, 0, [](PluginObjectBase& o) { return o.resourceTotal(); });
}

const char* ResourceGet(OvixObjectHandle obj, int32_t index)
{
    return onObject(obj, static_cast<const char*>(nullptr), [&](PluginObjectBase& o) { return o.resourceGet(index); });
}

OvixActionHandle ActionCreate(OvixObjectHandle obj, int32_t type, const void* initData)
{
    // The new action goes back as a handle; if actionCreate throws, the studio gets a null handle.
    return onObject(obj, static_cast<OvixActionHandle>(nullptr),
                    [&](PluginObjectBase& o) { return toHandle(o.actionCreate(type, initData)); });
}

void ActionDestroy(OvixActionHandle act)
{
    try {
        // As in OvixDestroy, a throw while deleting the action is swallowed.
        delete fromHandle(act);
    } catch (...) {
    }
}

int32_t ActionEdit(OvixActionHandle act)
{
    return onAction(act, 0, [](PluginActionBase& a) { return a.edit(); });
}

void ActionExecute(OvixActionHandle) {}

const char* ActionGenerate(OvixActionHandle act)
{
    return onAction(act, static_cast<const char*>(nullptr), [](PluginActionBase& a) { return a.generate(); });
}

const char* ActionInfo(OvixActionHandle act)
{
    return onAction(act, static_cast<const char*>(nullptr), [](PluginActionBase& a) { return a.info(); });
}

void ActionSerialize(OvixActionHandle act, OvixArchive* archive)
{
    // Same pattern as OvixSerialize: a null handle or a throw marks the archive failed.
    if (!onAction(act, false, [&](PluginActionBase& a) {
            a.serialize(archive);
            return true;
        }))
        markFailed(archive);
}

void ActionResourcePrepare(OvixActionHandle act)
{
    onAction(act, 0, [](PluginActionBase& a) {
        a.resourcePrepare();
        return 0;
    });
}

int32_t StudioVersion(OvixObjectHandle obj)
{
    // AnimationObject answers 2 here.
    return onObject(obj, 0, [](PluginObjectBase& o) { return o.studioVersion(); });
}

}  // extern "C"
