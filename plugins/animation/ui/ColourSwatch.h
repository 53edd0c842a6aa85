#pragma once

#include "plugins/animation/model/Colour.h"

#include <QPushButton>

namespace tesk::animation {

// A push button whose face shows a colour. Clicking it opens the colour chooser
// on the current colour; a colour chosen with OK becomes current.
class ColourSwatch : public QPushButton {
    Q_OBJECT

public:
    explicit ColourSwatch(Colour colour, QWidget* parent = nullptr);

    Colour colour() const { return m_colour; }
    void setColour(Colour colour);

    QSize sizeHint() const override;

signals:
    void colourChanged(tesk::animation::Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();

    Colour m_colour;
};

QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);

}  // namespace tesk::animation
