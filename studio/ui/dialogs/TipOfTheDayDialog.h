#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tesk {

class MessagePort;
class SettingsPort;
class TipsFile;

// "Tip Of The Day": one tip of the tips file at a time, "&Next Tip" for the next,
// and whether the tips are offered at start-up. The reading position is kept
// for the next time.
class TipOfTheDayDialog : public QDialog {
    Q_OBJECT

public:
    TipOfTheDayDialog(SettingsPort& settings, const QString& tipsPath, QWidget* parent = nullptr);
    TipOfTheDayDialog(SettingsPort& settings, MessagePort& messages, const QString& tipsPath, QWidget* parent = nullptr);
    ~TipOfTheDayDialog() override;

    // Whether the dialog is offered at program start (profile "Tip"/"StartUp" is 0).
    static bool shownAtStartUp(const SettingsPort& settings);

    QString tipText() const;
    QPushButton* nextButton() const { return m_next; }
    QCheckBox* startUpCheck() const { return m_startUp; }

    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showNextTip();

    std::unique_ptr<TipsFile> m_tips;
    QWidget* m_frame = nullptr;
    QLabel* m_tip = nullptr;
    QCheckBox* m_startUp = nullptr;
    QPushButton* m_next = nullptr;
};

}  // namespace tesk
