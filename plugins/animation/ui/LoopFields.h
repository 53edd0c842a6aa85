#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace tesk::animation {

// "Loop Indefinately" and the number of loops: the box is ticked exactly for 0
// loops, and the number can be typed only while it is not.
class LoopFields : public QObject {
    Q_OBJECT

public:
    LoopFields(std::int32_t loops, QWidget* parent);

    QCheckBox* indefinitely() const { return m_indefinitely; }
    QLineEdit* loops() const { return m_loops; }

    // 0 when ticked, else the number typed (0 to 10000); nothing after the range
    // message.
    std::optional<std::int32_t> read() const;

private:
    QCheckBox* m_indefinitely;
    QLineEdit* m_loops;
};

}  // namespace tesk::animation
