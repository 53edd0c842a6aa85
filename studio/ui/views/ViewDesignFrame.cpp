/*
 * Builds the design window: a toolbar whose buttons send their command ids to the canvas, above a
 * horizontal splitter with the event list and the palette stacked on the left and the canvas on
 * the right. The event list's eventChosen sets the canvas's event, a palette activation adds an
 * action on the canvas, and the canvas's commandStateChanged re-enables the toolbar and is passed
 * on. Commands go to the focused pane when it claims them, otherwise to the canvas. F6 walks the
 * three panes, and an event filter on the enclosing window writes its maximized state to the
 * settings.
 */
#include "studio/ui/views/ViewDesignFrame.h"

#include "studio/core/actions/ActionGraph.h"
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/SettingsPort.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/views/ViewAction.h"
#include "studio/ui/views/ViewDesign.h"
#include "studio/ui/views/ViewEvent.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace tesk {

namespace {

const char* const kFrameSection = "Frame";
const char* const kFrameSize = "Size";
// The show states the setting holds.
constexpr int kShowNormal = 1;
// startsMaximized treats this value, zero and any negative value as maximized; any other stored
// value, such as kShowNormal, starts the window normal.
constexpr int kShowMaximized = 3;

// One toolbar entry; an entry with null text becomes a separator, and the id of any other entry is
// what its button hands to the canvas.
struct Tool {
    int id;
    const char* text;
    const char* tip;
};

// The separator entries carry id 0 but are skipped before m_tools is filled, so 0 never becomes a
// key there.
const Tool kTools[] = {
    {command::kConnect, "Connect", "Connect the selected actions in order"},
    {command::kConnectCondition, "Connect Condition", "Make the second action the condition target of the first"},
    {command::kBreakConnection, "Break Connection", "Break the connections between the selected actions"},
    {0, nullptr, nullptr},
    {command::kZoomIn, "Zoom In", "Enlarge the design view"},
    {command::kZoomOut, "Zoom Out", "Reduce the design view"},
    {ViewDesign::kZoomToFitCommand, "Zoom to Fit", "Show every action of the event"},
    {0, nullptr, nullptr},
    {command::kGrid, "Grid", "Set the grid of the design view"},
};

}  // namespace

ViewDesignFrame::ViewDesignFrame(ProjectEditor& editor, const ViewServices& services, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_services(services)
{
    setObjectName(QStringLiteral("designFrame"));
    createToolBar();

    m_split = new QSplitter(Qt::Horizontal, this);
    m_left = new QSplitter(Qt::Vertical, m_split);
    m_events = new ViewEvent(editor.document(), services, m_left);
    m_palette = new ViewAction(editor, services, m_left);
    // Left column added first (index 0) and canvas second (index 1), so the stretch factor below
    // gives any extra width to the canvas.
    m_canvas = new ViewDesign(editor, services, m_split);
    m_split->addWidget(m_left);
    m_split->addWidget(m_canvas);
    m_split->setStretchFactor(1, 1);
    m_split->setSizes({kLeftColumnWidth, 600});
    // Neither side can be dragged shut; 20 pixels is the narrowest the left column gets.
    m_split->setChildrenCollapsible(false);
    m_left->setMinimumWidth(20);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_split, 1);

    // The connection exists before the row is chosen, but ViewEvent::setCurrentEvent works quietly
    // and emits no eventChosen, so the canvas keeps its own starting event; if event 0 has no row,
    // no row is chosen at all.
    connect(m_events, &ViewEvent::eventChosen, m_canvas, &ViewDesign::setCurrentEvent);
    m_events->setCurrentEvent(0);
    // The new action goes below the selection or below everything, and the focus moves to the
    // canvas so keyboard work goes on there.
    connect(m_palette, &ViewAction::actionTypeActivated, this, [this](ObjectRecord* owner, int typeCode) {
        m_canvas->addActionType(owner, typeCode);
        m_canvas->setFocus();
    });
    connect(m_canvas, &ViewDesign::commandStateChanged, this, [this] {
        updateToolBar();
        emit commandStateChanged();
    });
    // A focus change can change which pane commands are routed to, so the shell is told to ask
    // again; the toolbar is not refreshed here because its buttons always go to the canvas.
    connect(qApp, &QApplication::focusChanged, this, [this] { emit commandStateChanged(); });
    updateToolBar();
}

ViewDesignFrame::~ViewDesignFrame() = default;

void ViewDesignFrame::createToolBar()
{
    m_toolBar = new QToolBar(QStringLiteral("Design"), this);
    m_toolBar->setObjectName(QStringLiteral("designToolBar"));
    m_toolBar->setAccessibleName(QStringLiteral("Design tools"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const Tool& tool : kTools) {
        if (!tool.text) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_toolBar->addAction(QString::fromLatin1(tool.text));
        action->setToolTip(QString::fromLatin1(tool.tip));
        action->setStatusTip(QString::fromLatin1(tool.tip));
        const int id = tool.id;
        // The id is captured by value; the buttons bypass focusedPane and always reach the canvas.
        connect(action, &QAction::triggered, this, [this, id] { m_canvas->handleCommand(id); });
        m_tools[id] = action;
    }
    // The toolbar's buttons leave the keyboard where it was.
    for (QWidget* button : m_toolBar->findChildren<QWidget*>())
        button->setFocusPolicy(Qt::NoFocus);
}

// Null for separators and for ids without a button.
QAction* ViewDesignFrame::toolAction(int commandId) const
{
    const auto found = m_tools.find(commandId);
    return found == m_tools.end() ? nullptr : found->second;
}

void ViewDesignFrame::updateToolBar()
{
    for (const auto& [id, action] : m_tools)
        action->setEnabled(m_canvas->commandEnabled(id));
}

// Walks up from the focus widget and stops at the frame; only the palette and the canvas are
// recognised, so focus in the event list or outside the frame gives null.
CommandTarget* ViewDesignFrame::focusedPane() const
{
    for (QWidget* widget = QApplication::focusWidget(); widget && widget != this; widget = widget->parentWidget()) {
        if (widget == m_palette)
            return m_palette;
        if (widget == m_canvas)
            return m_canvas;
    }
    return nullptr;
}

bool ViewDesignFrame::handlesCommand(int commandId) const
{
    // A focused pane that claims the command wins; otherwise the canvas decides.
    if (CommandTarget* pane = focusedPane(); pane && pane->handlesCommand(commandId))
        return true;
    // The palette's own commands (Remove Ovix, Ovix Properties) need its selection:
    // without its focus the project window carries them out.
    return m_canvas->handlesCommand(commandId);
}

bool ViewDesignFrame::commandEnabled(int commandId) const
{
    if (CommandTarget* pane = focusedPane(); pane && pane->handlesCommand(commandId))
        return pane->commandEnabled(commandId);
    return m_canvas->commandEnabled(commandId);
}

bool ViewDesignFrame::handleCommand(int commandId)
{
    if (CommandTarget* pane = focusedPane(); pane && pane->handlesCommand(commandId))
        return pane->handleCommand(commandId);
    return m_canvas->handleCommand(commandId);
}

void ViewDesignFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F6) {
        // Past the first or the last pane the window around the frame goes on.
        if (!cyclePanes(!(event->modifiers() & Qt::ShiftModifier)))
            event->ignore();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Moves the focus to the next or the previous pane; false when that would leave
// the frame.
bool ViewDesignFrame::cyclePanes(bool forward)
{
    QWidget* panes[] = {m_events, m_palette, m_canvas};
    constexpr int kPanes = 3;
    // Each pane is checked against the whole parent chain of the focus widget, so focus on a child
    // inside a pane still counts as that pane.
    int current = -1;
    for (int i = 0; i < kPanes; ++i)
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == panes[i])
                current = i;
    // Focus outside all three panes: forward enters at the event list, backward at the canvas.
    if (current < 0) {
        enterPanes(forward);
        return true;
    }
    // Example: from the canvas (index 2) forward gives 3, which is past the last pane, so false is
    // returned and the key goes on up.
    const int next = current + (forward ? 1 : -1);
    if (next < 0 || next >= kPanes)
        return false;
    panes[next]->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void ViewDesignFrame::enterPanes(bool forward)
{
    // The casts give both branches of the conditional a common type.
    QWidget* pane = forward ? static_cast<QWidget*>(m_events) : static_cast<QWidget*>(m_canvas);
    pane->setFocus(Qt::ShortcutFocusReason);
}

void ViewDesignFrame::setCurrentEvent(int event)
{
    m_events->setCurrentEvent(event);
    m_canvas->setCurrentEvent(event);
}

void ViewDesignFrame::showAction(int event, int position)
{
    // Switches both the list row (quietly) and the canvas before looking the action up, since
    // position is read from the newly shown event's graph.
    setCurrentEvent(event);
    ActionGraph* graph = m_canvas->graph();
    Action* action = graph ? graph->actionAt(position) : nullptr;
    // No graph for the event, or no action at that position: the event is shown but nothing is
    // selected or opened.
    if (!action)
        return;
    m_canvas->select(action, false);
    m_canvas->ensureVisible(*action);
    m_canvas->setFocus();
    m_canvas->editAction(action);
}

bool ViewDesignFrame::startsMaximized(const SettingsPort* settings)
{
    // With no settings port, or no stored value, the default kShowMaximized applies. Example:
    // stored 1 gives false; stored 0 or 3 gives true.
    const int size = settings ? settings->readInt(kFrameSection, kFrameSize, kShowMaximized) : kShowMaximized;
    return size <= 0 || size == kShowMaximized;
}

void ViewDesignFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window around the project (a child of the multi-document area) tells its show state.
    QWidget* frameWindow = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    if (frameWindow && frameWindow != m_watchedWindow && frameWindow->isWindow() == false) {
        m_watchedWindow = frameWindow;
        frameWindow->installEventFilter(this);
    }
}

bool ViewDesignFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Written on every state change of the watched window; the event is still passed on unchanged.
    if (watched == m_watchedWindow && event->type() == QEvent::WindowStateChange && m_services.settings) {
        const bool maximized = m_watchedWindow->windowState() & Qt::WindowMaximized;
        m_services.settings->writeInt(kFrameSection, kFrameSize, maximized ? kShowMaximized : kShowNormal);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tesk
