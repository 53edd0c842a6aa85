#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tesk {

class ObjectRecord;

// "Embedded Expressions": encodes a text with embedded expressions the way an
// action parameter carries it, for authors who keep such texts in files.
class EmbeddedExpressionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit EmbeddedExpressionsDialog(ObjectRecord& record, QWidget* parent = nullptr);

    QPlainTextEdit* inputField() const { return m_input; }
    QPlainTextEdit* outputField() const { return m_output; }
    QPushButton* generateButton() const { return m_generate; }

private:
    void generate();

    ObjectRecord& m_record;
    QPlainTextEdit* m_input;
    QPlainTextEdit* m_output;
    QPushButton* m_generate;
};

}  // namespace tesk
