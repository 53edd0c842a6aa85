// A plug-in for the built-in action, page, publishing and command-line tests, loaded as the main
// object "Tesk.ovix" from a test studio folder. Its object is an "Anim" of
// 200 x 120 with the two animation events 13 "FrameEnd" and 14 "PathEnd"; it
// stores no data of its own. Its one action type, 20 "Picture", stores an image,
// an audio file and a text; the resource pass registers the image with the
// plug-in and the audio file with the studio, and the action's page record is
// the image index and the text (through the studio's encodings, so embedded
// expressions are converted). Its own page line is the "Images" parameter.
#include "plugin_sdk/OvixPlugin.h"

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

// Object state; images is rebuilt on each resource pass, and an image's position in it is the
// index that the page line uses.
struct PageObject {
    void* host = nullptr;
    OvixHostServices services{};
    OvixSize size{200, 120};
    std::string scratch;
    std::vector<std::string> images;
};

struct PictureAction {
    PageObject* owner;
    std::string image;
    std::string audio;
    std::string text;
    // -1 means no image; ActionResourcePrepare sets the index, so ActionGenerate shows -1 until a
    // resource pass has run.
    int imageIndex = -1;
};

// Each call overwrites scratch, so an earlier returned pointer becomes invalid.
const char* keep(PageObject* object, const std::string& text)
{
    object->scratch = text;
    return object->scratch.c_str();
}

PageObject* object(OvixObjectHandle handle)
{
    return reinterpret_cast<PageObject*>(handle);
}

PictureAction* picture(OvixActionHandle handle)
{
    return reinterpret_cast<PictureAction*>(handle);
}

std::string fileTitle(const std::string& path)
{
    // Cuts at either slash kind: "pics\\a.gif" and "pics/a.gif" both give "a.gif", and a path
    // without a slash is returned whole.
    const std::string::size_type cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The folder this module was loaded from, ending with "/".
std::string moduleFolder()
{
    Dl_info info{};
    // dladdr on a function of this module gives the path of the module's file.
    if (!dladdr(reinterpret_cast<void*>(&moduleFolder), &info) || !info.dli_fname)
        return {};
    const std::string path = info.dli_fname;
    // With no slash, npos + 1 wraps to 0, so the result is empty.
    return path.substr(0, path.find_last_of('/') + 1);
}

std::string readText(OvixArchive* archive)
{
    int32_t length = 0;
    const char* text = archive->readString(archive, &length);
    // A failed read gives an empty text, so a short record clears the field instead of leaving its
    // old value.
    return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

extern "C" {

OVIX_EXPORT int32_t OvixCheck(void) { return 1; }

OVIX_EXPORT OvixObjectHandle OvixCreate(void* host, const OvixHostServices* services)
{
    auto* created = new PageObject;
    created->host = host;
    created->services = *services;
    return reinterpret_cast<OvixObjectHandle>(created);
}

OVIX_EXPORT void OvixDestroy(OvixObjectHandle obj) { delete object(obj); }
OVIX_EXPORT OvixBitmap* OvixImage(OvixObjectHandle) { return nullptr; }
OVIX_EXPORT const char* OvixClass(OvixObjectHandle) { return "Anim"; }
OVIX_EXPORT const char* OvixDescription(OvixObjectHandle) { return "Test animation"; }
OVIX_EXPORT OvixSize OvixSizeGet(OvixObjectHandle obj) { return object(obj)->size; }
OVIX_EXPORT void OvixSizeSet(OvixObjectHandle obj, int32_t width, int32_t height) { object(obj)->size = {width, height}; }
OVIX_EXPORT void OvixWindowSet(OvixObjectHandle, int32_t) {}
OVIX_EXPORT void OvixDraw(OvixObjectHandle, int32_t) {}
OVIX_EXPORT void OvixInitialise(OvixObjectHandle) {}
OVIX_EXPORT void OvixPlay(OvixObjectHandle) {}
OVIX_EXPORT void OvixStop(OvixObjectHandle) {}
OVIX_EXPORT int32_t OvixWizard(OvixObjectHandle) { return 0; }
OVIX_EXPORT void OvixSerialize(OvixObjectHandle, OvixArchive*) {}
OVIX_EXPORT void OvixStopActivity(OvixObjectHandle) {}

// One past the single action type 20.
OVIX_EXPORT int32_t ActionTotal(OvixObjectHandle) { return 21; }
OVIX_EXPORT OvixBitmap* ActionImage(OvixObjectHandle, int32_t) { return nullptr; }
OVIX_EXPORT const char* ActionName(OvixObjectHandle obj, int32_t type)
{
    return type == 20 ? keep(object(obj), "Picture") : nullptr;
}
OVIX_EXPORT const char* ActionDescription(OvixObjectHandle obj, int32_t type)
{
    return type == 20 ? keep(object(obj), "Shows a picture") : nullptr;
}
OVIX_EXPORT int32_t ActionExport(OvixObjectHandle, int32_t) { return 1; }

// One past the highest named event, 14.
OVIX_EXPORT int32_t EventTotal(OvixObjectHandle) { return 15; }
OVIX_EXPORT OvixBitmap* EventImage(OvixObjectHandle, int32_t) { return nullptr; }
OVIX_EXPORT const char* EventName(OvixObjectHandle obj, int32_t type)
{
    return type == 13 ? keep(object(obj), "FrameEnd") : type == 14 ? keep(object(obj), "PathEnd") : nullptr;
}
OVIX_EXPORT const char* EventDescription(OvixObjectHandle, int32_t) { return nullptr; }
OVIX_EXPORT void EventExecute(OvixObjectHandle, int32_t) {}

OVIX_EXPORT void ResourcePrepare(OvixObjectHandle obj) { object(obj)->images.clear(); }
OVIX_EXPORT void ResourceLoad(OvixObjectHandle) {}
OVIX_EXPORT void ResourceUnload(OvixObjectHandle) {}

OVIX_EXPORT const char* ResourceGenerate(OvixObjectHandle obj, int32_t flag)
{
    PageObject* page = object(obj);
    std::string line = "<PARAM NAME=Images VALUE=\"";
    for (std::size_t i = 0; i < page->images.size(); ++i) {
        if (i > 0)
            line += '|';
        // A nonzero flag writes full paths and zero writes file titles; with images "pics/a.gif"
        // and "b.gif", flag 0 gives VALUE="a.gif|b.gif".
        line += flag ? page->images[i] : fileTitle(page->images[i]);
    }
    return keep(page, line + "\">\r\n");
}

OVIX_EXPORT int32_t ResourceTotal(OvixObjectHandle obj) { return static_cast<int32_t>(object(obj)->images.size()) + 1; }

OVIX_EXPORT const char* ResourceGet(OvixObjectHandle obj, int32_t index)
{
    PageObject* page = object(obj);
    // Index 0 is the class file beside this module; indices 1 to images.size() map to images[index
    // - 1].
    if (index == 0)
        return keep(page, moduleFolder() + "Tesk.class");
    if (index < 1 || index > static_cast<int32_t>(page->images.size()))
        return nullptr;
    return page->images[static_cast<std::size_t>(index - 1)].c_str();
}

OVIX_EXPORT int32_t StudioVersion(OvixObjectHandle) { return 1; }

// Picture (20): the initial-value record holds image, audio and text.
OVIX_EXPORT OvixActionHandle ActionCreate(OvixObjectHandle obj, int32_t type, const void* init)
{
    if (type != 20)
        return nullptr;
    auto* created = new PictureAction{object(obj), {}, {}, {}};
    if (init) {
        // The record is three C strings in the order image, audio, text.
        const void* const* fields = static_cast<const void* const*>(init);
        created->image = static_cast<const char*>(fields[0]);
        created->audio = static_cast<const char*>(fields[1]);
        created->text = static_cast<const char*>(fields[2]);
    }
    return reinterpret_cast<OvixActionHandle>(created);
}

OVIX_EXPORT void ActionDestroy(OvixActionHandle act) { delete picture(act); }
OVIX_EXPORT int32_t ActionEdit(OvixActionHandle) { return 0; }
OVIX_EXPORT void ActionExecute(OvixActionHandle) {}

OVIX_EXPORT const char* ActionGenerate(OvixActionHandle act)
{
    PictureAction* action = picture(act);
    PageObject* owner = action->owner;
    std::string text = owner->services.actionHeader(owner->host, 20);
    // The image index is encoded with flag 0 and the text with flag 1, after the type's header.
    text += owner->services.encodeParameter(owner->host, std::to_string(action->imageIndex).c_str(), 0);
    text += owner->services.encodeParameter(owner->host, action->text.c_str(), 1);
    return keep(owner, text);
}

OVIX_EXPORT const char* ActionInfo(OvixActionHandle act)
{
    return keep(picture(act)->owner, "Show " + picture(act)->image);
}

OVIX_EXPORT void ActionSerialize(OvixActionHandle act, OvixArchive* archive)
{
    PictureAction* action = picture(act);
    if (archive->isLoading(archive)) {
        action->image = readText(archive);
        action->audio = readText(archive);
        action->text = readText(archive);
        return;
    }
    // Writes in the same order as the load branch reads.
    for (const std::string* text : {&action->image, &action->audio, &action->text})
        archive->writeString(archive, text->c_str(), static_cast<int32_t>(text->size()));
}

OVIX_EXPORT void ActionResourcePrepare(OvixActionHandle act)
{
    PictureAction* action = picture(act);
    PageObject* owner = action->owner;
    // Reset first so that a removed image cannot leave a stale index from an earlier pass.
    action->imageIndex = -1;
    if (!action->image.empty()) {
        // Two actions with the same image path share one entry and one index; the first new path
        // gets index 0, the next new one index 1.
        for (std::size_t i = 0; i < owner->images.size() && action->imageIndex < 0; ++i)
            if (owner->images[i] == action->image)
                action->imageIndex = static_cast<int>(i);
        if (action->imageIndex < 0) {
            owner->images.push_back(action->image);
            action->imageIndex = static_cast<int>(owner->images.size()) - 1;
        }
    }
    // The audio file is handed to the studio on every pass without any duplicate check here.
    if (!action->audio.empty())
        owner->services.addAudioResource(owner->host, action->audio.c_str());
}

}  // extern "C"
