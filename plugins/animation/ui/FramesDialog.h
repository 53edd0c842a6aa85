/*
 * Declares the Frames dialog, which exposes its widgets and the edited values for the caller to
 * read after OK.
 */
#pragma once

#include "plugins/animation/ui/DialogServices.h"
#include "plugins/animation/ui/EditValues.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace tesk::animation {

class LoopFields;

// "Frames": how often and how fast the sequence plays, and its frames (edited in
// "Edit Frames").
class FramesDialog : public QDialog {
    Q_OBJECT

public:
    FramesDialog(const FramesValues& values, const DialogServices& services, QWidget* parent = nullptr);

    const FramesValues& values() const { return m_values; }

    LoopFields* loops() const { return m_loops; }
    QCheckBox* partial() const { return m_partial; }
    QCheckBox* statusUrl() const { return m_statusUrl; }
    QSpinBox* duration() const { return m_duration; }
    QPushButton* editFramesButton() const { return m_editFrames; }

    void accept() override;

private:
    void editFrames();

    // Working copy of the values passed in. Loops, duration and flags change only in accept;
    // frames change after each accepted Edit Frames.
    FramesValues m_values;
    DialogServices m_services;
    // A QObject child of the dialog, whose widgets are placed in the dialog's own grid.
    LoopFields* m_loops;
    QCheckBox* m_partial;
    QCheckBox* m_statusUrl;
    QSpinBox* m_duration;
    QPushButton* m_editFrames;
};

}  // namespace tesk::animation
