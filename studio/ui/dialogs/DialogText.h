#pragma once

#include <QString>

#include <string>

class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace tesk {

// Project texts are 8-bit in the system's code page.
QString toQt(const std::string& text);
std::string toStd(const QString& text);

// OK and Cancel (or only OK) wired to the dialog's accept() and reject().
QDialogButtonBox* okCancelButtons(QDialog* dialog, bool withCancel = true);
// The "..." button beside a file or name field.
QToolButton* browseButton(QWidget* parent, const QString& objectName);

// Remembers where the user last typed or selected in a line edit, so that a
// picker opened from a button (which takes the focus and clears the selection)
// can insert its text there.
class RememberedSelection {
public:
    explicit RememberedSelection(QLineEdit* edit);

    // Replaces the remembered selection (or inserts at the remembered caret) with
    // text, undoably, and selects nothing with the caret after the insertion.
    void replace(const QString& text);

private:
    QLineEdit* m_edit;
    int m_start = -1;
    int m_length = 0;
};

}  // namespace tesk
