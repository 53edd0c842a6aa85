/*
 * Converts 16-by-16 Image16 pictures into Qt images, pixmaps and icons, and draws two small
 * graphics used by the views: the green check mark for events with actions and a focus frame drawn
 * in the highlight colour.
 */
#include "studio/ui/views/ViewImages.h"

#include <QFrame>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tesk::view_images {

namespace {
constexpr int kSide = Image16::kSide;
}

// Pixels are stored row-major, so pixel (x 3, y 2) is index 2*16+3 = 35; each value is written as
// an ARGB32 QRgb.
QImage toImage(const Image16& image)
{
    QImage result(kSide, kSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSide; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < kSide; ++x)
            line[x] = image.pixels[static_cast<std::size_t>(y * kSide + x)];
    }
    return result;
}

QPixmap toPixmap(const std::optional<Image16>& image)
{
    if (image)
        return QPixmap::fromImage(toImage(*image));
    // A missing image becomes a transparent square of the same size, so rows still keep their
    // alignment.
    QPixmap blank(kSide, kSide);
    blank.fill(Qt::transparent);
    return blank;
}

QIcon toIcon(const std::optional<Image16>& image)
{
    return QIcon(toPixmap(image));
}

QPixmap actionsMark()
{
    QPixmap mark(kSide, kSide);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 100, 0), 1));
    painter.setBrush(QColor(220, 245, 220));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    QPainterPath check;
    check.moveTo(4, 8.5);
    check.lineTo(7, 11.5);
    check.lineTo(12.5, 4.5);
    painter.setPen(QPen(QColor(0, 120, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(check);
    return mark;
}

void drawFocusFrame(QFrame& view)
{
    QPainter painter(&view);
    // At least 1 pixel even when the view has no frame; the half-width inset keeps the whole
    // stroke inside the widget, for example a width of 2 is inset by 1.
    const int width = std::max(1, view.frameWidth());
    QPen pen(view.palette().color(QPalette::Active, QPalette::Highlight), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = width / 2.0;
    painter.drawRect(QRectF(view.rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace tesk::view_images
