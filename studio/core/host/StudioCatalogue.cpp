/*
 * Answers the studio's fixed catalogue of action types and events from two static tables. An
 * action code finds its row by subtracting 2, and an event number indexes its row directly. Names
 * and descriptions come from splitting a row's text, and images are drawn on demand by one badge
 * routine shared by actions and events. Lookups outside the ranges answer empty text, 0 or a grey
 * badge rather than failing.
 */
#include "studio/core/host/StudioCatalogue.h"

#include <cstdint>

namespace tesk::StudioCatalogue {

namespace {

// One resource string per type: name and description separated by a line feed.
struct ActionEntry {
    int resourceId;
    const char* text;
    // Nonzero when an inserted object offers the type; actionExport hands it back as it is.
    int exportAnswer;
    std::uint32_t colour;
};

// Row i holds action code i + 2, so the 11 rows must stay in code order and match isStudioAction's
// range 2 to 12. The resource ids are not in that order: code 8 has 1109.
const ActionEntry kActions[] = {
    {1101, "Condition\nBranch on the value of an expression", 0, 0xFFD08000},
    {1102, "Internet\nGo to a URL in a frame of the browser", 0, 0xFF2060C0},
    {1103, "Timer\nStart a timer that raises the Timer event", 0, 0xFF008060},
    {1104, "Assign\nAssign an expression or URL contents to a variable", 0, 0xFF806000},
    {1105, "Pause\nWait for a while before the next action", 0, 0xFF606060},
    {1106, "Event\nRaise an event of this object or a user event", 1, 0xFFA02080},
    {1109, "Audio\nStart or stop playing an audio file", 0, 0xFF2080A0},
    {1107, "Output\nShow a text on the status line, the console or in a popup box", 0, 0xFF404040},
    {1108, "Visible\nShow or hide the object", 1, 0xFF20A020},
    {1110, "Stop\nStop all activity of the object", 1, 0xFFC02020},
    {1111, "Cursor\nChange the shape of the mouse cursor", 1, 0xFF6040C0},
};

// Indexed directly by event number, so its 13 rows must cover kFirstEvent to kLastEvent in order.
const char* const kEvents[][2] = {
    {"PageEnter", "The user has entered the page"},
    {"PageLoaded", "All resources have completed loading"},
    {"PageExit", "The user has exited the page"},
    {"MouseDown", "A mouse button has been pressed"},
    {"MouseMove", "The mouse has been moved"},
    {"MouseUp", "A mouse button has been released (clicked)"},
    {"MouseEnter", "The mouse has entered the project"},
    {"MouseExit", "The mouse has exited the project"},
    {"MouseDrag", "The mouse has been dragged"},
    {"MouseDblClick", "A mouse button has been double clicked"},
    {"Key", "A key has been pressed"},
    {"Timer", "A timer has elapsed"},
    {"UserEvent", "User event received"},
};

std::string part(const char* text, int index)
{
    std::string all(text);
    // Only the first line feed splits the text: index 0 gives what lies before it, and any other
    // index gives everything after it. Without a feed the whole text is the name and the
    // description is empty.
    std::string::size_type feed = all.find('\n');
    if (feed == std::string::npos)
        return index == 0 ? all : std::string();
    return index == 0 ? all.substr(0, feed) : all.substr(feed + 1);
}

// A framed square in the type's colour with a pattern of dots that tells the
// types apart: the bits of the number, two rows of four, inside.
Image16 badge(std::uint32_t colour, int number, bool round)
{
    Image16 image;
    const int side = Image16::kSide;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bool edge = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            // On round badges, pixels less than three steps from a corner, counting across plus
            // down, become fully transparent.
            bool corner = round && (x + y < 3 || x + (side - 1 - y) < 3 || (side - 1 - x) + y < 3 ||
                                    (side - 1 - x) + (side - 1 - y) < 3);
            std::uint32_t pixel = corner ? 0x00000000u : edge ? 0xFF000000u : colour;
            image.pixels[static_cast<std::size_t>(y * side + x)] = pixel;
        }
    }
    // Only the low eight bits draw dots. For 5 (bits 0 and 2), 2-by-2 white dots go at columns 3
    // and 9 of row 5. Dots reach column 13 and row 10, so the side must be at least 14.
    for (int bit = 0; bit < 8; ++bit) {
        if (!(number & (1 << bit)))
            continue;
        int cx = 3 + (bit % 4) * 3;
        int cy = bit < 4 ? 5 : 9;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                image.pixels[static_cast<std::size_t>((cy + dy) * side + cx + dx)] = 0xFFFFFFFFu;
    }
    return image;
}

const ActionEntry* actionEntry(int code)
{
    return isStudioAction(code) ? &kActions[code - 2] : nullptr;
}

}  // namespace

bool isStudioAction(int code)
{
    return code >= 2 && code <= 12;
}

bool isStudioEvent(int number)
{
    return number >= kFirstEvent && number <= kLastEvent;
}

int actionResourceId(int code)
{
    const ActionEntry* entry = actionEntry(code);
    return entry ? entry->resourceId : 0;
}

std::string actionName(int code)
{
    const ActionEntry* entry = actionEntry(code);
    return entry ? part(entry->text, 0) : std::string();
}

std::string actionDescription(int code)
{
    const ActionEntry* entry = actionEntry(code);
    return entry ? part(entry->text, 1) : std::string();
}

int actionExport(int code)
{
    const ActionEntry* entry = actionEntry(code);
    return entry ? entry->exportAnswer : 0;
}

Image16 actionImage(int code)
{
    const ActionEntry* entry = actionEntry(code);
    // A code outside the catalogue still gets a badge, grey, with the code's bits as dots.
    return badge(entry ? entry->colour : 0xFF808080u, code, false);
}

std::string eventName(int number)
{
    return isStudioEvent(number) ? kEvents[number][0] : "";
}

std::string eventDescription(int number)
{
    return isStudioEvent(number) ? kEvents[number][1] : "";
}

Image16 eventImage(int number)
{
    // Plus one so that event 0 shows a dot; there is no range check here.
    return badge(0xFFE0B020u, number + 1, true);
}

}  // namespace tesk::StudioCatalogue
