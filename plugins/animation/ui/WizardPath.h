#pragma once

#include "plugins/animation/ui/EditValues.h"
#include "plugins/animation/ui/WizardPage.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tesk::animation {

// Wizard page "Path": no path, random steps, a predefined movement or
// user-defined coordinates, and the duration of a step. Only the fields of the
// chosen kind can be changed; without a path nothing can.
class WizardPath : public WizardPage {
    Q_OBJECT

public:
    // The coordinates editor shows the path over an object of the given size.
    WizardPath(const WizardValues& values, int objectWidth, int objectHeight, QWidget* parent = nullptr);

    bool store(WizardValues& values) override;

    // Ids 0 None, 1 Random, 2 Predefined, 3 User Defined (the path type).
    QButtonGroup* pathType() const { return m_type; }
    QLineEdit* steps() const { return m_steps; }
    QComboBox* vertical() const { return m_vertical; }
    QComboBox* horizontal() const { return m_horizontal; }
    QCheckBox* reverse() const { return m_reverse; }
    QPushButton* coordinatesButton() const { return m_coordinates; }
    QSpinBox* stepDuration() const { return m_stepDuration; }
    const PointList& points() const { return m_points; }

private:
    void updateEnabling();
    void editCoordinates();

    int m_objectWidth;
    int m_objectHeight;
    PointList m_points;
    QButtonGroup* m_type;
    QLineEdit* m_steps;
    QComboBox* m_vertical;
    QComboBox* m_horizontal;
    QCheckBox* m_reverse;
    QPushButton* m_coordinates;
    QSpinBox* m_stepDuration;
    QWidget* m_stepsLabel = nullptr;
    QWidget* m_verticalLabel = nullptr;
    QWidget* m_horizontalLabel = nullptr;
    QWidget* m_durationUnit = nullptr;
};

}  // namespace tesk::animation
