/*
 * Shared body of the two control actions: the subclass passes its action type, info label and
 * default duration to the constructor, and generate, info and serialize then work only on command,
 * position and duration. The archive record always carries all three values, whatever the command.
 */
#include "plugins/animation/model/ControlAction.h"

#include "plugin_sdk/PluginArchive.h"
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/AppletText.h"
#include "plugins/animation/model/Texts.h"

namespace tesk::animation {

ControlAction::ControlAction(AnimationObject& owner, std::int32_t type, const char* positionLabel,
                             std::int32_t defaultDuration)
    : PooledAction(owner), duration(defaultDuration), m_type(type), m_positionLabel(positionLabel)
{
}

AnimationObject& ControlAction::object() const
{
    return static_cast<AnimationObject&>(owner());
}

const char* ControlAction::generate()
{
    AppletText text(owner(), m_type);
    // Only Restart and Duration carry a value after the command; for Pause, Resume or an unknown
    // command the command itself is the last parameter.
    if (command == kRestart) {
        text.add(command);
        text.add(position, true);
    } else if (command == kDuration) {
        text.add(command);
        text.add(duration, true);
    } else {
        text.add(command, true);
    }
    return text.finish();
}

const char* ControlAction::info()
{
    std::string text;
    switch (command) {
    case kRestart: text = format("Command: Restart %s: %i", m_positionLabel, position); break;
    case kDuration: text = format("Command: Duration Duration: %i", duration); break;
    case kPause: text = "Command: Pause"; break;
    case kResume: text = "Command: Resume"; break;
    // An unknown command leaves the text empty.
    default: break;
    }
    return owner().returnText(text);
}

void ControlAction::serialize(OvixArchive* handle)
{
    sdk::PluginArchive archive(handle);
    if (archive.isLoading()) {
        // The values are read into locals and assigned only when every read succeeded, so a
        // truncated record leaves the action as it was; the order must match the writes below.
        const std::int32_t loadedCommand = archive.readInt();
        const std::int32_t loadedPosition = archive.readInt();
        const std::int32_t loadedDuration = archive.readInt();
        if (archive.failed())
            return;
        command = loadedCommand;
        position = loadedPosition;
        duration = loadedDuration;
    } else {
        archive.writeInt(command);
        archive.writeInt(position);
        archive.writeInt(duration);
    }
}

}  // namespace tesk::animation
