/*
 * Draws the current event's action graph on a scrolled, zoomable canvas, and turns mouse,
 * keyboard, palette drops and commands into edits through ProjectEditor. The view holds raw Action
 * pointers (the selection, focused, hovered and connect-source actions), which documentChanged
 * drops before an action is removed or the graph is replaced. Viewport pixels, plus the scroll
 * values, go through CanvasMapping to logical units and back. changed() refreshes the scroll
 * range, repaints and signals the command state. A press starts a move or band gesture that the
 * release completes; a connection started with C or a command completes on the next press or
 * Enter.
 */
#include "studio/ui/views/ViewDesign.h"

#include "studio/core/actions/Action.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/HintWordsPort.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/ports/SettingsPort.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/dialogs/GridDialog.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/views/PainterContext.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPolygon>
#include <QRubberBand>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <sstream>

namespace tesk {

namespace {

// The settings section read in the constructor and written back in the destructor.
const char* const kGridSection = "Grid";
const char* const kNoClipboardData = "Failed to get Clipboard data!";
// The view scrolls while a drag comes this close to its edge, by this much a tick.
constexpr int kAutoScrollMargin = 24;
// At the 40 ms interval set in the constructor, this scrolls 500 pixels a second.
constexpr int kAutoScrollStep = 20;
// Room between an action added from the keyboard and the one above it.
constexpr int kKeyboardSpacing = 20;

// The first place at or below at where a box of size keeps kKeyboardSpacing
// clear of every action: an action added from the keyboard must not hide
// another. The actions in the box's column are met from the top; once the box
// fits above one, it fits above all that follow.
Point clearPlaceBelow(const ActionGraph& graph, Point at, Size size)
{
    // Only actions whose box, widened by the spacing on both sides, overlaps the new box's columns
    // can be in the way.
    std::vector<Rect> column;
    for (const auto& action : graph.actions()) {
        const Rect box = action->GetRect(false);
        if (box.right + kKeyboardSpacing > at.x && box.left - kKeyboardSpacing < at.x + size.cx)
            column.push_back(box);
    }
    // Sorted by top, so one pass pushes the box down past each overlap in turn. Example: at y 100
    // with height 40, a box from 90 to 130 moves it to 150. A box from 160 to 200 then overlaps
    // (140 < 190), so it moves to 220.
    std::sort(column.begin(), column.end(), [](const Rect& a, const Rect& b) { return a.top < b.top; });
    for (const Rect& box : column)
        if (box.bottom + kKeyboardSpacing > at.y && box.top - kKeyboardSpacing < at.y + size.cy)
            at.y = box.bottom + kKeyboardSpacing;
    return at;
}

// The first-use hints of the canvas, in the order they are offered.
struct CanvasHint {
    int number;
    const char* word;
    bool needsDesignShown;  // offered only once "Design" was shown
};
// Checked in showDueHint only after the general hints and once "Design" reads 2.
const CanvasHint kCanvasHints[] = {
    {506, "Connect", true}, {507, "Condition", true}, {508, "Break", true}, {509, "ActionEdit", true},
};

Rect movedBy(const Rect& rect, Point offset)
{
    return {rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y};
}

QRect toQRect(const Rect& rect)
{
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

}  // namespace

ViewDesign::ViewDesign(ProjectEditor& editor, const ViewServices& services, QWidget* parent)
    : QAbstractScrollArea(parent), m_editor(editor), m_services(services)
{
    setObjectName(QStringLiteral("designCanvas"));
    setAccessibleName(QStringLiteral("Design canvas"));
    setFocusPolicy(Qt::StrongFocus);
    // Drops arrive at the viewport, in its coordinates, like the mouse.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Tracking delivers mouseMoveEvent with no button held, which drives hover tips and hints.
    viewport()->setMouseTracking(true);
    // paintEvent fills the exposed rectangle itself.
    viewport()->setAutoFillBackground(false);
    setMinimumSize(200, 50);

    GridSettings grid;
    // Without settings, the GridSettings defaults stay. Stored spacings are clamped to 3 ... 100,
    // so a stored 0 becomes 3 and 500 becomes 100.
    if (SettingsPort* settings = m_services.settings) {
        grid.snap = settings->readInt(kGridSection, "Snap", 1) != 0;
        grid.show = settings->readInt(kGridSection, "Show", 1) != 0;
        grid.width = std::clamp(settings->readInt(kGridSection, "Width", 20), GridSettings::kMinimumSpacing,
                                GridSettings::kMaximumSpacing);
        grid.height = std::clamp(settings->readInt(kGridSection, "Height", 20), GridSettings::kMinimumSpacing,
                                 GridSettings::kMaximumSpacing);
    }
    m_mapping.setGrid(grid);

    m_autoScroll.setInterval(40);
    connect(&m_autoScroll, &QTimer::timeout, this, &ViewDesign::autoScroll);
    // Watching the clipboard keeps the cached answer of clipboardHasActions current.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &ViewDesign::clipboardChanged);

    // Observing starts before setCurrentEvent, which may already select the start action.
    document().addObserver(this);
    // Event 0 is shown first; setCurrentEvent also clears gestures and the selection.
    setCurrentEvent(0);
}

ViewDesign::~ViewDesign()
{
    document().removeObserver(this);
    // The grid, possibly changed by the grid dialog, is stored under the same keys it was read
    // from.
    if (SettingsPort* settings = m_services.settings) {
        const GridSettings& grid = m_mapping.grid();
        settings->writeInt(kGridSection, "Snap", grid.snap ? 1 : 0);
        settings->writeInt(kGridSection, "Show", grid.show ? 1 : 0);
        settings->writeInt(kGridSection, "Width", grid.width);
        settings->writeInt(kGridSection, "Height", grid.height);
    }
}

ProjectDocument& ViewDesign::document() const
{
    return m_editor.document();
}

ActionGraph* ViewDesign::graph() const
{
    // m_event selects the graph, so every lookup after setCurrentEvent sees the new one; the
    // result may be null.
    return m_editor.graph(m_event);
}

// ---- Events, selection and change --------------------------------------------------------

void ViewDesign::setCurrentEvent(int event)
{
    // cancel comes first, so no gesture or connection carries over into the other graph.
    cancel();
    m_selection.clear();
    m_focused = nullptr;
    m_hovered = nullptr;
    m_event = event;
    // When HasActions(0) is false, the start action is selected and focused, giving keyboard
    // commands something to act on.
    if (ActionGraph* g = graph(); g && !g->HasActions(0)) {
        m_selection.push_back(g->startAction());
        m_focused = g->startAction();
    }
    changed();
}

void ViewDesign::select(Action* action, bool additive)
{
    if (!action) {
        clearSelection();
        return;
    }
    // Without additive, the selection becomes just this action. With additive, it toggles: removed
    // if present, appended if not. The focus moves to the action either way, even when it was
    // toggled off.
    if (!additive)
        m_selection.clear();
    const auto found = std::find(m_selection.begin(), m_selection.end(), action);
    if (additive && found != m_selection.end())
        m_selection.erase(found);
    else if (found == m_selection.end())
        m_selection.push_back(action);
    m_focused = action;
    changed();
}

void ViewDesign::clearSelection()
{
    m_selection.clear();
    changed();
}

void ViewDesign::changed()
{
    // The common end of edits: the scroll range follows a new extent or zoom, the canvas repaints,
    // and listeners recheck which commands are enabled.
    updateScrollSizes();
    viewport()->update();
    emit commandStateChanged();
}

void ViewDesign::documentChanged(const DocumentChange& change)
{
    switch (change.kind) {
    // The action still exists here. The selection, focus, hover and connect source drop it before
    // it goes, and a pending connection from it is cancelled.
    case ChangeKind::ActionAboutToBeRemoved:
        m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), change.action), m_selection.end());
        if (m_focused == change.action)
            m_focused = nullptr;
        if (m_hovered == change.action)
            m_hovered = nullptr;
        if (m_connectSource == change.action)
            cancel();
        break;
    case ChangeKind::GraphReplaced:
    case ChangeKind::WizardStarting:
    case ChangeKind::FileLoaded:
        // The actions of the graph were replaced: nothing held of them is valid.
        cancel();
        m_selection.clear();
        m_focused = nullptr;
        m_hovered = nullptr;
        break;
    // These kinds return before changed(), so they cause no repaint and no command-state signal.
    case ChangeKind::ModifiedChanged:
    case ChangeKind::UndoStackChanged:
        return;
    default:
        break;
    }
    changed();
}

bool ViewDesign::selectionIsOnlyStart() const
{
    // True when the start action is the whole selection; cut, copy and delete are disabled then.
    return m_selection.size() == 1 && m_selection.front()->isStart();
}

// ---- Zoom, grid and scrolling -------------------------------------------------------------

void ViewDesign::updateScrollSizes()
{
    const ActionGraph* g = graph();
    // A null graph counts as an empty extent, which leaves only the margin.
    const QSize size = m_mapping.scrollSize(g ? g->GetExtent() : Size{});
    const QSize page = viewport()->size();
    // The range is content minus page, and never negative. For example, extent 700 at zoom 1.0
    // gives 800 pixels, so a 600-pixel viewport scrolls 0 ... 200.
    horizontalScrollBar()->setRange(0, std::max(0, size.width() - page.width()));
    verticalScrollBar()->setRange(0, std::max(0, size.height() - page.height()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setPageStep(page.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void ViewDesign::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollSizes();
}

Point ViewDesign::toLogical(QPoint viewportPos) const
{
    // The scroll offset turns viewport pixels into content pixels first; the mapping then divides
    // by the zoom.
    return m_mapping.toLogical(viewportPos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
}

QPoint ViewDesign::toViewport(Point logical) const
{
    return m_mapping.toDevice(logical) - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void ViewDesign::zoomIn()
{
    // At the limit it returns without changed(), so there is no repaint or command-state signal.
    if (!m_mapping.canZoomIn())
        return;
    m_mapping.zoomIn();
    changed();
}

void ViewDesign::zoomOut()
{
    if (!m_mapping.canZoomOut())
        return;
    m_mapping.zoomOut();
    changed();
}

void ViewDesign::zoomToFit()
{
    // Without a graph the zoom stays, but the view still scrolls back to the origin.
    if (const ActionGraph* g = graph())
        m_mapping.zoomToFit(g->GetExtent(), viewport()->size());
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    changed();
}

void ViewDesign::setGrid(const GridSettings& grid)
{
    m_mapping.setGrid(grid);
    // Only a repaint is needed: the dots and snapping change, but the scroll range does not.
    viewport()->update();
}

bool ViewDesign::editGrid()
{
    // Without a message port the dialog is not opened and false is returned.
    MessagePort* messages = document().ports().messages;
    if (!messages)
        return false;
    GridDialog dialog(m_mapping.grid(), *messages, window());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setGrid(dialog.values());
    return true;
}

void ViewDesign::wheelEvent(QWheelEvent* event)
{
    // The plain wheel scrolls; only Ctrl with the wheel zooms.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // The logical point under the pointer stays under it.
    const QPoint pointer = event->position().toPoint();
    const Point anchor = toLogical(pointer);
    // A delta of zero counts as zooming out.
    const bool zoomingIn = event->angleDelta().y() > 0;
    if (zoomingIn ? !m_mapping.canZoomIn() : !m_mapping.canZoomOut())
        return;
    zoomingIn ? m_mapping.zoomIn() : m_mapping.zoomOut();
    // The range is widened first; otherwise the setValue calls would be clamped to the old
    // maximum. Example: an anchor at logical 200 under pointer x 100, zooming from 1.0 to 1.25,
    // gives device 250, so the bar becomes 150.
    updateScrollSizes();
    const QPoint device = m_mapping.toDevice(anchor);
    horizontalScrollBar()->setValue(device.x() - pointer.x());
    verticalScrollBar()->setValue(device.y() - pointer.y());
    changed();
    event->accept();
}

// ---- Painting --------------------------------------------------------------------------------

void ViewDesign::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Only the exposed rectangle is cleared, in device pixels, before the transform is set.
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    // Translating and then scaling puts what the graph draws in logical units onto the scrolled
    // viewport.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    painter.scale(m_mapping.zoom(), m_mapping.zoom());
    // The exposed rectangle is turned back into logical units, one pixel past its corner, so that
    // the grid dots are limited to what is visible.
    const Point topLeft = toLogical(event->rect().topLeft());
    const Point bottomRight = toLogical(event->rect().bottomRight() + QPoint(1, 1));
    const QRect visible(topLeft.x, topLeft.y, bottomRight.x - topLeft.x + 1, bottomRight.y - topLeft.y + 1);
    paintGrid(painter, visible);

    if (ActionGraph* g = graph()) {
        PainterContext context(painter);
        g->DrawAll(context);
    }
    paintMarks(painter);
}

void ViewDesign::paintGrid(QPainter& painter, const QRect& visible) const
{
    const GridSettings& grid = m_mapping.grid();
    // Dots show only when snapping and showing are both on.
    if (!grid.snap || !grid.show)
        return;
    const ActionGraph* g = graph();
    const Size extent = g ? g->GetExtent() : Size{};
    const int right = std::min(visible.right() + 1, std::max(extent.cx + CanvasMapping::kMargin, visible.right() + 1));
    const int bottom = std::min(visible.bottom() + 1, std::max(extent.cy + CanvasMapping::kMargin, visible.bottom() + 1));
    painter.save();
    painter.setPen(QPen(QColor(128, 128, 128), 0));
    // Starts at the grid line at or before the visible left or top edge, so the dots line up with
    // snapping at any scroll position.
    const int firstX = std::max(0, visible.left() - visible.left() % grid.width);
    const int firstY = std::max(0, visible.top() - visible.top() % grid.height);
    // One call for all the dots: a call each cost more than the dot.
    QPolygon dots;
    for (int y = firstY; y < bottom; y += grid.height)
        for (int x = firstX; x < right; x += grid.width)
            dots.append(QPoint(x, y));
    painter.drawPoints(dots);
    painter.restore();
}

void ViewDesign::paintMarks(QPainter& painter) const
{
    // The selection shows whether or not the canvas has the focus: the toolbar and
    // the menus act on it from anywhere in the window.
    PainterContext context(painter);
    for (Action* action : m_selection)
        action->DrawSelection(context);
    // The focus frame shows only while the canvas has focus, and lies 3 units outside the box.
    if (m_focused && hasFocus()) {
        // The keyboard's action: a dashed frame just outside its box.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(toQRect(m_focused->GetRect(false)).adjusted(-3, -3, 2, 2));
    }
    if (m_connectSource) {
        painter.setPen(QPen(Qt::darkGreen, 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The connect source gets a wider dotted frame, 6 units out, so it stays apart from the
        // focus frame.
        painter.drawRect(toQRect(m_connectSource->GetRect(false)).adjusted(-6, -6, 5, 5));
    }
    // Shows where the selection would land once the mouse has moved. These outlines are not
    // snapped, while finishMove snaps.
    if (m_gesture == Gesture::Pressed && m_dragFeedback) {
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        for (Action* action : m_selection)
            painter.drawRect(toQRect(movedBy(action->GetRect(false), m_dragOffset)).adjusted(0, 0, -1, -1));
    }
}

// ---- Mouse ---------------------------------------------------------------------------------------

void ViewDesign::mousePressEvent(QMouseEvent* event)
{
    hideTip();
    // Any mouse press ends the run of arrow-key moves, so the next arrow takes a new run number.
    m_moveRun = 0;
    if (event->button() == Qt::RightButton) {
        const Point at = toLogical(event->position().toPoint());
        // A right press selects the action under it unless that action is already selected, so a
        // multiple selection that includes it is kept for the context menu.
        Action* hit = graph() ? graph()->HitTest(at) : nullptr;
        if (hit && std::find(m_selection.begin(), m_selection.end(), hit) == m_selection.end())
            select(hit, false);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Ctrl or Shift makes the press add to the selection.
    const bool additive = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    beginPress(event, additive);
}

void ViewDesign::beginPress(QMouseEvent* event, bool additive)
{
    const QPoint pos = event->position().toPoint();
    const Point at = toLogical(pos);
    Action* hit = graph() ? graph()->HitTest(at) : nullptr;
    // While connecting, a left press picks the target; on empty space the hit is null, which only
    // ends connect mode.
    if (m_connecting != ConnectMode::None) {
        finishConnecting(hit);
        return;
    }
    m_lastMousePos = pos;
    // Kept in content pixels, so auto-scrolling during the drag leaves the drag's origin in place.
    m_pressPos = pos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (hit) {
        const bool selected = std::find(m_selection.begin(), m_selection.end(), hit) != m_selection.end();
        // Pressing an action that is already selected, with no modifier, keeps the whole selection
        // so it moves together.
        if (!selected || additive)
            select(hit, additive);
        m_focused = hit;
        m_gesture = Gesture::Pressed;
        m_dragOffset = {};
        m_dragFeedback = false;
        return;
    }
    // On empty space a band selection starts. The rubber band is created once and reused, and as a
    // child of the viewport it uses viewport coordinates.
    if (!additive)
        clearSelection();
    m_gesture = Gesture::Band;
    if (!m_band)
        m_band = new QRubberBand(QRubberBand::Rectangle, viewport());
    m_band->setGeometry(QRect(pos, QSize()));
    m_band->show();
}

void ViewDesign::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_lastMousePos = pos;
    // The offset is the difference of two floored logical points. At zoom 2.0, a press at content
    // 101 and a move to 141 give 70 - 50 = 20.
    if (m_gesture == Gesture::Pressed && !m_selection.empty()) {
        const QPoint device = pos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        const Point now = m_mapping.toLogical(device);
        const Point pressed = m_mapping.toLogical(m_pressPos);
        m_dragOffset = {now.x - pressed.x, now.y - pressed.y};
        m_dragFeedback = true;
        m_hovered = nullptr;
        // start restarts a running timer, and autoScroll acts only near an edge.
        m_autoScroll.start();
        viewport()->update();
        return;
    }
    if (m_gesture == Gesture::Band) {
        // The band's origin comes back into viewport coordinates from the stored content position,
        // so it follows scrolling.
        const QPoint origin = m_pressPos - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        m_band->setGeometry(QRect(origin, pos).normalized());
        m_autoScroll.start();
        return;
    }
    // With no gesture, the move is just hovering.
    hoverAt(pos, event->globalPosition().toPoint());
}

void ViewDesign::mouseReleaseEvent(QMouseEvent* event)
{
    hideTip();
    m_autoScroll.stop();
    const bool additive = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // The gesture is reset after finishing, whichever one it was.
    if (m_gesture == Gesture::Pressed)
        finishMove(event->position().toPoint());
    else if (m_gesture == Gesture::Band)
        finishBand(additive);
    m_gesture = Gesture::None;
}

void ViewDesign::finishMove(QPoint viewportPos)
{
    const QPoint device = viewportPos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const Point now = m_mapping.toLogical(device);
    const Point pressed = m_mapping.toLogical(m_pressPos);
    const Point offset{now.x - pressed.x, now.y - pressed.y};
    m_dragFeedback = false;
    // A click without movement leaves no edit and only repaints, which clears the feedback.
    if (offset == Point{}) {
        viewport()->update();
        return;
    }
    std::vector<std::pair<Action*, Point>> moves;
    for (Action* action : m_selection) {
        // Each action is snapped on its own and held at 0 or more, so actions that were off the
        // grid can move by different amounts.
        const Point moved = m_mapping.snap({action->position().x + offset.x, action->position().y + offset.y});
        moves.push_back({action, {std::max(0, moved.x), std::max(0, moved.y)}});
    }
    // All the moves go to the editor in one call.
    m_editor.moveActions(m_event, moves);
    viewport()->update();
}

void ViewDesign::finishBand(bool additive)
{
    const QRect band = m_band ? m_band->geometry() : QRect();
    if (m_band)
        m_band->hide();
    if (band.isEmpty() || !graph())
        return;
    const Point topLeft = toLogical(band.topLeft());
    // The point one pixel past the band's last pixel makes the band inclusive.
    const Point bottomRight = toLogical(band.bottomRight() + QPoint(1, 1));
    const Rect area{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    if (!additive)
        m_selection.clear();
    for (const auto& action : graph()->actions()) {
        const Rect box = action->GetRect(false);
        // Only boxes wholly inside the band are taken; boxes it covers only in part are not.
        const bool inside = box.left >= area.left && box.top >= area.top && box.right <= area.right &&
                            box.bottom <= area.bottom;
        // In additive mode, actions that are already selected are not added twice.
        if (inside && std::find(m_selection.begin(), m_selection.end(), action.get()) == m_selection.end())
            m_selection.push_back(action.get());
    }
    changed();
}

void ViewDesign::autoScroll()
{
    const QRect area = viewport()->rect();
    const QPoint pos = m_lastMousePos;
    int dx = 0;
    int dy = 0;
    if (pos.x() < area.left() + kAutoScrollMargin)
        dx = -kAutoScrollStep;
    else if (pos.x() > area.right() - kAutoScrollMargin)
        dx = kAutoScrollStep;
    if (pos.y() < area.top() + kAutoScrollMargin)
        dy = -kAutoScrollStep;
    else if (pos.y() > area.bottom() - kAutoScrollMargin)
        dy = kAutoScrollStep;
    // The view scrolls only while the pointer is within 24 pixels of an edge.
    if (dx == 0 && dy == 0)
        return;
    // Dragging past the end makes room there.
    if (dx > 0 && horizontalScrollBar()->value() == horizontalScrollBar()->maximum())
        horizontalScrollBar()->setMaximum(horizontalScrollBar()->maximum() + kAutoScrollStep);
    if (dy > 0 && verticalScrollBar()->value() == verticalScrollBar()->maximum())
        verticalScrollBar()->setMaximum(verticalScrollBar()->maximum() + kAutoScrollStep);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    // A made-up move at the same viewport point updates the drag offset or band for the new scroll
    // position.
    QMouseEvent moved(QEvent::MouseMove, QPointF(m_lastMousePos), QPointF(viewport()->mapToGlobal(m_lastMousePos)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    mouseMoveEvent(&moved);
}

void ViewDesign::mouseDoubleClickEvent(QMouseEvent* event)
{
    hideTip();
    if (event->button() != Qt::LeftButton)
        return;
    m_gesture = Gesture::None;
    // Double-clicking with nothing selected opens the main object's properties; changed() runs
    // only if the callback reports a change.
    if (m_selection.empty()) {
        if (m_services.editObjectProperties && m_services.editObjectProperties(document().mainObject()))
            changed();
        return;
    }
    // With a selection, the double click must hit an action; on empty space it beeps.
    Action* hit = graph() ? graph()->HitTest(toLogical(event->position().toPoint())) : nullptr;
    if (!hit) {
        if (MessagePort* messages = document().ports().messages)
            messages->beep();
        return;
    }
    editProperties(hit);
}

void ViewDesign::hoverAt(QPoint viewportPos, QPoint globalPos)
{
    // A due hint takes precedence over tips for this move.
    if (showDueHint(globalPos))
        return;
    const Point at = toLogical(viewportPos);
    Action* over = nullptr;
    if (ActionGraph* g = graph()) {
        // The first action in graph order whose box holds the point becomes the hovered one.
        for (const auto& action : g->actions()) {
            if (action->GetRect(false).contains(at)) {
                over = action.get();
                break;
            }
        }
    }
    if (!over) {
        if (m_hovered)
            hideTip();
        m_hovered = nullptr;
        return;
    }
    // Asked again at every new point over the same box: the tip window shows a
    // tip only once the pointer has rested where it was last asked for.
    if ((over != m_hovered || globalPos != m_tipAskedAt) && m_services.showTip) {
        m_hovered = over;
        m_tipAskedAt = globalPos;
        // The text uses \r\n line breaks and is converted from the local 8-bit encoding.
        m_services.showTip(QString::fromLocal8Bit(tipText(*over).c_str()), globalPos, kTipWidth);
    }
}

bool ViewDesign::showDueHint(QPoint globalPos)
{
    HintWordsPort* hints = m_services.hints;
    // Needs hint words, showHint, and a hintsShown callback that returns true.
    if (!hints || !m_services.hintsShown || !m_services.hintsShown() || !m_services.showHint)
        return false;
    const struct {
        int number;
        const char* word;
    } leading[] = {{500, "Wizard"}, {501, "Playing"}, {502, "Editing"}};
    for (const auto& hint : leading) {
        if (hints->hintWord(hint.word) == 1) {
            m_services.showHint(hint.number, globalPos);
            return true;
        }
    }
    // Until "Design" reads 2, hint 505 shows on every hover; the canvas hints come only after
    // that.
    if (hints->hintWord("Design") != 2) {
        m_services.showHint(505, globalPos);
        return true;
    }
    for (const CanvasHint& hint : kCanvasHints) {
        if (hints->hintWord(hint.word) == 1) {
            m_services.showHint(hint.number, globalPos);
            return true;
        }
    }
    return false;
}

void ViewDesign::hideTip()
{
    if (m_services.hideTip)
        m_services.hideTip();
}

std::string ViewDesign::tipText(Action& action) const
{
    std::string text = "Action: ";
    ActionOwner* owner = action.owner();
    // A start action is described by Describe() alone. Any other action gives its owner's action
    // name, the owner's name and class unless it is the main object, and a description when one is
    // present.
    if (action.isStart()) {
        text += action.Describe();
    } else {
        text += owner ? owner->actionName(action.typeCode()) : std::string();
        if (owner && !owner->isMain())
            text += "\r\n\r\nOvix: " + owner->name() + "  Type: " + owner->className();
        const std::string description = action.Describe();
        if (!description.empty())
            text += "\r\n\r\nDescription:\r\n" + description;
    }
    // A comment is appended for any action that has one, the start action included.
    if (!action.comment().empty())
        text += "\r\n\r\nComment:\r\n" + action.comment();
    return text;
}

// ---- Palette drops ------------------------------------------------------------------------

void ViewDesign::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the palette's action-type format is accepted; any other drag is left unaccepted.
    if (event->mimeData()->hasFormat(QLatin1String(kActionTypeMime)))
        event->acceptProposedAction();
}

void ViewDesign::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kActionTypeMime)))
        event->acceptProposedAction();
}

void ViewDesign::dropEvent(QDropEvent* event)
{
    // Read as two whitespace-separated integers; if both cannot be read, the drop is left
    // unaccepted.
    std::istringstream entry(event->mimeData()->data(QLatin1String(kActionTypeMime)).toStdString());
    int pageIndex = -1;
    int typeCode = 0;
    if (!(entry >> pageIndex >> typeCode))
        return;
    // Index 0 is the main object, other indices are looked up, and an unknown one ends the drop.
    ActionOwner* owner = pageIndex == 0 ? static_cast<ActionOwner*>(&document().mainObject())
                                        : document().findObjectByIndex(pageIndex);
    if (!owner)
        return;
    event->acceptProposedAction();
    const bool additive = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    dropActionType(owner, typeCode, toLogical(event->position().toPoint()), additive);
}

Action* ViewDesign::dropActionType(ActionOwner* owner, int typeCode, Point logical, bool additive)
{
    hideTip();
    // A single selected action goes to createAction as previous and is read before the selection
    // is cleared.
    Action* previous = singleSelected() ? m_selection.front() : nullptr;
    if (!additive)
        m_selection.clear();
    const Point snapped = m_mapping.snap(logical);
    // Snapped to the grid, then held at 0 or more on both axes.
    const Point at{std::max(0, snapped.x), std::max(0, snapped.y)};
    Action* created = m_editor.createAction(m_event, owner, typeCode, at, previous);
    if (!created)
        return nullptr;
    // A dropped Condition marks the "Condition" hint due; any other type marks "ActionEdit".
    markHintDue(typeCode == ActionType::Condition ? "Condition" : "ActionEdit");
    select(created, false);
    setFocus();
    // The properties open once the drop (and the drag behind it) has ended.
    QPointer<ViewDesign> self(this);
    QTimer::singleShot(0, this, [self, created] {
        if (self && self->graph() && self->graph()->indexOf(created) >= 0)
            self->editProperties(created);
    });
    return created;
}

Action* ViewDesign::addActionType(ActionOwner* owner, int typeCode)
{
    ActionGraph* g = graph();
    if (!g)
        return nullptr;
    // Without a single selection, the new action goes below the whole graph at the start column.
    // With one, it goes below that action, pushed past anything in the way by clearPlaceBelow.
    Point at{ActionGraph::kStartPosition.x, g->GetExtent().cy + kKeyboardSpacing};
    if (singleSelected()) {
        const Rect box = m_selection.front()->GetRect(false);
        at = clearPlaceBelow(*g, {box.left, box.bottom + kKeyboardSpacing},
                             typeCode == ActionType::Condition ? Action::kConditionSize : Action::kBoxSize);
    }
    // Added through the drop path, not additive, so it is selected and its properties open
    // afterward.
    Action* created = dropActionType(owner, typeCode, at, false);
    if (created)
        ensureVisible(*created);
    return created;
}

void ViewDesign::markHintDue(const char* word)
{
    if (m_services.hints)
        m_services.hints->markDue(word);
}

// ---- Keyboard ----------------------------------------------------------------------------------

bool ViewDesign::event(QEvent* event)
{
    // Tab walks the actions instead of leaving the canvas (F6 moves between the panes).
    if (event->type() == QEvent::KeyPress) {
        // Tab and Backtab without Ctrl or Alt move the keyboard focus among the actions. Shift+Tab
        // may arrive as Backtab or as Tab with Shift, and both go backward.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            walkFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void ViewDesign::keyPressEvent(QKeyEvent* event)
{
    hideTip();
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || event->key() == Qt::Key_Up ||
                       event->key() == Qt::Key_Down;
    // Any key but an arrow ends the current run of moves.
    if (!arrow)
        m_moveRun = 0;
    switch (event->key()) {
    case Qt::Key_Left: moveSelectionBy(-1, 0); return;
    case Qt::Key_Right: moveSelectionBy(1, 0); return;
    case Qt::Key_Up: moveSelectionBy(0, -1); return;
    case Qt::Key_Down: moveSelectionBy(0, 1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Alt+Enter is passed to the base class.
        if (event->modifiers() & Qt::AltModifier)
            break;
        // While connecting, Enter picks the focused action as the target.
        if (m_connecting != ConnectMode::None)
            finishConnecting(m_focused);
        else if (Action* target = m_focused ? m_focused : (singleSelected() ? m_selection.front() : nullptr))
            editProperties(target);
        return;
    case Qt::Key_Space:
        // Space with Ctrl toggles the focused action; without Ctrl it becomes the only selection.
        if (m_focused)
            select(m_focused, event->modifiers() & Qt::ControlModifier);
        return;
    case Qt::Key_C:
        // Plain C starts a next-connection and Shift+C a condition-target one. With Ctrl or Alt
        // held, the key goes to the base class.
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            break;
        startConnecting(event->modifiers() & Qt::ShiftModifier ? ConnectMode::ConditionTarget : ConnectMode::Next);
        return;
    case Qt::Key_Escape:
        cancel();
        return;
    case Qt::Key_F10:
        // Shift+F10 falls through to the Menu key's case; any other F10 goes to the base class.
        if (event->modifiers() != Qt::ShiftModifier)
            break;
        [[fallthrough]];
    case Qt::Key_Menu:
        showContextMenu(keyboardMenuPosition());
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        // Ctrl++ wherever + lies: with Shift on most layouts, and Ctrl+= as browsers take it.
        if (!(event->modifiers() & Qt::ControlModifier))
            break;
        zoomIn();
        return;
    default:
        if (event->matches(QKeySequence::ZoomIn)) {
            zoomIn();
            return;
        }
        if (event->matches(QKeySequence::ZoomOut)) {
            zoomOut();
            return;
        }
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void ViewDesign::walkFocus(bool forward)
{
    ActionGraph* g = graph();
    if (!g || g->count() == 0)
        return;
    int index = g->indexOf(m_focused);
    // Wraps around: backward adds count - 1 modulo count, so from 0 with 5 actions it gives 4. A
    // view with no focused action starts at the first or the last action.
    index = index < 0 ? (forward ? 0 : g->count() - 1) : (index + (forward ? 1 : g->count() - 1)) % g->count();
    m_focused = g->at(index);
    // While connecting, only the focus moves and the selection stays as it is.
    if (m_connecting == ConnectMode::None)
        select(m_focused, false);
    else
        viewport()->update();
    ensureVisible(*m_focused);
}

void ViewDesign::ensureVisible(const Action& action)
{
    // The least scrolling that shows the whole box with a margin, its top left
    // first when the view is smaller than the box.
    constexpr int kMargin = 20;
    const Rect box = action.GetRect(false);
    const QPoint topLeft = m_mapping.toDevice({box.left, box.top});
    const QPoint bottomRight = m_mapping.toDevice({box.right, box.bottom});
    const auto reveal = [](QScrollBar* bar, int low, int high, int page) {
        // First scrolls so the far edge shows, then scrolls back if the near edge is hidden, so
        // the top left wins when the box is larger than the page. Example: page 600, bar 0, box
        // 700 ... 800: high 820 > 600 sets min(680, 220) = 220, and 680 is not below 220.
        if (high - bar->value() > page)
            bar->setValue(std::min(low, high - page));
        if (low < bar->value())
            bar->setValue(low);
    };
    reveal(horizontalScrollBar(), topLeft.x() - kMargin, bottomRight.x() + kMargin, viewport()->width());
    reveal(verticalScrollBar(), topLeft.y() - kMargin, bottomRight.y() + kMargin, viewport()->height());
}

// One arrow key's move: the first selected action goes to the next grid line in
// that direction, along that axis only, and the others keep their places beside it.
void ViewDesign::moveSelectionBy(int stepX, int stepY)
{
    if (m_selection.empty())
        return;
    // The first arrow of a run takes a new number from m_moveRuns. Later arrows reuse it until
    // another key, a press or a focus loss resets m_moveRun to 0.
    if (m_moveRun == 0)
        m_moveRun = ++m_moveRuns;
    const GridSettings& grid = m_mapping.grid();
    const Point lead = m_selection.front()->position();
    // Only the lead action's step is found on the grid. Example: lead x 47, spacing 20, right
    // arrow gives gridStep 60, so dx 13 is applied to every selected action.
    const int dx = stepX ? m_mapping.gridStep(lead.x, grid.width, stepX) - lead.x : 0;
    const int dy = stepY ? m_mapping.gridStep(lead.y, grid.height, stepY) - lead.y : 0;
    std::vector<std::pair<Action*, Point>> moves;
    for (Action* action : m_selection) {
        const Point at = action->position();
        // Clamped at 0 for each action, so one at the edge stays put while the others move.
        moves.push_back({action, {std::max(0, at.x + dx), std::max(0, at.y + dy)}});
    }
    m_editor.moveActions(m_event, moves, m_moveRun);
}

void ViewDesign::startConnecting(ConnectMode mode)
{
    // Needs exactly one selected action as the source; the condition mode also needs it to be a
    // condition.
    if (!singleSelected())
        return;
    Action* source = m_selection.front();
    if (mode == ConnectMode::ConditionTarget && !source->isCondition())
        return;
    m_connecting = mode;
    m_connectSource = source;
    viewport()->update();
}

void ViewDesign::finishConnecting(Action* target)
{
    Action* source = m_connectSource;
    const ConnectMode mode = m_connecting;
    // The state is cleared before the edit, so a null target still ends connect mode.
    m_connecting = ConnectMode::None;
    m_connectSource = nullptr;
    if (source && target) {
        if (mode == ConnectMode::ConditionTarget)
            m_editor.connectCondition(m_event, static_cast<ConditionAction*>(source), target);
        else
            m_editor.connect(m_event, {source, target});
        // The target becomes the only selection.
        select(target, false);
    }
    viewport()->update();
}

void ViewDesign::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // With no focused action, gaining focus takes the last selected one, so the keyboard frame
    // appears.
    if (!m_focused && !m_selection.empty())
        m_focused = m_selection.back();
    viewport()->update();
    emit commandStateChanged();
}

void ViewDesign::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Losing focus ends the run of arrow-key moves.
    m_moveRun = 0;
    viewport()->update();
}

// ---- Commands -------------------------------------------------------------------------------

bool ViewDesign::clipboardHasActions() const
{
    // Cached in an optional until clipboardChanged resets it, so commandEnabled does not ask the
    // clipboard each time.
    if (!m_clipboardHasActions) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
        m_clipboardHasActions = data && data->hasFormat(QLatin1String(kClipboardFormat));
    }
    return *m_clipboardHasActions;
}

void ViewDesign::clipboardChanged()
{
    m_clipboardHasActions.reset();
    emit commandStateChanged();
}

bool ViewDesign::handlesCommand(int commandId) const
{
    using namespace command;
    switch (commandId) {
    case kEditCut: case kEditCopy: case kEditPaste: case kEditClear:
    case kConnect: case kConnectCondition: case kBreakConnection: case kComment: case kActionProperties:
    case kCancelDrag: case kZoomIn: case kZoomOut: case kGrid: case kZoomToFitCommand:
        return true;
    default:
        return false;
    }
}

bool ViewDesign::commandEnabled(int commandId) const
{
    using namespace command;
    // Cut, copy and delete need at least one selected action other than a lone start action.
    const bool someActions = !m_selection.empty() && !selectionIsOnlyStart();
    switch (commandId) {
    case kEditCut: case kEditCopy: case kEditClear: return someActions;
    case kEditPaste: return clipboardHasActions();
    case kConnect: case kBreakConnection: return m_selection.size() >= 2;
    // Needs exactly two selected actions with the condition first; connectCondition takes the
    // second as the target.
    case kConnectCondition: return m_selection.size() == 2 && m_selection.front()->isCondition();
    case kComment: return singleSelected();
    case kActionProperties: return singleSelected() && !m_selection.front()->isStart();
    case kZoomIn: return m_mapping.canZoomIn();
    case kZoomOut: return m_mapping.canZoomOut();
    // Commands without a rule of their own (cancel drag, grid, zoom to fit) are always enabled.
    default: return handlesCommand(commandId);
    }
}

bool ViewDesign::handleCommand(int commandId)
{
    using namespace command;
    if (!handlesCommand(commandId))
        return false;
    // A disabled command still counts as handled.
    if (!commandEnabled(commandId))
        return true;
    switch (commandId) {
    case kEditCut: cut(); break;
    case kEditCopy: copy(); break;
    case kEditPaste: paste(); break;
    case kEditClear: deleteSelection(); break;
    case kConnect: connectSelection(); break;
    case kConnectCondition: connectCondition(); break;
    case kBreakConnection: breakConnections(); break;
    case kComment: editComment(); break;
    case kActionProperties: editProperties(m_selection.front()); break;
    case kCancelDrag: cancel(); break;
    case kZoomIn: zoomIn(); break;
    case kZoomOut: zoomOut(); break;
    case kZoomToFitCommand: zoomToFit(); break;
    case kGrid: editGrid(); break;
    default: break;
    }
    return true;
}

void ViewDesign::copy()
{
    // The editor turns the selection into bytes, which go to the clipboard under kClipboardFormat
    // alone.
    const Bytes record = m_editor.copy(m_event, m_selection);
    auto* data = new QMimeData;
    data->setData(QLatin1String(kClipboardFormat),
                  QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<int>(record.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ViewDesign::cut()
{
    copy();
    hideTip();
    // The actions are passed as a copy, apart from m_selection, which documentChanged edits on
    // ActionAboutToBeRemoved.
    m_editor.deleteActions(m_event, std::vector<Action*>(m_selection), "Cut");
    clearSelection();
}

void ViewDesign::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Checked again, since the clipboard may have changed after the command was enabled; a warning
    // shows then.
    if (!data || !data->hasFormat(QLatin1String(kClipboardFormat))) {
        if (MessagePort* messages = document().ports().messages)
            messages->showWarning(kNoClipboardData);
        return;
    }
    const QByteArray bytes = data->data(QLatin1String(kClipboardFormat));
    m_editor.paste(m_event, Bytes(bytes.begin(), bytes.end()));
    changed();
}

void ViewDesign::deleteSelection()
{
    hideTip();
    m_editor.deleteActions(m_event, std::vector<Action*>(m_selection));
    clearSelection();
}

void ViewDesign::connectSelection()
{
    m_editor.connect(m_event, m_selection);
    viewport()->update();
}

void ViewDesign::connectCondition()
{
    // The order matters: the first selected action is the condition, as commandEnabled checked,
    // and the second is its target.
    m_editor.connectCondition(m_event, static_cast<ConditionAction*>(m_selection[0]), m_selection[1]);
    viewport()->update();
}

void ViewDesign::breakConnections()
{
    m_editor.breakConnections(m_event, m_selection);
    viewport()->update();
}

void ViewDesign::editComment()
{
    Action* action = m_selection.front();
    if (!m_services.editComment)
        return;
    // An empty optional saves nothing; any returned string, even an empty one, is set as the
    // comment.
    if (const std::optional<std::string> comment = m_services.editComment(action->comment()))
        m_editor.setComment(m_event, action, *comment);
}

bool ViewDesign::editProperties(Action* action)
{
    hideTip();
    // The start action has no properties, so false is returned without a dialog.
    if (!action || action->isStart())
        return false;
    if (!m_editor.editProperties(m_event, action))
        return false;
    // Only a successful properties edit marks the "Connect" hint due.
    markHintDue("Connect");
    viewport()->update();
    return true;
}

void ViewDesign::cancel()
{
    // Ends the tip, auto-scroll, connect mode, band and move feedback; the selection is kept.
    hideTip();
    m_autoScroll.stop();
    m_connecting = ConnectMode::None;
    m_connectSource = nullptr;
    if (m_band)
        m_band->hide();
    m_gesture = Gesture::None;
    m_dragFeedback = false;
    viewport()->update();
}

void ViewDesign::contextMenuEvent(QContextMenuEvent* event)
{
    showContextMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : keyboardMenuPosition());
}

QPoint ViewDesign::keyboardMenuPosition() const
{
    // Below the selected action when it is in sight, as a menu from the mouse would open there.
    QPoint at(5, 5);
    if (singleSelected()) {
        const Rect box = m_selection.front()->GetRect(false);
        const QPoint corner = toViewport({box.left, box.bottom});
        // Otherwise the menu opens at the viewport's corner, 5 pixels in.
        if (viewport()->rect().contains(corner))
            at = corner;
    }
    return viewport()->mapToGlobal(at);
}

void ViewDesign::showContextMenu(QPoint globalPos)
{
    // The menu opens only with exactly one selected action; otherwise nothing shows.
    if (!singleSelected())
        return;
    using namespace command;
    struct Item {
        int id;
        const char* text;
    };
    const Item items[] = {{kEditCut, "Cu&t"}, {kEditCopy, "&Copy"}, {kEditPaste, "&Paste"}, {kEditClear, "&Delete"},
                          {0, nullptr}, {kConnect, "Co&nnect"}, {kConnectCondition, "Connect C&ondition"},
                          {kBreakConnection, "&Break Connection"}, {0, nullptr}, {kComment, "Co&mment..."},
                          {0, nullptr}, {kActionProperties, "Action P&roperties..."}};
    QMenu menu(this);
    for (const Item& item : items) {
        if (!item.text) {
            menu.addSeparator();
            continue;
        }
        QAction* entry = menu.addAction(QString::fromLatin1(item.text));
        // Each entry carries its command id, so the chosen one runs through handleCommand, which
        // checks enabling again.
        entry->setData(item.id);
        entry->setEnabled(commandEnabled(item.id));
    }
    // exec blocks until an entry is chosen or the menu is dismissed; dismissing gives null.
    if (QAction* chosen = menu.exec(globalPos))
        handleCommand(chosen->data().toInt());
}

}  // namespace tesk
