/*
 * Edits a sequence's loops, frame duration, two display flags and, through a nested Edit Frames
 * browser, its frames, all held in the working copy m_values. The loop fields and the duration
 * edit come from shared helpers that show their own range messages. accept reads them in turn and
 * writes m_values only when every one is valid.
 */
#include "plugins/animation/ui/FramesDialog.h"

#include "plugins/animation/ui/FrameAssignDialog.h"
#include "plugins/animation/ui/IntegerField.h"
#include "plugins/animation/ui/LoopFields.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tesk::animation {

FramesDialog::FramesDialog(const FramesValues& values, const DialogServices& services, QWidget* parent)
    : QDialog(parent),
      m_values(values),
      m_services(services),
      m_loops(new LoopFields(values.loops, this)),
      m_partial(new QCheckBox(QStringLiteral("Show &Partially Loaded Frames"), this)),
      m_statusUrl(new QCheckBox(QStringLiteral("Show &URL On Status Line"), this)),
      m_duration(makeDurationSpin(values.frameDuration, this)),
      m_editFrames(new QPushButton(QStringLiteral("Edit &Frames..."), this))
{
    setWindowTitle(QStringLiteral("Frames"));
    m_partial->setObjectName(QStringLiteral("partial"));
    m_statusUrl->setObjectName(QStringLiteral("statusUrl"));
    m_duration->setObjectName(QStringLiteral("duration"));
    m_editFrames->setObjectName(QStringLiteral("editFrames"));
    // Kept from becoming the default button, so that Enter goes to OK rather than opening the
    // frame editor.
    m_editFrames->setAutoDefault(false);
    // Stored flags are integers: any non-zero value shows as ticked, and accept writes it back as
    // 1.
    m_partial->setChecked(values.partial != 0);
    m_statusUrl->setChecked(values.statusUrl != 0);

    auto* loopsLabel = new QLabel(QStringLiteral("&Loops:"), this);
    loopsLabel->setBuddy(m_loops->loops());
    auto* durationLabel = new QLabel(QStringLiteral("Frame &Duration:"), this);
    durationLabel->setBuddy(m_duration);

    auto* grid = new QGridLayout;
    grid->addWidget(m_loops->indefinitely(), 0, 0, 1, 3);
    grid->addWidget(loopsLabel, 1, 0);
    grid->addWidget(m_loops->loops(), 1, 1);
    grid->addWidget(m_partial, 2, 0, 1, 3);
    grid->addWidget(m_statusUrl, 3, 0, 1, 3);
    grid->addWidget(durationLabel, 4, 0);
    grid->addWidget(m_duration, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("milliseconds"), this), 4, 2);
    grid->addWidget(m_editFrames, 5, 0, 1, 2, Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FramesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FramesDialog::reject);
    connect(m_editFrames, &QPushButton::clicked, this, &FramesDialog::editFrames);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void FramesDialog::editFrames()
{
    // The editor works on its own copy. Its frames replace m_values.frames only on its OK, and at
    // once, without waiting for this dialog's OK.
    FrameAssignDialog editor(m_values.frames, m_services, this);
    if (editor.exec() == QDialog::Accepted)
        m_values.frames = editor.frames();
}

void FramesDialog::accept()
{
    // Loops are read before duration, so only the first bad field reports. Returning leaves the
    // dialog open with m_values untouched.
    const std::optional<std::int32_t> loops = m_loops->read();
    if (!loops)
        return;
    const std::optional<int> duration = readDuration(m_duration);
    if (!duration)
        return;
    m_values.loops = *loops;
    m_values.frameDuration = *duration;
    m_values.partial = m_partial->isChecked() ? 1 : 0;
    m_values.statusUrl = m_statusUrl->isChecked() ? 1 : 0;
    QDialog::accept();
}

}  // namespace tesk::animation
