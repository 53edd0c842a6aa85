/*
 * Builds the dialog that edits an Internet action's URL and target frame, both as editable combo
 * boxes. The URL box is filled from the shared URL history with the action's URL shown. The target
 * box offers four standard frame names but takes any typed text. apply copies both texts into an
 * action. accept adds the typed URL to the history before closing, so a cancelled dialog leaves
 * the history as it was.
 */
#include "studio/ui/dialogs/InternetDialog.h"

#include "studio/core/actions/builtin/InternetAction.h"
#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/dialogs/DialogText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace tesk {

InternetDialog::InternetDialog(const InternetAction& action, DialogHistories& histories, QWidget* parent)
    : QDialog(parent), m_histories(histories), m_url(new QComboBox(this)), m_target(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Internet Action"));
    m_url->setObjectName(QStringLiteral("url"));
    DialogHistories::makeEditable(m_url);
    m_url->setMinimumContentsLength(40);
    DialogHistories::fill(m_url, histories.urls, action.url());
    m_target->setObjectName(QStringLiteral("target"));
    DialogHistories::makeEditable(m_target);
    // These names are only offers. setEditText below then shows the action's own frame, even one
    // that is not in the list.
    m_target->addItems({QStringLiteral("_self"), QStringLiteral("_parent"), QStringLiteral("_top"),
                        QStringLiteral("_blank")});
    m_target->setEditText(toQt(action.targetFrame()));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&URL (Internet Address):"), m_url);
    form->addRow(QStringLiteral("&Target:"), m_target);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancelButtons(this));
    m_url->setFocus();
}

void InternetDialog::apply(InternetAction& action) const
{
    // currentText is the edit text, so a URL typed by hand is taken even when it is not in the
    // history.
    action.setUrl(toStd(m_url->currentText()));
    action.setTargetFrame(toStd(m_target->currentText()));
}

void InternetDialog::accept()
{
    // Only the URL is remembered here, because the target frame has no history list.
    DialogHistories::remember(m_histories.urls, toStd(m_url->currentText()));
    QDialog::accept();
}

}  // namespace tesk
