/*
 * Implements the colour button. It paints its face in the current colour with a raised bevel,
 * opens a QColorDialog when clicked, and through setColour repaints and signals only on a real
 * change. toQColor and fromQColor convert between the model's Colour and QColor through the red,
 * green and blue parts.
 */
#include "plugins/animation/ui/ColourSwatch.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tesk::animation {

namespace {

// Bevel thickness in pixels; the focus frame sits twice this far in.
constexpr int kBevel = 2;

}  // namespace

QColor toQColor(Colour colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

Colour fromQColor(const QColor& colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}

ColourSwatch::ColourSwatch(Colour colour, QWidget* parent) : QPushButton(parent), m_colour(colour)
{
    // Not auto-default, so gaining focus does not make it the dialog's default button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ColourSwatch::choose);
}

void ColourSwatch::setColour(Colour colour)
{
    // The same colour causes no repaint and no signal.
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
    emit colourChanged(colour);
}

QSize ColourSwatch::sizeHint() const
{
    return QSize(48, 24);
}

// The face filled with the colour, a raised bevel inside the edge and, with the
// focus, the focus rectangle further in.
void ColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, toQColor(m_colour));
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    for (int i = 0; i < kBevel; ++i) {
        // Ring i is inset by i pixels, so with kBevel 2 the lines lie 0 and 1 pixel in from the
        // edge.
        const QRect edge = face.adjusted(i, i, -i, -i);
        painter.setPen(light);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(shadow);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = face.adjusted(2 * kBevel, 2 * kBevel, -2 * kBevel, -2 * kBevel);
        option.backgroundColor = toQColor(m_colour);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ColourSwatch::choose()
{
    QColorDialog chooser(toQColor(m_colour), window());
    // Cancel or an invalid colour leaves the current colour unchanged.
    if (chooser.exec() == QDialog::Accepted && chooser.selectedColor().isValid())
        setColour(fromQColor(chooser.selectedColor()));
}

}  // namespace tesk::animation
