/*
 * Lists every cursor shape by name in a combo whose row is the cursor number, preselects the
 * action's cursor, and writes the chosen row back through apply().
 */
#include "studio/ui/dialogs/CursorDialog.h"

#include "studio/core/actions/builtin/CursorAction.h"
#include "studio/ui/dialogs/DialogText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace tesk {

CursorDialog::CursorDialog(const CursorAction& action, QWidget* parent) : QDialog(parent), m_list(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Cursor"));
    m_list->setObjectName(QStringLiteral("cursor"));
    for (int cursor = 0; cursor < CursorAction::kCursorCount; ++cursor)
        m_list->addItem(toQt(CursorAction::cursorName(cursor)));
    const int current = action.cursor();
    // A stored value that is negative or kCursorCount or more leaves no row chosen, so cursor()
    // returns -1 until the user picks a row.
    m_list->setCurrentIndex(current >= 0 && current < CursorAction::kCursorCount ? current : -1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(okCancelButtons(this));
}

int CursorDialog::cursor() const
{
    return m_list->currentIndex();
}

void CursorDialog::apply(CursorAction& action) const
{
    action.setCursor(cursor());
}

}  // namespace tesk
