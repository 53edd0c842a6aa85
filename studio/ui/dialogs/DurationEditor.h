#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;

namespace tesk {

class MessagePort;

// Three fields for a duration in tenths of a second: minutes ":" seconds "."
// tenths. The Timer and Pause dialogs use it.
class DurationEditor : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxDuration = 35999;  // 59:59.9

    explicit DurationEditor(QWidget* parent = nullptr);

    // Splits the duration into the fields.
    void setDuration(int tenths);
    // The joined duration, or nothing after the standard range message (minutes
    // and seconds 0 to 59, tenths 0 to 9), with the focus on the refused field.
    std::optional<int> duration(MessagePort& messages) const;

    QLineEdit* minutesField() const { return m_minutes; }
    QLineEdit* secondsField() const { return m_seconds; }
    QLineEdit* tenthsField() const { return m_tenths; }

private:
    QLineEdit* m_minutes;
    QLineEdit* m_seconds;
    QLineEdit* m_tenths;
};

}  // namespace tesk
