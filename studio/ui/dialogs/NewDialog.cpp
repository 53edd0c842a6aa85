/*
 * Offers two exclusive choices for a new project, the wizard or a blank document, with the wizard
 * checked first. The OK and Cancel buttons only end the dialog. The caller reads createWithWizard
 * afterwards.
 */
#include "studio/ui/dialogs/NewDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tesk {

// The radio buttons start without a parent. Adding them to the group's layout gives them the group
// as parent, and as siblings they exclude each other.
NewDialog::NewDialog(QWidget* parent)
    : QDialog(parent), m_wizard(new QRadioButton(QStringLiteral("Create With &Wizard"))),
      m_blank(new QRadioButton(QStringLiteral("&Blank Document")))
{
    setWindowTitle(QStringLiteral("New"));
    m_wizard->setObjectName(QStringLiteral("createWithWizard"));
    m_blank->setObjectName(QStringLiteral("blankDocument"));
    m_wizard->setChecked(true);

    auto* group = new QGroupBox(QStringLiteral("Type"), this);
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(m_wizard);
    choices->addWidget(m_blank);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

// This gives the checked choice even after Cancel, so the caller must check the result of exec
// first.
bool NewDialog::createWithWizard() const
{
    return m_wizard->isChecked();
}

}  // namespace tesk
