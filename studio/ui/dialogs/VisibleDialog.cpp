/*
 * Shows a VisibleAction's flag as a Show/Hide pair of radio buttons in an OK/Cancel dialog. The
 * action is read only when the dialog is built and is changed only when apply is called.
 */
#include "studio/ui/dialogs/VisibleDialog.h"

#include "studio/core/actions/builtin/VisibleAction.h"
#include "studio/ui/dialogs/DialogText.h"

#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tesk {

VisibleDialog::VisibleDialog(const VisibleAction& action, QWidget* parent)
    : QDialog(parent), m_show(new QRadioButton(QStringLiteral("&Show"), this)),
      m_hide(new QRadioButton(QStringLiteral("&Hide"), this))
{
    setWindowTitle(QStringLiteral("Visible"));
    (action.visible() ? m_show : m_hide)->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_show);
    layout->addWidget(m_hide);
    layout->addWidget(okCancelButtons(this));
}

void VisibleDialog::apply(VisibleAction& action) const
{
    // setVisible is given 1 or 0, not a bool.
    action.setVisible(m_show->isChecked() ? 1 : 0);
}

}  // namespace tesk
