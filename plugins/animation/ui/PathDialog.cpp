/*
 * Builds the Path dialog and the movement-list helpers it shares. The dialog copies PathValues
 * into m_values and shows them in loop fields, a duration edit and a Path Type group of four radio
 * buttons whose ids are the stored type minus one. updateEnabling enables only the chosen type's
 * fields. Coordinates are edited in a nested dialog that writes m_values.points on its own OK.
 * accept validates loops, steps while Random is chosen, and step duration, then writes the rest.
 */
#include "plugins/animation/ui/PathDialog.h"

#include "plugins/animation/model/PathAction.h"
#include "plugins/animation/ui/CoordinatesDialog.h"
#include "plugins/animation/ui/IntegerField.h"
#include "plugins/animation/ui/LoopFields.h"
#include "plugins/animation/ui/QtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tesk::animation {

namespace {

// Collects the names for values 0 to 4 from the given naming function, so each list has five
// entries whose index equals the value.
QStringList movements(const char* (*name)(std::int32_t))
{
    QStringList names;
    for (std::int32_t value = 0; value < 5; ++value)
        names << QString::fromLatin1(name(value));
    return names;
}

}  // namespace

QComboBox* makeMovementList(const QStringList& entries, std::int32_t value, const char* objectName, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(objectName));
    list->addItems(entries);
    // A value outside the list, such as 7 or -1, leaves no entry chosen. accept then keeps the
    // stored value because the index stays -1.
    list->setCurrentIndex(value >= 0 && value < entries.size() ? value : -1);
    return list;
}

// The mnemonic in text, such as &Steps:, moves the focus to buddy.
QLabel* buddyLabel(const char* text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setBuddy(buddy);
    return label;
}

QStringList verticalMovements()
{
    return movements(&verticalName);
}

QStringList horizontalMovements()
{
    return movements(&horizontalName);
}

PathDialog::PathDialog(const PathValues& values, int objectWidth, int objectHeight, QWidget* parent)
    : QDialog(parent),
      m_values(values),
      m_objectWidth(objectWidth),
      m_objectHeight(objectHeight),
      m_loops(new LoopFields(values.loops, this)),
      m_stepDuration(makeDurationSpin(values.stepDuration, this)),
      m_fromLast(new QCheckBox(QStringLiteral("From &Last Position"), this)),
      m_type(new QButtonGroup(this)),
      m_steps(new QLineEdit(QString::number(values.steps), this)),
      m_vertical(makeMovementList(verticalMovements(), values.vertical, "vertical", this)),
      m_horizontal(makeMovementList(horizontalMovements(), values.horizontal, "horizontal", this)),
      m_reverse(new QCheckBox(QStringLiteral("Reverse"), this)),
      m_coordinates(new QPushButton(QStringLiteral("Coordinates..."), this)),
      m_xText(new QLineEdit(toQString(values.xText), this)),
      m_yText(new QLineEdit(toQString(values.yText), this))
{
    setWindowTitle(QStringLiteral("Path"));
    m_stepDuration->setObjectName(QStringLiteral("stepDuration"));
    m_fromLast->setObjectName(QStringLiteral("fromLastPosition"));
    m_steps->setObjectName(QStringLiteral("steps"));
    m_reverse->setObjectName(QStringLiteral("reverse"));
    m_coordinates->setObjectName(QStringLiteral("coordinates"));
    // Not auto-default, so Enter does not open the coordinates editor.
    m_coordinates->setAutoDefault(false);
    m_xText->setObjectName(QStringLiteral("xText"));
    m_yText->setObjectName(QStringLiteral("yText"));
    m_fromLast->setChecked(values.fromLastPosition != 0);
    m_reverse->setChecked(values.reverse != 0);

    auto* top = new QGridLayout;
    top->addWidget(m_loops->indefinitely(), 0, 0, 1, 2);
    top->addWidget(m_loops->loops(), 0, 2);
    top->addWidget(new QLabel(QStringLiteral("loops"), this), 0, 3);
    top->addWidget(buddyLabel("Step &Duration:", m_stepDuration, this), 1, 0, 1, 2);
    top->addWidget(m_stepDuration, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("milliseconds"), this), 1, 3);
    top->addWidget(m_fromLast, 2, 0, 1, 4);
    top->setColumnStretch(4, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PathDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PathDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(makeTypeGroup());
    layout->addWidget(buttons);

    // idClicked fires only for user clicks, so the explicit call below sets the enabled state for
    // the initial choice.
    connect(m_type, &QButtonGroup::idClicked, this, &PathDialog::updateEnabling);
    connect(m_coordinates, &QPushButton::clicked, this, &PathDialog::editCoordinates);
    updateEnabling();
}

QWidget* PathDialog::makeTypeGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Path Type"), this);
    const char* labels[4] = {"&Random", "&Predefined", "&User Defined", "Sin&gle Position"};
    const char* names[4] = {"random", "predefined", "userDefined", "singlePosition"};
    for (int id = 0; id < 4; ++id) {
        auto* button = new QRadioButton(QString::fromLatin1(labels[id]), group);
        button->setObjectName(QString::fromLatin1(names[id]));
        m_type->addButton(button, id);
    }
    // A stored type outside 1 to 4 finds no button, so none is checked. checkedId then gives -1,
    // and the type works out as 0.
    if (QAbstractButton* chosen = m_type->button(m_values.pathType - 1))
        chosen->setChecked(true);

    // The labels are kept in members so that updateEnabling can grey them together with their
    // fields.
    m_stepsLabel = buddyLabel("&Steps:", m_steps, group);
    m_verticalLabel = buddyLabel("&Vertical:", m_vertical, group);
    m_horizontalLabel = buddyLabel("&Horizontal:", m_horizontal, group);
    m_xLabel = buddyLabel("&X:", m_xText, group);
    m_yLabel = buddyLabel("&Y:", m_yText, group);
    m_expressionsNote = new QLabel(QStringLiteral("(expressions allowed)"), group);

    auto* grid = new QGridLayout(group);
    grid->addWidget(m_type->button(0), 0, 0);
    grid->addWidget(m_stepsLabel, 0, 1);
    grid->addWidget(m_steps, 0, 2);
    grid->addWidget(m_type->button(1), 1, 0);
    grid->addWidget(m_verticalLabel, 1, 1);
    grid->addWidget(m_vertical, 1, 2);
    grid->addWidget(m_horizontalLabel, 2, 1);
    grid->addWidget(m_horizontal, 2, 2);
    grid->addWidget(m_reverse, 3, 1, 1, 2);
    grid->addWidget(m_type->button(2), 4, 0);
    grid->addWidget(m_coordinates, 4, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_type->button(3), 5, 0);
    grid->addWidget(m_xLabel, 5, 1);
    grid->addWidget(m_xText, 5, 2);
    grid->addWidget(m_yLabel, 6, 1);
    grid->addWidget(m_yText, 6, 2);
    grid->addWidget(m_expressionsNote, 7, 2);
    grid->setColumnStretch(2, 1);
    return group;
}

void PathDialog::updateEnabling()
{
    // With nothing checked the type is 0.
    const int type = m_type->checkedId() + 1;
    const bool random = type == PathAction::kRandom;
    const bool predefined = type == PathAction::kPredefined;
    const bool single = type == PathAction::kSingle;
    // The casts give each initializer list the single element type QWidget*.
    for (QWidget* widget : {static_cast<QWidget*>(m_steps), m_stepsLabel})
        widget->setEnabled(random);
    for (QWidget* widget : {static_cast<QWidget*>(m_vertical), static_cast<QWidget*>(m_horizontal),
                            static_cast<QWidget*>(m_reverse), m_verticalLabel, m_horizontalLabel})
        widget->setEnabled(predefined);
    // User Defined enables only the Coordinates button; its points are edited in the nested
    // dialog.
    m_coordinates->setEnabled(type == PathAction::kCoordinates);
    for (QWidget* widget : {static_cast<QWidget*>(m_xText), static_cast<QWidget*>(m_yText), m_xLabel, m_yLabel,
                            m_expressionsNote})
        widget->setEnabled(single);
}

void PathDialog::editCoordinates()
{
    // The nested dialog receives the object size given to this dialog and a copy of the points.
    // They replace m_values.points on its OK, before this dialog's own OK.
    CoordinatesDialog editor(m_values.points, m_objectWidth, m_objectHeight, this);
    if (editor.exec() == QDialog::Accepted)
        m_values.points = editor.points();
}

// The steps are checked while Random is chosen; otherwise a valid number is kept
// and anything else leaves the stored steps as they were.
void PathDialog::accept()
{
    // Each read that shows a message returns at once, leaving the dialog open and m_values
    // unchanged. Loops are checked before steps, and steps before duration.
    const std::optional<std::int32_t> loops = m_loops->read();
    if (!loops)
        return;
    const int type = m_type->checkedId() + 1;
    std::optional<int> steps;
    if (type == PathAction::kRandom) {
        steps = readIntegerField(m_steps, 0, 1000);
        if (!steps)
            return;
    } else {
        steps = peekIntegerField(m_steps, 0, 1000);
    }
    const std::optional<int> stepDuration = readDuration(m_stepDuration);
    if (!stepDuration)
        return;
    m_values.loops = *loops;
    m_values.stepDuration = *stepDuration;
    m_values.fromLastPosition = m_fromLast->isChecked() ? 1 : 0;
    // A type of 0, meaning nothing is checked, keeps the stored path type.
    if (type > 0)
        m_values.pathType = type;
    if (steps)
        m_values.steps = *steps;
    // Index -1 means a stored value outside the list was never replaced by a choice, so that value
    // is kept.
    if (m_vertical->currentIndex() >= 0)
        m_values.vertical = m_vertical->currentIndex();
    if (m_horizontal->currentIndex() >= 0)
        m_values.horizontal = m_horizontal->currentIndex();
    // The reverse flag and both expressions are written whatever type is chosen; the expressions
    // are stored as typed, untrimmed.
    m_values.reverse = m_reverse->isChecked() ? 1 : 0;
    m_values.xText = toModelText(m_xText->text());
    m_values.yText = toModelText(m_yText->text());
    QDialog::accept();
}

}  // namespace tesk::animation
