/*
 * Measures header sections in the header's own font and fits such a header onto a tree view. A
 * section's size comes from the model's size hint when it gives one. Otherwise a style option is
 * filled with the section's text, icon and font, the style sizes it, and room for a sort arrow is
 * added when the header shows one.
 */
#include "studio/ui/shell/PlainHeaderView.h"

#include <QIcon>
#include <QStyleOptionHeader>
#include <QTreeView>

namespace tesk {

void PlainHeaderView::install(QTreeView& view)
{
    // Parented to the view, so the view's lifetime bounds the header's.
    auto* header = new PlainHeaderView(Qt::Horizontal, &view);
    // What a tree view sets on the header it makes for itself.
    header->setSectionsMovable(true);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view.setHeader(header);
}

PlainHeaderView::PlainHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

QSize PlainHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (!model())
        return {};
    // A size hint from the model replaces all measuring.
    const QVariant hint = model()->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
    if (hint.isValid())
        return hint.toSize();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QVariant decoration = model()->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    option.icon = decoration.value<QIcon>();
    if (option.icon.isNull())
        option.icon = QIcon(decoration.value<QPixmap>());
    const QVariant font = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    // The model's font for the section, when it has one, measures the text; otherwise the header's
    // own font does, never a bold copy.
    option.fontMetrics = font.canConvert<QFont>() ? QFontMetrics(font.value<QFont>()) : fontMetrics();
    QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    if (isSortIndicatorShown()) {
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
        // The arrow's room is the section's other dimension plus one header margin: an 80 by 20
        // section with a margin of 4 becomes 104 by 20.
        if (orientation() == Qt::Horizontal)
            size.rwidth() += size.height() + margin;
        else
            size.rheight() += size.width() + margin;
    }
    return size;
}

}  // namespace tesk
