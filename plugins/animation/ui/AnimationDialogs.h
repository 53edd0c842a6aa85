#pragma once

#include "plugins/animation/model/AnimationEditor.h"
#include "plugins/animation/ui/DialogServices.h"
#include "plugins/animation/ui/Histories.h"

class QWidget;

namespace tesk::animation {

// The plug-in's dialogs behind the model's edit and wizard calls. One instance
// serves every object of the loaded plug-in: it keeps the histories and the
// wizard's start page, which live as long as the plug-in. Each dialog works on
// copies of an action's fields, which the action takes back only after OK.
// Without a widget application (no GUI in the process) nothing opens: nothing
// changes and the wizard counts as cancelled.
class AnimationDialogs : public AnimationEditor {
public:
    AnimationDialogs();

    void objectCreated(AnimationObject& object) override;

    std::int32_t editBackground(BackgroundAction& action) override;
    std::int32_t editBorder(BorderAction& action) override;
    std::int32_t editFrames(FramesAction& action) override;
    std::int32_t editFrameControl(FrameControlAction& action) override;
    std::int32_t editPath(PathAction& action) override;
    std::int32_t editPathControl(PathControlAction& action) override;
    std::int32_t runWizard(AnimationObject& object) override;

    Histories& histories() { return m_histories; }
    int wizardStartPage() const { return m_wizardStartPage; }

    // The window the dialogs belong to (by default the active window).
    void setParentWindow(QWidget* parent) { m_parent = parent; }

private:
    static bool canShowDialogs();
    QWidget* parentWindow() const;
    DialogServices servicesFor(const AnimationObject& object);

    Histories m_histories;
    int m_wizardStartPage = 0;
    QWidget* m_parent = nullptr;
};

}  // namespace tesk::animation
