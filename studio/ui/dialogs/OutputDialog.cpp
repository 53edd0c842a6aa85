/*
 * Edits an Output action: its text, plus one of three destinations held as radio buttons indexed 0
 * to 2 (Status Line, Console, Popup Box). The ">" button opens an EmbeddedExpressionMenu. A text
 * chosen there goes through RememberedSelection::replace on the text field. The constructor copies
 * the action in, and an out-of-range destination becomes 0. apply writes back the text and the
 * checked destination.
 */
#include "studio/ui/dialogs/OutputDialog.h"

#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/ui/dialogs/DialogText.h"
#include "studio/ui/dialogs/EmbeddedExpressionMenu.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tesk {

OutputDialog::OutputDialog(const OutputAction& action, QWidget* parent)
    : QDialog(parent), m_text(new QLineEdit(this)), m_more(new QPushButton(QStringLiteral(">"), this)),
      m_menu(new EmbeddedExpressionMenu(this)),
      m_destinations{new QRadioButton(QStringLiteral("&Status Line")),
                     new QRadioButton(QStringLiteral("&Console (Debug)")),
                     new QRadioButton(QStringLiteral("&Popup Box"))}
{
    setWindowTitle(QStringLiteral("Output"));
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setMinimumWidth(320);
    m_text->setText(toQt(action.text()));
    // The selection helper wraps the text field after the action's text is in place.
    m_selection = std::make_unique<RememberedSelection>(m_text);
    m_more->setObjectName(QStringLiteral("embedded"));
    m_more->setToolTip(QStringLiteral("Insert an embedded expression"));
    // A width of the button's hint height plus 4 makes the ">" button about square.
    m_more->setFixedWidth(m_more->sizeHint().height() + 4);
    connect(m_more, &QPushButton::clicked, this,
            [this] { m_menu->exec(m_more->mapToGlobal(QPoint(m_more->width(), 0))); });
    // The chosen expression text goes to RememberedSelection::replace rather than straight into
    // the field.
    connect(m_menu, &EmbeddedExpressionMenu::textChosen, this, [this](const QString& text) { m_selection->replace(text); });

    auto* label = new QLabel(QStringLiteral("&Output:"), this);
    label->setBuddy(m_text);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(m_text, 1);
    textRow->addWidget(m_more);
    auto* group = new QGroupBox(QStringLiteral("Directed to:"), this);
    auto* groupLayout = new QVBoxLayout(group);
    for (QRadioButton* button : m_destinations)
        groupLayout->addWidget(button);
    const int destination = action.destination();
    // An out-of-range destination falls back to index 0. For example, -1 or 7 checks Status Line.
    m_destinations[destination >= 0 && destination < 3 ? destination : 0]->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(textRow);
    layout->addWidget(group);
    layout->addWidget(okCancelButtons(this));
    m_text->setFocus();
}

OutputDialog::~OutputDialog() = default;

QRadioButton* OutputDialog::destinationButton(int destination) const
{
    // For any index outside 0 to 2 this returns nullptr rather than indexing the array.
    return destination >= 0 && destination < 3 ? m_destinations[destination] : nullptr;
}

void OutputDialog::apply(OutputAction& action) const
{
    action.setText(toStd(m_text->text()));
    // Only a checked button sets the destination. If none is checked, the action keeps its
    // previous destination.
    for (int destination = 0; destination < 3; ++destination) {
        if (m_destinations[destination]->isChecked())
            action.setDestination(destination);
    }
}

}  // namespace tesk
