/*
 * A modal editor for a comment: the constructor puts the text into a multi-line field, and text()
 * reads it back after OK.
 */
#include "studio/ui/dialogs/CommentDialog.h"

#include "studio/ui/dialogs/DialogText.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tesk {

CommentDialog::CommentDialog(const std::string& text, QWidget* parent) : QDialog(parent), m_text(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Comment"));
    m_text->setObjectName(QStringLiteral("comment"));
    m_text->setPlainText(toQt(text));
    // Tab moves focus on to the buttons instead of typing a tab into the comment.
    m_text->setTabChangesFocus(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(okCancelButtons(this));
    m_text->setFocus();
}

std::string CommentDialog::text() const
{
    return toStd(m_text->toPlainText());
}

}  // namespace tesk
