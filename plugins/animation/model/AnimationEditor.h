#pragma once

#include <cstdint>

namespace tesk::animation {

class AnimationObject;
class BackgroundAction;
class BorderAction;
class FramesAction;
class FrameControlAction;
class PathAction;
class PathControlAction;

// The dialogs of the plug-in, seen from the model. An action's edit and the
// object's wizard call the editor that the object was created with; without one
// (a build without dialogs) they answer 0: nothing changed, wizard cancelled.
// Each call answers what the export answers (nonzero when the action may have
// changed; 1 when the wizard finished with OK).
class AnimationEditor {
public:
    virtual ~AnimationEditor() = default;

    // Called at the end of every object's construction (the dialogs' shared
    // histories take their preset entries here).
    virtual void objectCreated(AnimationObject&) {}

    virtual std::int32_t editBackground(BackgroundAction& action) = 0;
    virtual std::int32_t editBorder(BorderAction& action) = 0;
    virtual std::int32_t editFrames(FramesAction& action) = 0;
    virtual std::int32_t editFrameControl(FrameControlAction& action) = 0;
    virtual std::int32_t editPath(PathAction& action) = 0;
    virtual std::int32_t editPathControl(PathControlAction& action) = 0;
    virtual std::int32_t runWizard(AnimationObject& object) = 0;
};

}  // namespace tesk::animation
