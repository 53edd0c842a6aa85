#pragma once

#include <QHeaderView>

class QTreeView;

namespace tesk {

// A header that measures its sections in its own font. Qt's header measures in a
// bold copy of it, to leave room for a highlighted section; these headers
// highlight none, and measuring in bold would load a second font at start-up.
class PlainHeaderView : public QHeaderView {
    Q_OBJECT

public:
    // Puts a new plain header on a tree view, set up as the view's own header.
    static void install(QTreeView& view);

    explicit PlainHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace tesk
