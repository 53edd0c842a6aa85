/*
 * Gathers the helpers that the dialogs share: conversion of 8-bit project text through the local
 * code page, the standard OK/Cancel and "..." buttons, and RememberedSelection, which tracks a
 * line edit's caret and selection while it has the focus so that text chosen elsewhere can be
 * inserted there later.
 */
#include "studio/ui/dialogs/DialogText.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QToolButton>

namespace tesk {

QString toQt(const std::string& text)
{
    // The explicit length converts the whole string, including any zero bytes.
    return QString::fromLocal8Bit(text.c_str(), static_cast<qsizetype>(text.size()));
}

std::string toStd(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

QDialogButtonBox* okCancelButtons(QDialog* dialog, bool withCancel)
{
    auto* buttons = new QDialogButtonBox(withCancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                    : QDialogButtonBox::Ok,
                                         dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QToolButton* browseButton(QWidget* parent, const QString& objectName)
{
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("..."));
    button->setObjectName(objectName);
    return button;
}

RememberedSelection::RememberedSelection(QLineEdit* edit) : m_edit(edit)
{
    // Both signals share this lambda, which reads the edit's state and not the signal arguments.
    auto track = [this] {
        // Leaving the field clears its selection; keep the last one made in it.
        if (!m_edit->hasFocus())
            return;
        if (m_edit->hasSelectedText()) {
            m_start = m_edit->selectionStart();
            m_length = static_cast<int>(m_edit->selectedText().size());
        } else {
            m_start = m_edit->cursorPosition();
            m_length = 0;
        }
    };
    QObject::connect(edit, &QLineEdit::selectionChanged, edit, track);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, track);
}

void RememberedSelection::replace(const QString& text)
{
    const int size = static_cast<int>(m_edit->text().size());
    // Before the user has been in the field, insert at the end of its text.
    const int start = m_start < 0 ? size : qBound(0, m_start, size);
    const int length = qBound(0, m_length, size - start);
    m_edit->setSelection(start, length);
    m_edit->insert(text);  // undoable, like typing
    // The caret goes after the insertion; inserting "xyz" at 4 makes the next start 7, so repeated
    // picks follow one another.
    m_start = start + static_cast<int>(text.size());
    m_length = 0;
    m_edit->setFocus();
}

}  // namespace tesk
