/*
 * Draws object-space points scaled into a margin-inset area and maps left clicks back to object
 * coordinates. setPoints stores the points and the selection and schedules a repaint. paintEvent
 * maps each point with toPreview, clips each joining segment with clipped, puts an arrow on long
 * pieces and draws a ring on each visible point. mouseReleaseEvent emits pointChosen only where
 * toObject finds the object. Both mappings need canScale, which is false when the object size is
 * zero or the inset has no room.
 */
#include "plugins/animation/ui/PathPreview.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tesk::animation {

namespace {

// Ring radius in pixels. The start ring is twice this, and the visible box is grown by three times
// it so that rings of points just off the edge still show.
constexpr int kRadius = 3;
constexpr double kArrowLength = 7.0;
constexpr double kArrowHalfWidth = 3.5;

// An arrowhead in the middle of the line, pointing along it.
QPolygonF arrowhead(const QLineF& line)
{
    // The triangle is centred on the midpoint: the tip is half an arrow length ahead along the
    // unit direction and the base half a length behind, widened each way along the perpendicular.
    // The length must be nonzero, which paintEvent's 21-pixel minimum guarantees.
    const QPointF tip = line.pointAt(0.5) + (line.p2() - line.p1()) / line.length() * (kArrowLength / 2);
    const QPointF back = tip - (line.p2() - line.p1()) / line.length() * kArrowLength;
    const QPointF across = QPointF(-(line.dy()), line.dx()) / line.length() * kArrowHalfWidth;
    return QPolygonF({tip, back + across, back - across});
}

// The part of the line inside the box (Liang and Barsky), or nothing: points far
// outside the preview are not handed to the painter, whose coordinates are not
// meant for billions of pixels.
std::optional<QLineF> clipped(const QLineF& line, const QRectF& box)
{
    double enter = 0.0;
    double leave = 1.0;
    const double dx = line.dx();
    const double dy = line.dy();
    // Each call tests one edge: towards is the line's motion against that edge and room is how far
    // the start lies inside it. With zero motion the line is kept only if the start is inside;
    // otherwise the crossing raises enter or lowers leave. Example: (0,0)–(100,0) against left 10
    // and right 50 gives enter 0.1 and leave 0.5, so (10,0)–(50,0).
    const auto clipBy = [&](double towards, double room) {
        if (towards == 0.0)
            return room >= 0.0;
        const double at = room / towards;
        if (towards < 0.0)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
        return enter <= leave;
    };
    if (!clipBy(-dx, line.x1() - box.left()) || !clipBy(dx, box.right() - line.x1()) ||
        !clipBy(-dy, line.y1() - box.top()) || !clipBy(dy, box.bottom() - line.y1()))
        return std::nullopt;
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

}  // namespace

PathPreview::PathPreview(int objectWidth, int objectHeight, QWidget* parent)
    : QWidget(parent), m_width(objectWidth), m_height(objectHeight)
{
    setObjectName(QStringLiteral("pathPreview"));
    setMinimumSize(2 * kMargin + 40, 2 * kMargin + 40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
}

QSize PathPreview::sizeHint() const
{
    return QSize(240, 240);
}

void PathPreview::setPoints(const PointList& points, int selected)
{
    m_points = points;
    m_selected = selected;
    update();
}

QRect PathPreview::insetRect() const
{
    return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

bool PathPreview::canScale() const
{
    const QRect inset = insetRect();
    return m_width > 0 && m_height > 0 && inset.width() > 0 && inset.height() > 0;
}

QPointF PathPreview::toPreview(std::int32_t x, std::int32_t y) const
{
    const QRect inset = insetRect();
    const double scaleX = static_cast<double>(m_width) / inset.width();
    const double scaleY = static_cast<double>(m_height) / inset.height();
    // The scale is object pixels per preview pixel, and the quotient is truncated toward zero
    // before the offset. Example: an object 400 wide on a 200-pixel inset with left 3 gives scale
    // 2, so x 101 lands at 50 + 3 = 53. Callers must have checked canScale.
    return QPointF(std::trunc(x / scaleX) + inset.left(), std::trunc(y / scaleY) + inset.top());
}

std::optional<QPoint> PathPreview::toObject(QPoint position) const
{
    if (!canScale())
        return std::nullopt;
    const QRect inset = insetRect();
    const double scaleX = static_cast<double>(m_width) / inset.width();
    const double scaleY = static_cast<double>(m_height) / inset.height();
    // This is the inverse scaling, again truncated toward zero. The bounds test below includes the
    // width and height themselves.
    const double x = std::trunc((position.x() - inset.left()) * scaleX);
    const double y = std::trunc((position.y() - inset.top()) * scaleY);
    if (x < 0 || x > m_width || y < 0 || y > m_height)
        return std::nullopt;
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

void PathPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inset = insetRect();
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(inset, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(inset.adjusted(-1, -1, 0, 0));
    if (!canScale() || m_points.size() == 0)
        return;
    painter.setClipRect(inset);
    painter.setRenderHint(QPainter::Antialiasing);

    // The painted area with room for a point's rings: what lies beyond is cut off.
    const QRectF shown = QRectF(inset).adjusted(-3 * kRadius, -3 * kRadius, 3 * kRadius, 3 * kRadius);
    std::vector<QPointF> drawn;
    for (std::size_t i = 0; i < m_points.size(); ++i)
        drawn.push_back(toPreview(m_points.x[i], m_points.y[i]));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    // Lines and arrows use the clipped pieces, so an arrow marks the middle of the visible part
    // and is left off when that part is 21 pixels or shorter.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        const std::optional<QLineF> line = clipped(QLineF(drawn[i - 1], drawn[i]), shown);
        if (!line)
            continue;
        painter.drawLine(*line);
        if (line->length() > 3 * kArrowLength)
            painter.drawPolygon(arrowhead(*line));
    }
    const QPointF ring(kRadius, kRadius);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // A point outside the grown box gets no ring at all.
        if (!shown.contains(drawn[i]))
            continue;
        // With the default m_selected of -1, no point is highlighted.
        const bool selected = static_cast<int>(i) == m_selected;
        painter.setBrush(selected ? palette().color(QPalette::Highlight) : QColor(Qt::white));
        painter.drawEllipse(QRectF(drawn[i] - ring, drawn[i] + ring));
        if (i == 0) {
            // The start: a second ring around the first point.
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(drawn[i] - 2 * ring, drawn[i] + 2 * ring));
        }
    }
}

void PathPreview::mouseReleaseEvent(QMouseEvent* event)
{
    // Other buttons go to QWidget; a left release outside the object emits nothing.
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    if (const std::optional<QPoint> point = toObject(event->position().toPoint()))
        emit pointChosen(point->x(), point->y());
}

}  // namespace tesk::animation
