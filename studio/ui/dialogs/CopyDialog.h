#pragma once

#include "studio/core/publish/PublishCopy.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tesk {

// "Copy": the modeless progress window of a publish copy. Between files it lets
// pending events through, so its Cancel button stops the copy before the next file.
class CopyDialog : public QDialog, public CopyProgress {
    Q_OBJECT

public:
    explicit CopyDialog(QWidget* parent = nullptr);

    void begin(int count) override;
    void showFile(const std::string& text, int position) override;
    bool cancelled() const override { return m_cancelled; }
    void end() override;

    QLabel* textLine() const { return m_text; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void reject() override;

private:
    QLabel* m_text;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    bool m_cancelled = false;
};

}  // namespace tesk
