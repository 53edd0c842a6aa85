#pragma once

#include "studio/core/actions/Geometry.h"
#include "studio/core/project/DocumentObserver.h"
#include "studio/ui/shell/CommandTarget.h"
#include "studio/ui/views/CanvasMapping.h"
#include "studio/ui/views/ViewServices.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QTimer>

#include <optional>

#include <string>
#include <vector>

class QRubberBand;

namespace tesk {

class Action;
class ActionGraph;
class ActionOwner;
class ProjectDocument;
class ProjectEditor;

// The design canvas: the actions of one event of the main object as boxes on a
// zoomable, scrolling page with a grid. The canvas holds only a selection (in the
// order it was made), the zoom and grid, and the state of a gesture; every
// change goes through the project's editor, and the canvas repaints when the
// document tells it of a change.
//
// Mouse: press to select (Ctrl or Shift adds and toggles), drag to move (the
// view scrolls near its edges), drag on empty space to select the boxes wholly
// inside a band, double-click to edit, Ctrl+wheel to zoom around the pointer,
// drop an action type from the palette to add it. Keyboard: Tab and Shift+Tab
// walk the actions, Ctrl+Space adds or removes the focused one, the arrow keys
// move the selection by one grid step, Enter edits, Delete deletes, C connects
// the selected action to the next one chosen (Shift+C as its condition target),
// Esc cancels.
class ViewDesign : public QAbstractScrollArea, public CommandTarget, public DocumentObserver {
    Q_OBJECT

public:
    // The palette's drag: "<owner page index> <type code>".
    static constexpr const char* kActionTypeMime = "application/x-tesk-action-type";
    // The clipboard format of actions.
    static constexpr const char* kClipboardFormat = "OvixAction";
    static constexpr int kTipWidth = 210;
    // "Zoom to Fit": beyond the commands of the toolbar.
    static constexpr int kZoomToFitCommand = 33160;

    // Reads the "Grid" settings; writes them back when it goes.
    ViewDesign(ProjectEditor& editor, const ViewServices& services, QWidget* parent = nullptr);
    ~ViewDesign() override;

    int currentEvent() const { return m_event; }
    // Shows an event: the selection is cleared, and the start action selected
    // when the event has no other action.
    void setCurrentEvent(int event);
    ActionGraph* graph() const;

    const std::vector<Action*>& selection() const { return m_selection; }
    // Selects an action (additive toggles it in or out), or clears with null.
    void select(Action* action, bool additive);
    void clearSelection();
    Action* focusedAction() const { return m_focused; }

    const CanvasMapping& mapping() const { return m_mapping; }
    void setGrid(const GridSettings& grid);
    bool editGrid();
    void zoomIn();
    void zoomOut();
    void zoomToFit();

    // Adds an action type as a drop at a logical point does: connected from a
    // single selected action that has no successor, selected alone, its
    // properties opened once the current event is handled.
    Action* dropActionType(ActionOwner* owner, int typeCode, Point logical, bool additive);
    // The same from the keyboard: below the selected action, or below everything.
    Action* addActionType(ActionOwner* owner, int typeCode);

    // Opens an action's properties (one undo step when they changed).
    bool editAction(Action* action) { return editProperties(action); }

    // The text of an action's tip.
    std::string tipText(Action& action) const;
    // Logical coordinates of a point of the viewport, and back.
    Point toLogical(QPoint viewportPos) const;
    QPoint toViewport(Point logical) const;
    // Scrolls the least that shows the action's whole box.
    void ensureVisible(const Action& action);

    bool handleCommand(int commandId) override;
    bool handlesCommand(int commandId) const override;
    bool commandEnabled(int commandId) const override;
    void documentChanged(const DocumentChange& change) override;

signals:
    // What the commands can do changed: the selection, the zoom or the clipboard.
    void commandStateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    enum class Gesture { None, Pressed, Band };
    enum class ConnectMode { None, Next, ConditionTarget };

    ProjectDocument& document() const;
    void changed();
    void updateScrollSizes();
    void paintGrid(QPainter& painter, const QRect& visible) const;
    void paintMarks(QPainter& painter) const;

    void beginPress(QMouseEvent* event, bool additive);
    void finishMove(QPoint viewportPos);
    void finishBand(bool additive);
    void autoScroll();
    void hoverAt(QPoint viewportPos, QPoint globalPos);
    bool showDueHint(QPoint globalPos);
    void hideTip();

    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void connectSelection();
    void connectCondition();
    void breakConnections();
    void editComment();
    bool editProperties(Action* action);
    void cancel();
    void showContextMenu(QPoint globalPos);
    QPoint keyboardMenuPosition() const;

    void walkFocus(bool forward);
    void moveSelectionBy(int stepX, int stepY);
    void startConnecting(ConnectMode mode);
    void finishConnecting(Action* target);
    void markHintDue(const char* word);
    bool singleSelected() const { return m_selection.size() == 1; }
    bool selectionIsOnlyStart() const;
    bool clipboardHasActions() const;
    void clipboardChanged();

    ProjectEditor& m_editor;
    ViewServices m_services;
    CanvasMapping m_mapping;
    int m_event = 0;
    std::vector<Action*> m_selection;
    Action* m_focused = nullptr;
    Action* m_hovered = nullptr;
    QPoint m_tipAskedAt;

    Gesture m_gesture = Gesture::None;
    QPoint m_pressPos;       // canvas device pixels (viewport + scroll)
    QPoint m_lastMousePos;   // viewport pixels
    Point m_dragOffset;      // logical
    bool m_dragFeedback = false;
    QRubberBand* m_band = nullptr;
    QTimer m_autoScroll;
    // Whether the clipboard holds actions, kept until it changes: asking takes a
    // round trip to the X server, and the commands' states are asked for at
    // every change of focus and selection.
    mutable std::optional<bool> m_clipboardHasActions;

    ConnectMode m_connecting = ConnectMode::None;
    Action* m_connectSource = nullptr;
    // Arrow-key moves that follow each other are one undo step.
    int m_moveRun = 0;
    int m_moveRuns = 0;
};

}  // namespace tesk
