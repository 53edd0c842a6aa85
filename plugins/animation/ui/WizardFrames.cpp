/*
 * Builds the Frames page: a partial-loading check box, a frame duration spin box and a button that
 * edits a private copy of the frame lists in FrameAssignDialog. Edits to that copy reach the
 * settings only when store runs, and only after the duration passes readDuration.
 */
#include "plugins/animation/ui/WizardFrames.h"

#include "plugins/animation/ui/FrameAssignDialog.h"
#include "plugins/animation/ui/IntegerField.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tesk::animation {

WizardFrames::WizardFrames(const WizardValues& values, const DialogServices& services, QWidget* parent)
    : WizardPage(parent),
      m_services(services),
      m_frames{values.settings.frameImages, values.settings.frameAudio, values.settings.frameUrls},
      m_partial(new QCheckBox(QStringLiteral("&Yes"), this)),
      m_duration(makeDurationSpin(values.settings.frameDuration, this)),
      m_editFrames(new QPushButton(QStringLiteral("Edit &Frames..."), this))
{
    m_partial->setObjectName(QStringLiteral("partial"));
    m_duration->setObjectName(QStringLiteral("duration"));
    m_editFrames->setObjectName(QStringLiteral("editFrames"));
    // Keeps the button from becoming the dialog's default when it has focus, so that Enter does
    // not open the frame editor.
    m_editFrames->setAutoDefault(false);
    m_partial->setChecked(values.settings.framesPartial != 0);

    addQuestion(QStringLiteral("Would you like to show frame images that have only partially loaded?"));
    questions()->addWidget(m_partial);
    addQuestion(QStringLiteral("What duration would you like each frame to have?"));
    auto* duration = new QHBoxLayout;
    duration->addWidget(m_duration);
    duration->addWidget(new QLabel(QStringLiteral("milliseconds"), this));
    duration->addStretch();
    questions()->addLayout(duration);
    addQuestion(QStringLiteral("What images, audio and URLs would you like to include?"));
    questions()->addWidget(m_editFrames, 0, Qt::AlignLeft);
    connect(m_editFrames, &QPushButton::clicked, this, &WizardFrames::editFrames);
}

void WizardFrames::editFrames()
{
    // The editor opens over the wizard window; a cancelled editor leaves m_frames as it was.
    FrameAssignDialog editor(m_frames, m_services, window());
    if (editor.exec() == QDialog::Accepted)
        m_frames = editor.frames();
}

bool WizardFrames::store(WizardValues& values)
{
    const std::optional<int> duration = readDuration(m_duration);
    if (!duration)
        return false;
    values.settings.framesPartial = m_partial->isChecked() ? 1 : 0;
    values.settings.frameDuration = *duration;
    values.settings.frameImages = m_frames.images;
    values.settings.frameAudio = m_frames.audio;
    values.settings.frameUrls = m_frames.urls;
    // The audio and URL lists are cut or padded to the image count. Example: three images with one
    // sound gain two default-constructed sounds, and five URLs lose the last two.
    values.settings.frameAudio.resize(m_frames.images.size());
    values.settings.frameUrls.resize(m_frames.images.size());
    return true;
}

}  // namespace tesk::animation
