#pragma once

#include "plugins/animation/ui/EditValues.h"

#include <QPointF>
#include <QWidget>

#include <optional>

namespace tesk::animation {

// The path of a Coordinates editor drawn to scale: the area inside a 3-pixel
// margin stands for the object (width × height pixels). Each point is a small
// circle, lines join the points in path order with an arrowhead showing the
// direction, the first point is marked and the selected one filled. Releasing
// the left button inside the area asks for a point there.
class PathPreview : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMargin = 3;

    PathPreview(int objectWidth, int objectHeight, QWidget* parent = nullptr);

    void setPoints(const PointList& points, int selected);

    // The area that stands for the object.
    QRect insetRect() const;
    // Where a point of the object is drawn; far outside the widget for a point far
    // outside the object (any 32-bit coordinate is held exactly).
    QPointF toPreview(std::int32_t x, std::int32_t y) const;
    // The point of the object under a position of this widget; nothing outside it.
    std::optional<QPoint> toObject(QPoint position) const;

    QSize sizeHint() const override;

signals:
    void pointChosen(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool canScale() const;

    int m_width;
    int m_height;
    PointList m_points;
    int m_selected = -1;
};

}  // namespace tesk::animation
