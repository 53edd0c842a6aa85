// A small plug-in for the studio's own tests: three action types, one event of its
// own, an object record of one number and one text, and action records of one
// number. Built in several variants (see CMakeLists.txt) to test refusals.
#include "plugin_sdk/OvixPlugin.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// State for one plug-in object; OvixCreate allocates it, and every object handle the host passes
// back is cast to it.
struct FakeObject {
    void* host = nullptr;
    OvixHostServices services{};
    OvixSize size{120, 80};
    int setting = 7;
    std::string label = "fake";
    // Backing store for the strings that keep returns.
    std::string scratch;
    // Extra resource names collected by ActionResourcePrepare; ResourceGet serves them after the
    // built-in entry at index 0.
    std::vector<std::string> resources;
};

struct FakeAction {
    FakeObject* owner;
    int type;
    int value;
};

// Raised only when ActionCreate succeeds and lowered only for non-null handles in ActionDestroy,
// so it counts actions not yet destroyed across all objects.
int liveActions = 0;

// The returned pointer is valid only until the next keep call on the same object, because each
// call overwrites scratch.
const char* keep(FakeObject* object, const std::string& text)
{
    object->scratch = text;
    return object->scratch.c_str();
}

OvixBitmap* solidBitmap(uint32_t colour)
{
    // Every pixel of a bitmap that is created gets the colour; a null bitmap is passed back
    // unchanged.
    OvixBitmap* bitmap = ovixBitmapCreate();
    if (bitmap)
        for (uint32_t& pixel : bitmap->pixels)
            pixel = colour;
    return bitmap;
}

bool isFakeType(int32_t type)
{
    // Types 20 to 22 map to the names array through type - 20, which gives indices 0 to 2.
    return type >= 20 && type <= 22;
}

}  // namespace

extern "C" {

// For the tests: how many actions exist that ActionDestroy has not destroyed.
OVIX_EXPORT int32_t FakeLiveActions(void)
{
    return liveActions;
}

#ifndef FAKE_NO_CHECK
OVIX_EXPORT int32_t OvixCheck(void)
{
#ifdef FAKE_CHECK_ZERO
    return 0;
#else
    return 1;
#endif
}
#endif

OVIX_EXPORT OvixObjectHandle OvixCreate(void* host, const OvixHostServices* services)
{
    auto* object = new FakeObject;
    object->host = host;
    // Copies the service table so the object can call back into the host later, for example from
    // OvixWizard and ActionGenerate.
    object->services = *services;
    return reinterpret_cast<OvixObjectHandle>(object);
}

OVIX_EXPORT void OvixDestroy(OvixObjectHandle obj)
{
    delete reinterpret_cast<FakeObject*>(obj);
}

static FakeObject* fake(OvixObjectHandle obj)
{
    return reinterpret_cast<FakeObject*>(obj);
}

OVIX_EXPORT OvixBitmap* OvixImage(OvixObjectHandle)
{
    return solidBitmap(0xFF00FF00u);
}

OVIX_EXPORT const char* OvixClass(OvixObjectHandle)
{
    return "Fake";
}

OVIX_EXPORT const char* OvixDescription(OvixObjectHandle)
{
    return "Fake Ovix";
}

OVIX_EXPORT OvixSize OvixSizeGet(OvixObjectHandle obj)
{
    return fake(obj)->size;
}

OVIX_EXPORT void OvixSizeSet(OvixObjectHandle obj, int32_t width, int32_t height)
{
    fake(obj)->size = {width, height};
}

OVIX_EXPORT void OvixWindowSet(OvixObjectHandle, int32_t) {}
OVIX_EXPORT void OvixDraw(OvixObjectHandle, int32_t) {}
OVIX_EXPORT void OvixInitialise(OvixObjectHandle) {}
OVIX_EXPORT void OvixPlay(OvixObjectHandle) {}
OVIX_EXPORT void OvixStop(OvixObjectHandle) {}
OVIX_EXPORT void OvixStopActivity(OvixObjectHandle) {}

// Rebuilds event 0 as start -> Ping(5) -> Pong(0) and reports success.
OVIX_EXPORT int32_t OvixWizard(OvixObjectHandle obj)
{
    FakeObject* object = fake(obj);
    int32_t five = 5;
    const void* init[] = {&five};
    // The host receives each initial-value record as an array of field pointers; five is a local,
    // so it can be read only during this call.
    object->services.appendWizardAction(object->host, 0, -100, nullptr, 1);
    object->services.appendWizardAction(object->host, 0, 20, init, 0);
    object->services.appendWizardAction(object->host, 0, 21, nullptr, 0);
    return 1;
}

// Record: int setting, string label. A label of "fail-on-save" makes storing fail
// half-way, as a full disk would.
OVIX_EXPORT void OvixSerialize(OvixObjectHandle obj, OvixArchive* archive)
{
    FakeObject* object = fake(obj);
    // On load, setting and label are assigned only after both reads succeed, so a short record
    // leaves the object unchanged.
    if (archive->isLoading(archive)) {
        int32_t setting = 0;
        int32_t length = 0;
        if (!archive->readInt(archive, &setting))
            return;
        const char* label = archive->readString(archive, &length);
        if (!label)
            return;
        object->setting = setting;
        object->label.assign(label, static_cast<std::size_t>(length));
    } else {
        archive->writeInt(archive, object->setting);
        // The int has already been written at this point, so the failed archive holds a partial
        // record.
        if (object->label == "fail-on-save") {
            archive->setFailed(archive);
            return;
        }
        archive->writeString(archive, object->label.c_str(), static_cast<int32_t>(object->label.size()));
    }
}

OVIX_EXPORT int32_t ActionTotal(OvixObjectHandle)
{
    // One past 22, the highest type that isFakeType accepts.
    return 23;
}

OVIX_EXPORT OvixBitmap* ActionImage(OvixObjectHandle, int32_t type)
{
    return isFakeType(type) ? solidBitmap(0xFF0000FFu + static_cast<uint32_t>(type)) : nullptr;
}

OVIX_EXPORT const char* ActionName(OvixObjectHandle obj, int32_t type)
{
    static const char* const names[] = {"Ping", "Pong", "Count"};
    return isFakeType(type) ? keep(fake(obj), names[type - 20]) : nullptr;
}

OVIX_EXPORT const char* ActionDescription(OvixObjectHandle obj, int32_t type)
{
    return isFakeType(type) ? keep(fake(obj), "A fake action") : nullptr;
}

OVIX_EXPORT int32_t ActionExport(OvixObjectHandle, int32_t type)
{
    // Only Ping reports 0; every other type, including unknown ones, reports 1.
    return type == 20 ? 0 : 1;
}

OVIX_EXPORT int32_t EventTotal(OvixObjectHandle)
{
    // Type 13 is the only event this plug-in names or draws.
    return 14;
}

OVIX_EXPORT OvixBitmap* EventImage(OvixObjectHandle, int32_t type)
{
    return type == 13 ? solidBitmap(0xFFFF0000u) : nullptr;
}

OVIX_EXPORT const char* EventName(OvixObjectHandle obj, int32_t type)
{
    return type == 13 ? keep(fake(obj), "Tick") : nullptr;
}

OVIX_EXPORT const char* EventDescription(OvixObjectHandle obj, int32_t type)
{
    return type == 13 ? keep(fake(obj), "The fake ticked") : nullptr;
}

OVIX_EXPORT void EventExecute(OvixObjectHandle, int32_t) {}

OVIX_EXPORT void ResourcePrepare(OvixObjectHandle obj)
{
    // Clears names from an earlier pass; ActionResourcePrepare then adds new ones, so this call
    // has to come before the per-action calls or the names pile up.
    fake(obj)->resources.clear();
}

OVIX_EXPORT void ResourceLoad(OvixObjectHandle) {}
OVIX_EXPORT void ResourceUnload(OvixObjectHandle) {}

OVIX_EXPORT const char* ResourceGenerate(OvixObjectHandle obj, int32_t flag)
{
    char line[64];
    // The flag becomes the value, so flag 1 gives <PARAM NAME=Fake VALUE="1"> followed by CR LF.
    std::snprintf(line, sizeof line, "<PARAM NAME=Fake VALUE=\"%d\">\r\n", static_cast<int>(flag));
    return keep(fake(obj), line);
}

OVIX_EXPORT int32_t ResourceTotal(OvixObjectHandle obj)
{
    // The + 1 counts the fixed "fake.class" entry at index 0; with one Count action of value 3 the
    // total is 2, and index 1 is "fake3.gif".
    return static_cast<int32_t>(fake(obj)->resources.size()) + 1;
}

OVIX_EXPORT const char* ResourceGet(OvixObjectHandle obj, int32_t index)
{
    FakeObject* object = fake(obj);
    if (index == 0)
        return keep(object, "fake.class");
    if (index < 1 || index > static_cast<int32_t>(object->resources.size()))
        return nullptr;
    // Points into resources, so it stays valid only until that vector changes.
    return object->resources[static_cast<std::size_t>(index - 1)].c_str();
}

OVIX_EXPORT int32_t StudioVersion(OvixObjectHandle)
{
    return 2;
}

#ifndef FAKE_NO_ACTION_EXPORTS
// Ping (20), Pong (21) and Count (22) carry one number, taken from the first element
// of an initial-value record when there is one.
OVIX_EXPORT OvixActionHandle ActionCreate(OvixObjectHandle obj, int32_t type, const void* initData)
{
    if (!isFakeType(type))
        return nullptr;
    int value = 0;
    // The first element of the pointer array points at an int32; with no record the value starts
    // at 0.
    if (initData)
        value = *static_cast<const int32_t*>(static_cast<const void* const*>(initData)[0]);
    ++liveActions;
    return reinterpret_cast<OvixActionHandle>(new FakeAction{fake(obj), type, value});
}

static FakeAction* action(OvixActionHandle act)
{
    return reinterpret_cast<FakeAction*>(act);
}

OVIX_EXPORT void ActionDestroy(OvixActionHandle act)
{
    if (!act)
        return;
    // A null handle returns before this line, so it never changes the count.
    --liveActions;
    delete action(act);
}

// Counts up by one each time: "something changed".
OVIX_EXPORT int32_t ActionEdit(OvixActionHandle act)
{
    ++action(act)->value;
    return 1;
}

OVIX_EXPORT void ActionExecute(OvixActionHandle) {}

// The header of the action's type for its object, then the number as the last parameter.
OVIX_EXPORT const char* ActionGenerate(OvixActionHandle act)
{
    FakeAction* a = action(act);
    FakeObject* object = a->owner;
    // Both strings come from the host and are joined here; the result lives in the owner's
    // scratch.
    std::string text = object->services.actionHeader(object->host, a->type);
    text += object->services.encodeParameter(object->host, std::to_string(a->value).c_str(), 1);
    return keep(object, text);
}

OVIX_EXPORT const char* ActionInfo(OvixActionHandle act)
{
    return keep(action(act)->owner, "Value " + std::to_string(action(act)->value));
}

OVIX_EXPORT void ActionSerialize(OvixActionHandle act, OvixArchive* archive)
{
    FakeAction* a = action(act);
    if (archive->isLoading(archive)) {
        int32_t value = 0;
        // If the read fails, the value the action already had is kept.
        if (archive->readInt(archive, &value))
            a->value = value;
    } else {
        archive->writeInt(archive, a->value);
    }
}

// Count actions use an audio file named after their number.
OVIX_EXPORT void ActionResourcePrepare(OvixActionHandle act)
{
    FakeAction* a = action(act);
    if (a->type != 22)
        return;
    // Value 3 registers "sounds/3.au" with the studio and lists "fake3.gif" among the object's own
    // resources.
    std::string path = "sounds/" + std::to_string(a->value) + ".au";
    a->owner->services.addAudioResource(a->owner->host, path.c_str());
    a->owner->resources.push_back("fake" + std::to_string(a->value) + ".gif");
}
#endif

}  // extern "C"
