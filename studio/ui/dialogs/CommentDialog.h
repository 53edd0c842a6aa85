#pragma once

#include <QDialog>

#include <string>

class QPlainTextEdit;

namespace tesk {

// "Comment": a multi-line text that the design canvas shows on a note.
class CommentDialog : public QDialog {
    Q_OBJECT

public:
    explicit CommentDialog(const std::string& text, QWidget* parent = nullptr);

    std::string text() const;
    QPlainTextEdit* textField() const { return m_text; }

private:
    QPlainTextEdit* m_text;
};

}  // namespace tesk
