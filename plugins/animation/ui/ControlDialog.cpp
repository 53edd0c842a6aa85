/*
 * Builds the Frame Control or Path Control dialog from one Texts set and a copy of ControlValues.
 * Four radio buttons with ids 0 to 3 choose the command, a line edit holds the 1-based position
 * and a spin box holds the duration. updateEnabling runs once in the constructor and again on each
 * button click, and enables only the field of the chosen command. accept writes the fields into
 * the copy only when they pass, and values() hands the copy back; when a field fails, the dialog
 * stays open.
 */
#include "plugins/animation/ui/ControlDialog.h"

#include "plugins/animation/model/ControlAction.h"
#include "plugins/animation/ui/IntegerField.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tesk::animation {

// The ampersands mark mnemonic letters; the number label is made the buddy of the line edit, so
// its mnemonic moves focus into that field.
const ControlDialog::Texts ControlDialog::kFrameControl{"Frame Control", "&Frame Number:", "Frame &Duration"};
const ControlDialog::Texts ControlDialog::kPathControl{"Path Control", "&Step Number:", "Step &Duration"};

// The stored position is 0-based but shown 1-based, so position 0 shows as 1; widening to
// qlonglong keeps position + 1 from overflowing int at the largest position.
ControlDialog::ControlDialog(const Texts& texts, const ControlValues& values, QWidget* parent)
    : QDialog(parent),
      m_values(values),
      m_commands(new QButtonGroup(this)),
      m_number(new QLineEdit(QString::number(static_cast<qlonglong>(values.position) + 1), this)),
      m_duration(makeDurationSpin(values.duration, this))
{
    setWindowTitle(QString::fromLatin1(texts.title));
    m_number->setObjectName(QStringLiteral("number"));
    m_duration->setObjectName(QStringLiteral("duration"));
    // Labels and object names are indexed by button id, and the ids follow the order of
    // ControlValues::command (0 Restart, 1 Duration, 2 Pause, 3 Resume).
    const QString labels[4] = {QStringLiteral("&Restart"), QString::fromLatin1(texts.duration),
                               QStringLiteral("&Pause"), QStringLiteral("Resu&me")};
    const char* names[4] = {"restart", "changeDuration", "pause", "resume"};
    for (int id = 0; id < 4; ++id) {
        auto* button = new QRadioButton(labels[id], this);
        button->setObjectName(QString::fromLatin1(names[id]));
        m_commands->addButton(button, id);
    }
    // A command outside 0..3 finds no button, so none is checked; checkedId() then gives -1 and
    // updateEnabling disables both fields.
    if (QAbstractButton* chosen = m_commands->button(values.command))
        chosen->setChecked(true);
    auto* numberLabel = new QLabel(QString::fromLatin1(texts.number), this);
    numberLabel->setBuddy(m_number);

    // Column 0 holds the commands and column 2 their fields; only Restart has a label in column 1
    // and only the duration has a unit in column 3.
    auto* grid = new QGridLayout;
    grid->addWidget(m_commands->button(ControlAction::kRestart), 0, 0);
    grid->addWidget(numberLabel, 0, 1);
    grid->addWidget(m_number, 0, 2);
    grid->addWidget(m_commands->button(ControlAction::kDuration), 1, 0);
    grid->addWidget(m_duration, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("milliseconds"), this), 1, 3);
    grid->addWidget(m_commands->button(ControlAction::kPause), 2, 0);
    grid->addWidget(m_commands->button(ControlAction::kResume), 3, 0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ControlDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ControlDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // Tab goes from each command to its field, then to the buttons.
    const QList<QWidget*> order{m_commands->button(ControlAction::kRestart),  m_number,
                                m_commands->button(ControlAction::kDuration), m_duration,
                                m_commands->button(ControlAction::kPause),    m_commands->button(ControlAction::kResume),
                                buttons->button(QDialogButtonBox::Ok),        buttons->button(QDialogButtonBox::Cancel)};
    // Each widget is chained to the next one, which gives the order of the list.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // idClicked fires only on clicks, so the initial state is set by the direct call below.
    connect(m_commands, &QButtonGroup::idClicked, this, &ControlDialog::updateEnabling);
    updateEnabling();
}

void ControlDialog::updateEnabling()
{
    m_number->setEnabled(m_commands->checkedId() == ControlAction::kRestart);
    m_duration->setEnabled(m_commands->checkedId() == ControlAction::kDuration);
}

// The number is checked while Restart is chosen; otherwise a valid number is
// kept and anything else leaves the stored position as it was.
void ControlDialog::accept()
{
    // -1 when no command is checked.
    const int command = m_commands->checkedId();
    std::optional<int> number;
    if (command == ControlAction::kRestart) {
        // Only the Restart number must lie in 1..1000; an empty result returns without closing.
        number = readIntegerField(m_number, 1, 1000);
        if (!number)
            return;
    } else {
        // For other commands a bad number does not block OK; it just leaves the position
        // unchanged.
        number = peekIntegerField(m_number, 1, 1000);
    }
    const std::optional<int> duration = readDuration(m_duration);
    if (!duration)
        return;
    // With no command checked, the stored command stays as it was.
    if (command >= 0)
        m_values.command = command;
    // A typed 12 is stored as position 11.
    if (number)
        m_values.position = *number - 1;
    m_values.duration = *duration;
    QDialog::accept();
}

}  // namespace tesk::animation
