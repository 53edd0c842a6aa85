/*
 * Builds and maintains the event list. build makes one row per named event of the main object,
 * storing the event number, its image and its mark in item data roles, and sizes both columns.
 * Document changes that add or remove actions, replace a graph or load a file re-evaluate the
 * marks. The m_quiet flag separates the view's own row changes from the user's: currentRowChanged
 * emits eventChosen only while it is clear.
 */
#include "studio/ui/views/ViewEvent.h"

#include "studio/core/actions/ActionGraph.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/shell/PlainHeaderView.h"
#include "studio/ui/views/FirstUseHints.h"
#include "studio/ui/views/ViewImages.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tesk {

namespace {

constexpr int kImageSide = 16;
// Row icon: 16 for the mark, a 2-pixel gap, 16 for the image, giving 34 by 16.
constexpr int kMarkGap = 2;
// The mark sits left of the event's image, as a state image does.
constexpr QSize kRowIconSize(2 * kImageSide + kMarkGap, kImageSide);
constexpr int kEventHint = 503;

// Unmarked rows leave the mark area transparent, so every event image sits at x 18 and the names
// stay aligned.
QPixmap rowPixmap(const QPixmap& image, bool marked)
{
    QPixmap row(kRowIconSize);
    row.fill(Qt::transparent);
    QPainter painter(&row);
    if (marked) {
        // Static: drawn once and reused for every row.
        static const QPixmap mark = view_images::actionsMark();
        painter.drawPixmap(0, 0, mark);
    }
    painter.drawPixmap(kImageSide + kMarkGap, 0, image);
    return row;
}

bool graphHasActions(const ObjectRecord& main, int event)
{
    const ActionGraph* graph = main.eventGraph(event);
    // A graph with a single action leaves its event unmarked, as does an event with no graph.
    return graph && graph->count() > 1;
}

}  // namespace

ViewEvent::ViewEvent(ProjectDocument& document, const ViewServices& services, QWidget* parent)
    : QTreeWidget(parent), m_document(document), m_services(services)
{
    setAccessibleName(QStringLiteral("Events"));
    PlainHeaderView::install(*this);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(kRowIconSize);
    setSortingEnabled(false);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    setMouseTracking(true);

    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { currentRowChanged(current); });
    // Rows are built before the observer is registered, so no change can arrive halfway through
    // the build.
    build();
    m_document.addObserver(this);
}

ViewEvent::~ViewEvent()
{
    m_document.removeObserver(this);
}

void ViewEvent::build()
{
    // Clearing and adding rows can move the current item, and those moves must not reach
    // eventChosen.
    m_quiet = true;
    clear();
    const QString eventTitle = QStringLiteral("Event");
    const QString descriptionTitle = QStringLiteral("Description");
    setHeaderLabels({eventTitle, descriptionTitle});
    const QFontMetrics metrics(header()->font());
    setColumnWidth(1, metrics.horizontalAdvance(descriptionTitle) + 300);

    const ObjectRecord& main = m_document.mainObject();
    const int events = main.eventTotal();
    const QFontMetrics rowMetrics(font());
    QTreeWidgetItem* widest = nullptr;
    int widestAdvance = -1;
    for (int event = 0; event < events; ++event) {
        const std::string name = main.eventName(event);
        // Unnamed events get no row, so row and event number can differ: if event 1 has an empty
        // name, event 2 sits on row 1.
        if (name.empty())
            continue;
        auto* item = new QTreeWidgetItem(this);
        item->setText(0, QString::fromStdString(name));
        item->setText(1, QString::fromStdString(main.eventDescription(event)));
        item->setToolTip(1, item->text(1));
        item->setData(0, kEventRole, event);
        // The image is stored before setMarked, which reads it back to compose the icon.
        item->setData(0, kImageRole, view_images::toPixmap(main.eventImage(event)));
        setMarked(item, graphHasActions(main, event));
        const int advance = rowMetrics.horizontalAdvance(item->text(0));
        if (advance > widestAdvance) {
            widest = item;
            widestAdvance = advance;
        }
    }
    // Wide enough for the title and for every name beside its mark and image. Every
    // row has the same mark and image, so the row of the widest name is the widest
    // row; measuring it alone spares laying out every row before the view is shown.
    const int rowWidth = widest ? sizeHintForIndex(indexFromItem(widest, 0)).width() : 0;
    setColumnWidth(0, std::max(metrics.horizontalAdvance(eventTitle) + 80, rowWidth));
    m_quiet = false;
}

void ViewEvent::setMarked(QTreeWidgetItem* item, bool marked)
{
    item->setData(0, kMarkedRole, marked);
    item->setIcon(0, QIcon(rowPixmap(item->data(0, kImageRole).value<QPixmap>(), marked)));
}

void ViewEvent::refreshMarks()
{
    // The previous state is restored rather than cleared, so a call made while another quiet
    // change is under way leaves that change quiet.
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    const ObjectRecord& main = m_document.mainObject();
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        const bool marked = graphHasActions(main, item->data(0, kEventRole).toInt());
        // Only rows whose mark actually changed get a new icon.
        if (item->data(0, kMarkedRole).toBool() != marked)
            setMarked(item, marked);
    }
    m_quiet = wasQuiet;
}

int ViewEvent::currentEvent() const
{
    const QTreeWidgetItem* item = currentItem();
    return item ? item->data(0, kEventRole).toInt() : -1;
}

// Linear search; null for events that are unnamed or beyond the list.
QTreeWidgetItem* ViewEvent::itemOfEvent(int event) const
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->data(0, kEventRole).toInt() == event)
            return topLevelItem(row);
    return nullptr;
}

// Changes the row quietly, so no eventChosen; an event without a row leaves the current row as it
// was.
void ViewEvent::setCurrentEvent(int event)
{
    QTreeWidgetItem* item = itemOfEvent(event);
    if (!item)
        return;
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    if (isVisible()) {
        setCurrentItem(item);
        scrollToItem(item);
    } else {
        // Before the list is first shown, choosing a row lays out every row for a
        // repaint of the focus frame across the columns, and the first paint lays
        // them out again; a hidden list scrolls to its current row when shown.
        setAllColumnsShowFocus(false);
        setCurrentItem(item);
        setAllColumnsShowFocus(true);
    }
    m_quiet = wasQuiet;
}

void ViewEvent::currentRowChanged(QTreeWidgetItem* current)
{
    // A null current item, as after clear, is never reported.
    if (m_quiet || !current)
        return;
    emit eventChosen(current->data(0, kEventRole).toInt());
}

void ViewEvent::documentChanged(const DocumentChange& change)
{
    switch (change.kind) {
    case ChangeKind::ActionCreated:
    case ChangeKind::ActionRemoved:
    case ChangeKind::GraphReplaced:
    case ChangeKind::FileLoaded:
    case ChangeKind::WizardFinished:
        refreshMarks();
        break;
    default:
        break;
    }
}

bool ViewEvent::event(QEvent* event)
{
    // The base class paints first so the focus frame lands on top; focus in or out repaints so the
    // frame appears or disappears.
    const bool handled = QTreeWidget::event(event);
    if (event->type() == QEvent::Paint && hasFocus())
        view_images::drawFocusFrame(*this);
    else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return handled;
}

QItemSelectionModel::SelectionFlags ViewEvent::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    // A click beside the rows changes nothing; any other click, with or without Ctrl, replaces the
    // selection with that row, so a row can never be deselected.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void ViewEvent::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    // Hints are asked for only while hovering, not while dragging with the left button.
    if (!(event->buttons() & Qt::LeftButton))
        first_use_hints::request(m_services, "Event", kEventHint, event->globalPosition().toPoint());
}

}  // namespace tesk
