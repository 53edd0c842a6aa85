// A main plug-in whose own events leave a gap: event 13 has no name, 14 and 15 have.
// The event list must skip the gap and still name each row's event correctly.
#include "plugin_sdk/OvixPlugin.h"

#include <string>

namespace {

struct GapObject {
    std::string scratch;
};

const char* keep(OvixObjectHandle obj, const char* text)
{
    auto* object = reinterpret_cast<GapObject*>(obj);
    object->scratch = text;
    return object->scratch.c_str();
}

}  // namespace

extern "C" {

OVIX_EXPORT int32_t OvixCheck(void)
{
    return 1;
}

OVIX_EXPORT OvixObjectHandle OvixCreate(void*, const OvixHostServices*)
{
    return reinterpret_cast<OvixObjectHandle>(new GapObject);
}

OVIX_EXPORT void OvixDestroy(OvixObjectHandle obj)
{
    delete reinterpret_cast<GapObject*>(obj);
}

OVIX_EXPORT const char* OvixClass(OvixObjectHandle obj)
{
    return keep(obj, "Gap");
}

OVIX_EXPORT int32_t ActionTotal(OvixObjectHandle)
{
    return 13;
}

OVIX_EXPORT int32_t EventTotal(OvixObjectHandle)
{
    return 16;
}

OVIX_EXPORT const char* EventName(OvixObjectHandle obj, int32_t type)
{
    return keep(obj, type == 14 ? "Later" : type == 15 ? "Last" : "");
}

OVIX_EXPORT const char* EventDescription(OvixObjectHandle obj, int32_t type)
{
    return keep(obj, type == 14 ? "The later event" : type == 15 ? "The last event" : "");
}

}  // extern "C"
