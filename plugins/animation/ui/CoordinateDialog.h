#pragma once

#include <QDialog>

#include <cstdint>

class QLineEdit;

namespace tesk::animation {

// "Coordinate": the X and Y of one point of a path, any integers.
class CoordinateDialog : public QDialog {
    Q_OBJECT

public:
    CoordinateDialog(std::int32_t x, std::int32_t y, QWidget* parent = nullptr);

    std::int32_t x() const { return m_x; }
    std::int32_t y() const { return m_y; }

    QLineEdit* xField() const { return m_xField; }
    QLineEdit* yField() const { return m_yField; }

    void accept() override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
    QLineEdit* m_xField;
    QLineEdit* m_yField;
};

}  // namespace tesk::animation
