/*
 * Asks for the name of an inserted object, starting from a proposal that is fully selected so that
 * typing replaces it. accept passes the text to the caller's check and keeps the dialog open when
 * the check refuses. reject does not cancel. It puts the proposal back and goes through accept, so
 * the dialog only closes with a name that passed the check.
 */
#include "studio/ui/dialogs/NameDialog.h"

#include "studio/ui/dialogs/DialogText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

namespace tesk {

NameDialog::NameDialog(const std::string& proposal, NameCheck nameAccepted, QWidget* parent)
    : QDialog(parent), m_proposal(proposal), m_nameAccepted(std::move(nameAccepted)), m_name(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Name"));
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setText(toQt(proposal));
    m_name->selectAll();
    auto* note = new QLabel(QStringLiteral("This name will be used to communicate with another Ovix on the same HTML "
                                           "page.  Make sure a Ovix with this name exists on your HTML page before "
                                           "attempting to run the page."),
                            this);
    note->setWordWrap(true);
    note->setMinimumWidth(360);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), m_name);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(okCancelButtons(this, false));
    m_name->setFocus();
}

std::string NameDialog::name() const
{
    return toStd(m_name->text());
}

void NameDialog::accept()
{
    // An empty NameCheck counts as accepting every name. On a refusal the text is selected again
    // so the user can type over it.
    if (m_nameAccepted && !m_nameAccepted(name())) {
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    QDialog::accept();
}

void NameDialog::reject()
{
    // Escape or the close button throws away whatever was typed. The proposal then goes through
    // accept, and if the check refuses it, the dialog stays open.
    m_name->setText(toQt(m_proposal));
    accept();
}

}  // namespace tesk
