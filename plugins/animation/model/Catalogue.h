#pragma once

#include <cstdint>
#include <string>

// The action and event types that the animation plug-in adds to the studio's own,
// with the resource ids of their images and texts.
namespace tesk::animation {

enum ActionType : std::int32_t {
    kBackgroundAction = 20,
    kFramesAction = 21,
    kFrameControlAction = 22,
    kPathAction = 23,
    kPathControlAction = 24,
    kBorderAction = 25,
};
// One more than the highest action type in use, the studio's included.
inline constexpr std::int32_t kActionTotal = 26;

enum EventType : std::int32_t {
    kFrameSequenceEvent = 13,
    kPathSequenceEvent = 14,
};
inline constexpr std::int32_t kEventTotal = 15;

// The object's own image and class texts.
inline constexpr int kObjectBitmap = 200;
inline constexpr const char* kClassName = "Tesk";
inline constexpr const char* kDescription = "Tesk Ovix";

// One entry of the catalogue: the image resource and the resource string that holds
// the name and, after a line feed, the description.
struct CatalogueEntry {
    std::int32_t type;
    int bitmap;
    const char* text;
    std::int32_t exported;
};

// The entry of a plug-in action or event type; null for any other type.
const CatalogueEntry* findAction(std::int32_t type);
const CatalogueEntry* findEvent(std::int32_t type);

// What ActionExport answers: 0 for the actions an inserted object does not offer.
std::int32_t actionExport(std::int32_t type);

// Part `index` of a resource string split at line feeds; empty when it has fewer parts.
std::string resourceStringPart(const char* text, int index);

}  // namespace tesk::animation
