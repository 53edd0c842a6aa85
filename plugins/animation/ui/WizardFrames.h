#pragma once

#include "plugins/animation/ui/DialogServices.h"
#include "plugins/animation/ui/EditValues.h"
#include "plugins/animation/ui/WizardPage.h"

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace tesk::animation {

// Wizard page "Frames": partially loaded frames, the frame duration and the
// frames themselves (edited in "Edit Frames").
class WizardFrames : public WizardPage {
    Q_OBJECT

public:
    WizardFrames(const WizardValues& values, const DialogServices& services, QWidget* parent = nullptr);

    bool store(WizardValues& values) override;

    QCheckBox* partial() const { return m_partial; }
    QSpinBox* duration() const { return m_duration; }
    QPushButton* editFramesButton() const { return m_editFrames; }
    const FrameList& frames() const { return m_frames; }

private:
    void editFrames();

    DialogServices m_services;
    FrameList m_frames;
    QCheckBox* m_partial;
    QSpinBox* m_duration;
    QPushButton* m_editFrames;
};

}  // namespace tesk::animation
