#pragma once

#include "plugins/animation/ui/EditValues.h"

#include <QDialog>

#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tesk::animation {

class LoopFields;

// "Path": loops, step duration and the path: random steps, a predefined movement,
// user-defined coordinates (edited over an object of the given size) or a single
// position given by two expressions. Only the fields of the chosen type can be
// changed.
class PathDialog : public QDialog {
    Q_OBJECT

public:
    PathDialog(const PathValues& values, int objectWidth, int objectHeight, QWidget* parent = nullptr);

    const PathValues& values() const { return m_values; }

    LoopFields* loops() const { return m_loops; }
    QSpinBox* stepDuration() const { return m_stepDuration; }
    QCheckBox* fromLastPosition() const { return m_fromLast; }
    // Ids 0 Random, 1 Predefined, 2 User Defined, 3 Single Position (path type - 1).
    QButtonGroup* pathType() const { return m_type; }
    QLineEdit* steps() const { return m_steps; }
    QComboBox* vertical() const { return m_vertical; }
    QComboBox* horizontal() const { return m_horizontal; }
    QCheckBox* reverse() const { return m_reverse; }
    QPushButton* coordinatesButton() const { return m_coordinates; }
    QLineEdit* xText() const { return m_xText; }
    QLineEdit* yText() const { return m_yText; }

    void accept() override;

private:
    QWidget* makeTypeGroup();
    void updateEnabling();
    void editCoordinates();

    PathValues m_values;
    int m_objectWidth;
    int m_objectHeight;
    LoopFields* m_loops;
    QSpinBox* m_stepDuration;
    QCheckBox* m_fromLast;
    QButtonGroup* m_type;
    QLineEdit* m_steps;
    QComboBox* m_vertical;
    QComboBox* m_horizontal;
    QCheckBox* m_reverse;
    QPushButton* m_coordinates;
    QLineEdit* m_xText;
    QLineEdit* m_yText;
    QWidget* m_stepsLabel = nullptr;
    QWidget* m_verticalLabel = nullptr;
    QWidget* m_horizontalLabel = nullptr;
    QWidget* m_xLabel = nullptr;
    QWidget* m_yLabel = nullptr;
    QWidget* m_expressionsNote = nullptr;
};

// The five predefined movements of each direction, in the order of their values.
QStringList verticalMovements();
QStringList horizontalMovements();
// A drop-down list of movements with the stored value's entry chosen (none for
// a value outside the list), and a label whose mnemonic focuses a field; the
// Path dialog and the wizard's Path page share them.
QComboBox* makeMovementList(const QStringList& entries, std::int32_t value, const char* objectName, QWidget* parent);
QLabel* buddyLabel(const char* text, QWidget* buddy, QWidget* parent);

}  // namespace tesk::animation
