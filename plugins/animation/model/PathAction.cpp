/*
 * Path action: a path type chooses which field group (random steps, predefined directions,
 * coordinate lists or single X and Y texts) applies, and the constructor, generate, info, load and
 * store each branch on it the same way. The other groups' fields keep their values but are neither
 * written nor shown. serialize picks load or store by the archive's direction.
 */
#include "plugins/animation/model/PathAction.h"

#include "plugin_sdk/PluginArchive.h"
#include "plugins/animation/model/AnimationEditor.h"
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/AppletText.h"
#include "plugins/animation/model/Catalogue.h"
#include "plugins/animation/model/Texts.h"

#include <algorithm>

namespace tesk::animation {

namespace {

const char* nameOf(std::int32_t value, const char* const (&names)[5])
{
    // Out-of-range values, such as a loaded one outside 0 to 4, give the empty name instead of an
    // out-of-range read.
    return value >= 0 && value < 5 ? names[value] : "";
}

template <typename T>
const T* typeField(const PathInit& init, int index)
{
    // The caller must pick a T that matches what the path type put there, as the init record lays
    // out; the cast itself checks nothing.
    return static_cast<const T*>(init.typeFields[index]);
}

}  // namespace

const char* verticalName(std::int32_t vertical)
{
    static const char* const names[5] = {"Top to Bottom", "Bottom to Top", "Top", "Center", "Bottom"};
    return nameOf(vertical, names);
}

const char* horizontalName(std::int32_t horizontal)
{
    static const char* const names[5] = {"Left to Right", "Right to Left", "Left", "Center", "Right"};
    return nameOf(horizontal, names);
}

PathAction::PathAction(AnimationObject& owner, const PathInit* init) : PooledAction(owner)
{
    if (!init)
        return;
    loops = initValue(init->loops, loops);
    stepDuration = initValue(init->stepDuration, stepDuration);
    fromLastPosition = initValue(init->fromLastPosition, fromLastPosition);
    pathType = initValue(init->pathType, pathType);
    // Only the chosen type's fields are read from typeFields; for a single or unknown type none
    // are, so xText and yText keep their defaults.
    if (pathType == kRandom) {
        steps = initValue(typeField<std::int32_t>(*init, 0), steps);
    } else if (pathType == kPredefined) {
        vertical = initValue(typeField<std::int32_t>(*init, 0), vertical);
        horizontal = initValue(typeField<std::int32_t>(*init, 1), horizontal);
        reverse = initValue(typeField<std::int32_t>(*init, 2), reverse);
    } else if (pathType == kCoordinates) {
        pointX = initValue(typeField<std::vector<std::int32_t>>(*init, 0), {});
        pointY = initValue(typeField<std::vector<std::int32_t>>(*init, 1), {});
        // Both lists are cut to the shorter one's length so that every point has an X and a Y: 3 X
        // values and 2 Y values keep 2 points.
        const std::size_t points = std::min(pointX.size(), pointY.size());
        pointX.resize(points);
        pointY.resize(points);
    }
}

AnimationObject& PathAction::object() const
{
    return static_cast<AnimationObject&>(owner());
}

std::int32_t PathAction::edit()
{
    AnimationEditor* editor = object().editor();
    return editor ? editor->editPath(*this) : 0;
}

namespace {

// Whether the path type is followed by parameters of its own.
bool hasTypeParameters(const PathAction& action)
{
    switch (action.pathType) {
    case PathAction::kRandom:
    case PathAction::kPredefined:
    // A single path always writes its two texts, even empty ones.
    case PathAction::kSingle:
        return true;
    case PathAction::kCoordinates:
        // Coordinates count as parameters only when at least one whole point exists.
        return !action.pointX.empty() && !action.pointY.empty();
    default:
        return false;
    }
}

}  // namespace

// Every record ends with a last parameter, so that the applet finds where the
// next action begins: a coordinates path without points (or an unknown type)
// ends with its path type.
const char* PathAction::generate()
{
    AppletText text(owner(), kPathAction);
    text.add(loops);
    text.add(stepDuration);
    text.add(fromLastPosition);
    // When no type parameters follow, pathType carries the last-parameter flag: a coordinates path
    // with no points writes loops, duration, from-last and type, with the type marked last.
    text.add(pathType, !hasTypeParameters(*this));
    switch (pathType) {
    case kRandom:
        text.add(steps, true);
        break;
    case kPredefined:
        text.add(vertical);
        text.add(horizontal);
        text.add(reverse, true);
        break;
    case kCoordinates: {
        const std::size_t points = std::min(pointX.size(), pointY.size());
        for (std::size_t i = 0; i < points; ++i) {
            text.add(pointX[i]);
            // The last flag goes on the final point's Y.
            text.add(pointY[i], i + 1 == points);
        }
        break;
    }
    case kSingle:
        text.add(xText);
        text.add(yText, true);
        break;
    default:
        break;
    }
    return text.finish();
}

const char* PathAction::info()
{
    std::string text = format("Loop: %i Duration: %i ", loops, stepDuration);
    switch (pathType) {
    case kRandom:
        text += format("Type: Random Steps: %i", steps) + "\r\n";
        break;
    case kPredefined: {
        // The space is added only after a known direction, so a vertical of 7 with horizontal 2
        // gives "Vertical: Horizontal: Left" with a single space.
        std::string verticalWord = verticalName(vertical);
        if (!verticalWord.empty())
            verticalWord += ' ';
        text += "Type: Predefined Vertical: " + verticalWord + "Horizontal: " + horizontalName(horizontal) + "\r\n";
        break;
    }
    case kCoordinates: {
        text += "Type: Coordinates\r\n";
        const std::size_t points = std::min(pointX.size(), pointY.size());
        // Only whole points are listed, one per line.
        for (std::size_t i = 0; i < points; ++i)
            text += format("(X = %i, Y = %i)", pointX[i], pointY[i]) + "\r\n";
        break;
    }
    case kSingle:
        text += "Type: Single\r\nX: " + xText + "\r\nY: " + yText + "\r\n";
        break;
    default:
        // Unknown types show only loops and duration, ending with the trailing space.
        break;
    }
    return owner().returnText(text);
}

void PathAction::serialize(OvixArchive* archive)
{
    // This temporary wrapper only tells the direction; load and store each wrap the handle again.
    if (sdk::PluginArchive(archive).isLoading())
        load(archive);
    else
        store(archive);
}

// The point lists are emptied before the type's fields are read; fields of the
// other types keep their values. Nothing changes when the record is cut short.
void PathAction::load(OvixArchive* handle)
{
    sdk::PluginArchive archive(handle);
    const std::int32_t loadedLoops = archive.readInt();
    const std::int32_t loadedDuration = archive.readInt();
    const std::int32_t loadedFromLast = archive.readInt();
    const std::int32_t loadedType = archive.readInt();
    // Starting from the current values lets the assignments below cover every field at once while
    // changing only the loaded type's group.
    std::int32_t loadedSteps = steps, loadedVertical = vertical, loadedHorizontal = horizontal, loadedReverse = reverse;
    std::vector<std::int32_t> loadedX, loadedY;
    std::string loadedXText = xText, loadedYText = yText;
    if (loadedType == kRandom) {
        loadedSteps = archive.readInt();
    } else if (loadedType == kPredefined) {
        loadedVertical = archive.readInt();
        loadedHorizontal = archive.readInt();
        loadedReverse = archive.readInt();
    } else if (loadedType == kCoordinates) {
        // The loop stops at the first failed read, and the check below then returns before
        // anything is assigned.
        const std::int32_t points = archive.readCount();
        for (std::int32_t i = 0; i < points && !archive.failed(); ++i) {
            loadedX.push_back(archive.readInt());
            loadedY.push_back(archive.readInt());
        }
    } else if (loadedType == kSingle) {
        loadedXText = archive.readString();
        loadedYText = archive.readString();
    }
    if (archive.failed())
        return;
    loops = loadedLoops;
    stepDuration = loadedDuration;
    fromLastPosition = loadedFromLast;
    pathType = loadedType;
    steps = loadedSteps;
    vertical = loadedVertical;
    horizontal = loadedHorizontal;
    reverse = loadedReverse;
    pointX = std::move(loadedX);
    pointY = std::move(loadedY);
    xText = std::move(loadedXText);
    yText = std::move(loadedYText);
}

void PathAction::store(OvixArchive* handle) const
{
    sdk::PluginArchive archive(handle);
    archive.writeInt(loops);
    archive.writeInt(stepDuration);
    archive.writeInt(fromLastPosition);
    archive.writeInt(pathType);
    // The branches mirror those of load; a type outside the four writes just the four common
    // values, which load reads back the same way.
    if (pathType == kRandom) {
        archive.writeInt(steps);
    } else if (pathType == kPredefined) {
        archive.writeInt(vertical);
        archive.writeInt(horizontal);
        archive.writeInt(reverse);
    } else if (pathType == kCoordinates) {
        // Only whole points are stored, so the count that load reads matches the pairs that
        // follow.
        const std::size_t points = std::min(pointX.size(), pointY.size());
        archive.writeInt(static_cast<std::int32_t>(points));
        for (std::size_t i = 0; i < points; ++i) {
            archive.writeInt(pointX[i]);
            archive.writeInt(pointY[i]);
        }
    } else if (pathType == kSingle) {
        archive.writeString(xText);
        archive.writeString(yText);
    }
}

}  // namespace tesk::animation
