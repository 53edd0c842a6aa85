#pragma once

#include "plugins/animation/ui/EditValues.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace tesk::animation {

class ColourSwatch;

// "Border": the edges that have a border, its style, width (1 to 50) and colour.
class BorderDialog : public QDialog {
    Q_OBJECT

public:
    explicit BorderDialog(const BorderValues& values, QWidget* parent = nullptr);

    const BorderValues& values() const { return m_values; }

    // The edge boxes in the order Top, Left, Right, Bottom.
    QCheckBox* edge(int index) const { return m_edges[static_cast<std::size_t>(index)]; }
    QButtonGroup* style() const { return m_style; }
    QLineEdit* width() const { return m_width; }
    ColourSwatch* swatch() const { return m_swatch; }

    void accept() override;

private:
    BorderValues m_values;
    std::array<QCheckBox*, 4> m_edges{};
    QButtonGroup* m_style;
    QLineEdit* m_width;
    ColourSwatch* m_swatch;
};

// The style radio buttons (ids 0 to 3, Up, Down, Bump, Dip) in a group box "Style".
QGroupBox* makeBorderStyleGroup(QButtonGroup* group, const QStringList& labels, QWidget* parent);

}  // namespace tesk::animation
