#pragma once

#include "plugins/animation/ui/EditValues.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QSpinBox;

namespace tesk::animation {

// "Frame Control" and "Path Control": restart at a frame or step (shown from 1),
// a new duration, pause or resume. The number and the duration can be typed
// while their command is chosen.
class ControlDialog : public QDialog {
    Q_OBJECT

public:
    // The labels that tell the two dialogs apart.
    struct Texts {
        const char* title;     // "Frame Control"
        const char* number;    // "&Frame Number:"
        const char* duration;  // "Frame &Duration"
    };
    static const Texts kFrameControl;
    static const Texts kPathControl;

    ControlDialog(const Texts& texts, const ControlValues& values, QWidget* parent = nullptr);

    const ControlValues& values() const { return m_values; }

    QButtonGroup* commands() const { return m_commands; }
    QLineEdit* number() const { return m_number; }
    QSpinBox* duration() const { return m_duration; }

    void accept() override;

private:
    void updateEnabling();

    ControlValues m_values;
    QButtonGroup* m_commands;
    QLineEdit* m_number;
    QSpinBox* m_duration;
};

}  // namespace tesk::animation
