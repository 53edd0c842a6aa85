#include "studio/ui/views/PainterContext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace tesk {

namespace {

QRect toQRect(const Rect& rect)
{
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

constexpr int kActionFontHeight = 14;
// Arial's em at that height (its cell is 1.117 em, as Liberation Sans's is): the
// font is measured at this size, so that the usual answer reuses the font
// measured instead of loading a second one.
constexpr int kExpectedEm = 13;

// Arial of height 14: the height of its character cell (ascent and descent), as
// a font asked for by its height has, so its em is somewhat smaller; three lines
// of a box's text then fit the box. A font's cell grows in proportion to its em,
// so one measure at any size gives the em.
QFont makeActionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setWeight(QFont::Normal);
    font.setPixelSize(kExpectedEm);
    const QFontMetricsF metrics(font);
    const qreal cell = metrics.ascent() + metrics.descent();
    if (cell > 0)
        font.setPixelSize(std::max(1, qRound(kActionFontHeight * kExpectedEm / cell)));
    return font;
}

const QFont& actionFont()
{
    static const QFont font = makeActionFont();
    return font;
}

}  // namespace

PainterContext::PainterContext(QPainter& painter) : m_painter(painter)
{
    m_painter.setPen(QPen(Qt::black, 0));
    m_painter.setFont(actionFont());
}

void PainterContext::useFill(Fill fill)
{
    m_painter.setPen(QPen(Qt::black, 0));
    m_painter.setBrush(fill == Fill::White ? Qt::white : Qt::black);
}

void PainterContext::drawRectangle(const Rect& rect, Fill fill)
{
    useFill(fill);
    // An outline drawn on the edges that the rectangle holds.
    m_painter.drawRect(toQRect(rect).adjusted(0, 0, -1, -1));
}

void PainterContext::drawRoundedRectangle(const Rect& rect, int cornerWidth, int cornerHeight, Fill fill)
{
    useFill(fill);
    m_painter.drawRoundedRect(toQRect(rect).adjusted(0, 0, -1, -1), cornerWidth / 2.0, cornerHeight / 2.0);
}

void PainterContext::drawPolygon(const std::vector<Point>& points, Fill fill)
{
    useFill(fill);
    QPolygon polygon;
    for (const Point& point : points)
        polygon << QPoint(point.x, point.y);
    m_painter.drawPolygon(polygon);
}

void PainterContext::drawLine(Point from, Point to)
{
    m_painter.setPen(QPen(Qt::black, 0));
    m_painter.drawLine(from.x, from.y, to.x, to.y);
}

void PainterContext::drawEllipse(const Rect& rect, Fill fill)
{
    useFill(fill);
    m_painter.drawEllipse(toQRect(rect).adjusted(0, 0, -1, -1));
}

void PainterContext::drawText(const std::string& text, const Rect& box, TextFormat format)
{
    QString shown = QString::fromLocal8Bit(text.c_str());
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    int flags = format.centered ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
    if (format.wordBreak)
        flags |= Qt::TextWordWrap;
    m_painter.setPen(Qt::black);
    // A third line of a box's text may reach into the box's bottom margin, which
    // is what lies between the text's rectangle and the box's edge.
    constexpr int kBottomMargin = 4;
    const QRect area = toQRect(box);
    m_painter.save();
    m_painter.setClipRect(area.adjusted(0, 0, 0, kBottomMargin), Qt::IntersectClip);
    m_painter.drawText(area, flags | Qt::TextDontClip, shown);
    m_painter.restore();
}

void PainterContext::drawImage(const Image16& image, Point topLeft)
{
    std::uint64_t key = 1469598103934665603ull;
    for (std::uint32_t pixel : image.pixels)
        key = (key ^ pixel) * 1099511628211ull;
    auto found = m_images.find(key);
    if (found == m_images.end()) {
        const QImage picture(reinterpret_cast<const uchar*>(image.pixels.data()), Image16::kSide, Image16::kSide,
                             QImage::Format_ARGB32);
        found = m_images.emplace(key, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)).first;
    }
    m_painter.drawImage(QPoint(topLeft.x, topLeft.y), found->second);
}

void PainterContext::drawSelectionFrame(const Rect& rect)
{
    // A hatched border four units wide just inside the box's outer edge.
    const QRect outer = toQRect(rect);
    QBrush hatch(Qt::black, Qt::BDiagPattern);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(hatch);
    QRegion band = QRegion(outer).subtracted(QRegion(outer.adjusted(4, 4, -4, -4)));
    for (const QRect& part : band)
        m_painter.drawRect(part);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(Qt::black, 0));
}

}  // namespace tesk
