/*
 * Builds the Path page: four radio buttons for the path type, each beside the fields it uses, plus
 * a step duration. updateEnabling runs at start and on every click of a type; it enables only the
 * chosen type's fields, and the duration only when a path is chosen. Coordinates are edited on a
 * private copy of the point lists through CoordinatesDialog. store reads the steps and the
 * duration, refuses on a bad value, then writes every field back.
 */
#include "plugins/animation/ui/WizardPath.h"

#include "plugins/animation/ui/CoordinatesDialog.h"
#include "plugins/animation/ui/IntegerField.h"
#include "plugins/animation/ui/PathDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tesk::animation {

WizardPath::WizardPath(const WizardValues& values, int objectWidth, int objectHeight, QWidget* parent)
    : WizardPage(parent),
      m_objectWidth(objectWidth),
      m_objectHeight(objectHeight),
      m_points{values.settings.pathX, values.settings.pathY},
      m_type(new QButtonGroup(this)),
      m_steps(new QLineEdit(QString::number(values.settings.randomSteps), this)),
      m_vertical(makeMovementList(verticalMovements(), values.settings.vertical, "vertical", this)),
      m_horizontal(makeMovementList(horizontalMovements(), values.settings.horizontal, "horizontal", this)),
      m_reverse(new QCheckBox(QStringLiteral("Re&verse"), this)),
      m_coordinates(new QPushButton(QStringLiteral("&Coordinates..."), this)),
      m_stepDuration(makeDurationSpin(values.settings.stepDuration, this))
{
    // y is cut or padded to x's length so that each x has a y from the start.
    m_points.y.resize(m_points.x.size());
    m_steps->setObjectName(QStringLiteral("steps"));
    m_reverse->setObjectName(QStringLiteral("reverse"));
    m_coordinates->setObjectName(QStringLiteral("coordinates"));
    m_coordinates->setAutoDefault(false);
    m_stepDuration->setObjectName(QStringLiteral("stepDuration"));
    m_reverse->setChecked(values.settings.reverse != 0);

    addQuestion(QStringLiteral("What path would you like the animation to follow?"));
    const char* labels[4] = {"&None", "&Random", "&Predefined", "&User Defined"};
    const char* names[4] = {"none", "random", "predefined", "userDefined"};
    // Button ids 0 to 3 follow the label order, and checkedId reports them back as the path type.
    for (int id = 0; id < 4; ++id) {
        auto* button = new QRadioButton(QString::fromLatin1(labels[id]), this);
        button->setObjectName(QString::fromLatin1(names[id]));
        m_type->addButton(button, id);
    }
    // A stored type with no matching button leaves nothing checked, so checkedId is -1.
    if (QAbstractButton* chosen = m_type->button(values.settings.pathType))
        chosen->setChecked(true);
    m_stepsLabel = buddyLabel("&Steps:", m_steps, this);
    m_verticalLabel = buddyLabel("&Vertical:", m_vertical, this);
    m_horizontalLabel = buddyLabel("&Horizontal:", m_horizontal, this);

    // Each type's button sits in column 0, with its own fields on the same rows to its right.
    auto* grid = new QGridLayout;
    grid->addWidget(m_type->button(0), 0, 0);
    grid->addWidget(m_type->button(1), 1, 0);
    grid->addWidget(m_stepsLabel, 1, 1);
    grid->addWidget(m_steps, 1, 2);
    grid->addWidget(m_type->button(2), 2, 0);
    grid->addWidget(m_verticalLabel, 2, 1);
    grid->addWidget(m_vertical, 2, 2);
    grid->addWidget(m_horizontalLabel, 3, 1);
    grid->addWidget(m_horizontal, 3, 2);
    grid->addWidget(m_reverse, 4, 1, 1, 2);
    grid->addWidget(m_type->button(3), 5, 0);
    grid->addWidget(m_coordinates, 5, 1, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    questions()->addLayout(grid);

    addQuestion(QStringLiteral("How long would you like each path step to take?"));
    auto* duration = new QHBoxLayout;
    duration->addWidget(m_stepDuration);
    auto* unit = new QLabel(QStringLiteral("milliseconds"), this);
    m_durationUnit = unit;
    duration->addWidget(unit);
    duration->addStretch();
    questions()->addLayout(duration);

    // idClicked fires only on user clicks, so the constructor calls updateEnabling itself to set
    // the starting state.
    connect(m_type, &QButtonGroup::idClicked, this, &WizardPath::updateEnabling);
    connect(m_coordinates, &QPushButton::clicked, this, &WizardPath::editCoordinates);
    updateEnabling();
}

void WizardPath::updateEnabling()
{
    const int type = m_type->checkedId();
    const bool random = type == kRandomPath;
    const bool predefined = type == kPredefinedPath;
    const bool anyPath = type > kNoPath;
    m_steps->setEnabled(random);
    m_stepsLabel->setEnabled(random);
    for (QWidget* widget : {static_cast<QWidget*>(m_vertical), static_cast<QWidget*>(m_horizontal),
                            static_cast<QWidget*>(m_reverse), m_verticalLabel, m_horizontalLabel})
        widget->setEnabled(predefined);
    m_coordinates->setEnabled(type == kUserPath);
    m_stepDuration->setEnabled(anyPath);
    m_durationUnit->setEnabled(anyPath);
}

void WizardPath::editCoordinates()
{
    CoordinatesDialog editor(m_points, m_objectWidth, m_objectHeight, window());
    // Only an accepted editor replaces the page's points.
    if (editor.exec() == QDialog::Accepted)
        m_points = editor.points();
}

bool WizardPath::store(WizardValues& values)
{
    const int type = m_type->checkedId();
    std::optional<int> steps;
    // Steps must be valid only for a Random path. For other types the field is read without being
    // required, within the same range, and a value that does not read leaves randomSteps as it
    // was.
    if (type == kRandomPath) {
        steps = readIntegerField(m_steps, 0, 1000);
        if (!steps)
            return false;
    } else {
        steps = peekIntegerField(m_steps, 0, 1000);
    }
    // The step duration is read whatever the type, even while its spin box is disabled.
    const std::optional<int> stepDuration = readDuration(m_stepDuration);
    if (!stepDuration)
        return false;
    WizardSettings& s = values.settings;
    // Here and below, -1 from an unchecked group or an empty list keeps the stored value.
    if (type >= 0)
        s.pathType = type;
    if (steps)
        s.randomSteps = *steps;
    if (m_vertical->currentIndex() >= 0)
        s.vertical = m_vertical->currentIndex();
    if (m_horizontal->currentIndex() >= 0)
        s.horizontal = m_horizontal->currentIndex();
    s.reverse = m_reverse->isChecked() ? 1 : 0;
    s.stepDuration = *stepDuration;
    // The points are written whatever the type, so the coordinates are kept when another path type
    // is chosen.
    s.pathX = m_points.x;
    s.pathY = m_points.y;
    return true;
}

}  // namespace tesk::animation
