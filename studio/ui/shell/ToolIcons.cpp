/*
 * Builds the toolbar icons from vector drawings instead of image files. Each icon is a
 * ToolIconEngine holding one ToolIcon kind. Its paint() centres the largest square that fits in
 * the target, scales the 16-unit grid onto it, dims the disabled mode and calls the matching draw
 * function. pixmap() renders through paint() onto a transparent pixmap, so every size and mode
 * comes from the same drawing.
 */
#include "studio/ui/shell/ToolIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace tesk {

namespace {

// The pictures are drawn on a grid of 16 by 16 units, scaled to the size asked.
constexpr qreal kGrid = 16.0;

// Shared by the page's outline and its folded corner.
const QColor kOutline(0x40, 0x40, 0x40);

// The half-unit coordinates put the one-unit pen on pixel centres at 16 pixels, so the lines stay
// sharp there.
void drawPage(QPainter& painter)
{
    painter.setPen(QPen(kOutline, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF(
        {QPointF(3.5, 1.5), QPointF(9.5, 1.5), QPointF(12.5, 4.5), QPointF(12.5, 14.5), QPointF(3.5, 14.5)}));
    painter.setBrush(QColor(0xd8, 0xd8, 0xd8));
    // The folded corner, shaded over the page's cut corner.
    painter.drawPolygon(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
}

void drawFolder(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x8a, 0x64, 0x10), 1.0));
    painter.setBrush(QColor(0xd9, 0xa4, 0x2b));
    // Back of the folder with its tab, then the lighter open front drawn over it.
    painter.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(5.5, 3.5), QPointF(7.0, 5.0), QPointF(13.5, 5.0),
                                   QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
    painter.setBrush(QColor(0xf3, 0xc9, 0x5a));
    painter.drawPolygon(
        QPolygonF({QPointF(1.5, 13.5), QPointF(4.0, 7.5), QPointF(15.0, 7.5), QPointF(13.5, 13.5)}));
}

void drawDisk(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x1f, 0x3f, 0x70), 1.0));
    painter.setBrush(QColor(0x3b, 0x6f, 0xb6));
    // Disk body, then the white label, the grey shutter and the shutter's slot in the body colour.
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13.0, 13.0), 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.0, 2.0, 8.0, 5.0));
    painter.setBrush(QColor(0xc8, 0xc8, 0xc8));
    painter.drawRect(QRectF(4.5, 9.5, 7.0, 5.0));
    painter.setBrush(QColor(0x3b, 0x6f, 0xb6));
    painter.drawRect(QRectF(9.0, 10.5, 1.5, 3.0));
}

// Most of a circle turning clockwise, its arrowhead at the top pointing right.
void drawRefresh(QPainter& painter)
{
    const QColor green(0x2e, 0x8b, 0x3a);
    const QRectF circle(3.0, 3.0, 10.0, 10.0);
    // Starting at 20 degrees and sweeping -290 ends at -270 degrees, the top of the circle.
    constexpr qreal kStart = 20.0;
    constexpr qreal kSweep = -290.0;
    QPainterPath arc;
    arc.arcMoveTo(circle, kStart);
    arc.arcTo(circle, kStart, kSweep);
    painter.setPen(QPen(green, 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);

    // The way the arc runs at its end: angles count anticlockwise, y grows
    // downwards, and a negative sweep runs clockwise.
    const qreal end = (kStart + kSweep) * M_PI / 180.0;
    const QPointF tip = arc.currentPosition();
    // At -270 degrees this gives (1, 0), pointing right; across is then (0, -1), at right angles
    // to the arc's end.
    const QPointF along(std::sin(end), std::cos(end));
    const QPointF across(along.y(), -along.x());
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    // A triangle with its point 3 units ahead of the arc's end and a 6-unit base across it.
    painter.drawPolygon(QPolygonF({tip + along * 3.0, tip + across * 3.0, tip - across * 3.0}));
}

class ToolIconEngine : public QIconEngine {
public:
    explicit ToolIconEngine(ToolIcon kind) : m_kind(kind) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // A 32 by 24 target gives a 24-unit square, offset 4 to the right.
        const qreal side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        // At 24 pixels the scale is 1.5, so the 16-unit drawings fill the square.
        painter->scale(side / kGrid, side / kGrid);
        draw(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // The transparent fill keeps everything outside the drawing see-through.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    // Every size can be drawn, so the requested size is returned unchanged.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("ToolIconEngine"); }
    // A copy keeps only the kind, which is all the drawing depends on.
    QIconEngine* clone() const override { return new ToolIconEngine(m_kind); }

private:
    void draw(QPainter& painter) const
    {
        switch (m_kind) {
        case ToolIcon::NewProject: drawPage(painter); break;
        case ToolIcon::OpenProject: drawFolder(painter); break;
        case ToolIcon::SaveProject: drawDisk(painter); break;
        case ToolIcon::Refresh: drawRefresh(painter); break;
        }
    }

    ToolIcon m_kind;
};

}  // namespace

QIcon toolIcon(ToolIcon kind)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new ToolIconEngine(kind));
}

}  // namespace tesk
