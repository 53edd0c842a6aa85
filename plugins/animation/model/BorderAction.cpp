/*
 * Border action: built from an optional wizard init record, it passes editing to the object's
 * editor and writes its applet parameters, a one-line summary and its archive record. All four
 * settings are plain fields that each method reads directly. Loading replaces them only when the
 * whole record was read.
 */
#include "plugins/animation/model/BorderAction.h"

#include "plugin_sdk/PluginArchive.h"
#include "plugins/animation/model/AnimationEditor.h"
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/AppletText.h"
#include "plugins/animation/model/Catalogue.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tesk::animation {

const char* borderStyleName(std::int32_t style)
{
    // Values outside 0 to 3 give the empty name instead of reading past the array.
    static const char* const names[] = {"Up", "Down", "Bump", "Dip"};
    return style >= 0 && style < 4 ? names[style] : "";
}

BorderAction::BorderAction(AnimationObject& owner, const BorderInit* init) : PooledAction(owner)
{
    // Without an init record all four fields keep the class defaults; with one, each null member
    // keeps its own default.
    if (!init)
        return;
    style = initValue(init->style, style);
    edges = initValue(init->edges, edges);
    colour = initValue(init->colour, colour);
    width = initValue(init->width, width);
}

AnimationObject& BorderAction::object() const
{
    return static_cast<AnimationObject&>(owner());
}

std::int32_t BorderAction::edit()
{
    // Answers 0 when the object has no editor attached.
    AnimationEditor* editor = object().editor();
    return editor ? editor->editBorder(*this) : 0;
}

const char* BorderAction::generate()
{
    AppletText text(owner(), kBorderAction);
    // The colour goes out as three decimal bytes, red first: the default grey 0x00969696 gives
    // 150, 150, 150.
    text.add(redOf(colour));
    text.add(greenOf(colour));
    text.add(blueOf(colour));
    text.add(style);
    text.add(edges);
    // true marks width as the record's last parameter.
    text.add(width, true);
    return text.finish();
}

const char* BorderAction::info()
{
    // Gathered in a buffer and copied into the answer's text once: a project's
    // check lists every action, and most are Borders.
    constexpr std::string_view kStyle = "Style: ";
    constexpr std::string_view kWidth = " Width: ";
    const std::string_view name = borderStyleName(style);
    // The longest line is 7 characters for "Style: ", 4 for the name, 8 for " Width: " and 11 for
    // -2147483648, 30 in all, so 64 always suffices; no terminator is needed because append takes
    // the range.
    char line[64];
    char* at = std::copy(kStyle.begin(), kStyle.end(), line);
    at = std::copy(name.begin(), name.end(), at);
    at = std::copy(kWidth.begin(), kWidth.end(), at);
    at = std::to_chars(at, line + sizeof line, width).ptr;
    std::string& text = owner().scratchText();
    // Cleared first, since the owner's scratch text may still hold an earlier answer.
    text.clear();
    text.append(line, at);
    return text.c_str();
}

void BorderAction::serialize(OvixArchive* handle)
{
    sdk::PluginArchive archive(handle);
    if (archive.isLoading()) {
        // All four values are read into locals and assigned only if no read failed, so a cut-short
        // record leaves the action unchanged; the order edges, style, colour, width must match the
        // writes below, and it differs from the parameter order of generate.
        const std::int32_t loadedEdges = archive.readInt();
        const std::int32_t loadedStyle = archive.readInt();
        const Colour loadedColour = archive.readInt();
        const std::int32_t loadedWidth = archive.readInt();
        if (archive.failed())
            return;
        edges = loadedEdges;
        style = loadedStyle;
        colour = loadedColour;
        width = loadedWidth;
    } else {
        archive.writeInt(edges);
        archive.writeInt(style);
        archive.writeInt(colour);
        archive.writeInt(width);
    }
}

}  // namespace tesk::animation
