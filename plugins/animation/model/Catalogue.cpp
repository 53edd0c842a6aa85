/*
 * Static tables of the plug-in's action and event types, each with its image id, its
 * name-and-description text and its export flag, are looked up by linear search;
 * resourceStringPart splits those texts at line feeds.
 */
#include "plugins/animation/model/Catalogue.h"

#include <array>

namespace tesk::animation {

namespace {

// The last field is the export flag: Background and Frames have 0, so an inserted object does not
// offer them.
constexpr std::array<CatalogueEntry, 6> kActions = {{
    {kBackgroundAction, 103, "Background\nChange the background image or properties", 0},
    {kFramesAction, 102, "Frames\nSet the frame images and start playing", 0},
    {kFrameControlAction, 104, "Frame Control\nControl the frames", 1},
    {kPathAction, 100, "Path\nSet the path and start moving", 1},
    {kPathControlAction, 101, "Path Control\nControl the path", 1},
    {kBorderAction, 202, "Border\nChange the border displayed", 1},
}};

constexpr std::array<CatalogueEntry, 2> kEvents = {{
    {kFrameSequenceEvent, 106, "FrameSequence\nA frame sequence has completed", 1},
    {kPathSequenceEvent, 105, "PathSequence\nA path sequence has completed", 1},
}};

template <std::size_t N>
const CatalogueEntry* find(const std::array<CatalogueEntry, N>& entries, std::int32_t type)
{
    for (const CatalogueEntry& entry : entries)
        if (entry.type == type)
            return &entry;
    return nullptr;
}

}  // namespace

const CatalogueEntry* findAction(std::int32_t type)
{
    return find(kActions, type);
}

const CatalogueEntry* findEvent(std::int32_t type)
{
    return find(kEvents, type);
}

std::int32_t actionExport(std::int32_t type)
{
    const CatalogueEntry* entry = findAction(type);
    // Types not in the table, such as the studio's own, are answered 1.
    return entry ? entry->exported : 1;
}

std::string resourceStringPart(const char* text, int index)
{
    // A null text or a negative index gives an empty string.
    if (!text || index < 0)
        return {};
    std::string remaining = text;
    // Each round either returns the current part or drops it with its line feed: for
    // "Border\nChange the border displayed", index 0 stops at the feed and gives "Border", index 1
    // finds no feed and gives the rest whole, and index 2 returns empty after part 1.
    for (int part = 0;; ++part) {
        const std::string::size_type end = remaining.find('\n');
        if (part == index)
            return remaining.substr(0, end);
        if (end == std::string::npos)
            return {};
        remaining.erase(0, end + 1);
    }
}

}  // namespace tesk::animation
