#pragma once

#include "plugins/animation/ui/EditValues.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace tesk::animation {

class PathPreview;

// "Coordinates": the points of a user-defined path, listed and drawn to scale
// over an object of the given size. Points are inserted before or after the
// selected one (through "Coordinate" or by a click in the preview), edited by a
// double-click and removed.
class CoordinatesDialog : public QDialog {
    Q_OBJECT

public:
    CoordinatesDialog(const PointList& points, int objectWidth, int objectHeight, QWidget* parent = nullptr);

    const PointList& points() const { return m_points; }

    QListWidget* list() const { return m_list; }
    QPushButton* insertBeforeButton() const { return m_insertBefore; }
    QPushButton* insertAfterButton() const { return m_insertAfter; }
    QPushButton* removeButton() const { return m_remove; }
    PathPreview* preview() const { return m_preview; }

    static QString lineText(std::int32_t x, std::int32_t y);

private:
    void insertAsked(bool before);
    void insertPoint(std::size_t position, std::int32_t x, std::int32_t y);
    void editPoint();
    void removePoint();
    void rebuild(int selected);
    void updateButtons();
    int selectedRow() const;
    // After the selected point, or at the top without one.
    std::size_t positionAfterSelected() const;

    PointList m_points;
    QListWidget* m_list;
    QPushButton* m_insertBefore;
    QPushButton* m_insertAfter;
    QPushButton* m_remove;
    PathPreview* m_preview;
};

}  // namespace tesk::animation
