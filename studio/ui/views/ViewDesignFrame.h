#pragma once

#include "studio/ui/shell/CommandTarget.h"
#include "studio/ui/views/ViewServices.h"

#include <QWidget>

#include <map>

class QAction;
class QSplitter;
class QToolBar;

namespace tesk {

class ProjectEditor;
class ViewAction;
class ViewDesign;
class ViewEvent;

// The design window of a project: a toolbar (Connect, Connect Condition, Break
// Connection, Zoom In, Zoom Out, Zoom to Fit, Grid) over a splitter whose left
// column holds the event list above the action palette and whose right side is
// the canvas. F6 and Shift+F6 move the keyboard between the three panes. The
// frame routes the commands of the focused pane and keeps the "Frame" "Size"
// setting (shown maximized or not) of the window it lives in.
class ViewDesignFrame : public QWidget, public CommandTarget {
    Q_OBJECT

public:
    static constexpr int kLeftColumnWidth = 200;

    ViewDesignFrame(ProjectEditor& editor, const ViewServices& services, QWidget* parent = nullptr);
    ~ViewDesignFrame() override;

    ViewDesign* canvas() const { return m_canvas; }
    ViewEvent* events() const { return m_events; }
    ViewAction* palette() const { return m_palette; }
    QToolBar* toolBar() const { return m_toolBar; }
    QAction* toolAction(int commandId) const;

    bool handleCommand(int commandId) override;
    bool handlesCommand(int commandId) const override;
    bool commandEnabled(int commandId) const override;

    // Gives the focus to the first pane (the event list) or the last (the canvas).
    void enterPanes(bool forward);

    // The show state the "Frame" settings ask for: maximized or not.
    static bool startsMaximized(const SettingsPort* settings);

public slots:
    // Shows an event's graph: in the event list and on the canvas.
    void setCurrentEvent(int event);
    // Shows an action of an event on the canvas, selected, and opens its properties.
    void showAction(int event, int position);

signals:
    void commandStateChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createToolBar();
    void updateToolBar();
    bool cyclePanes(bool forward);
    CommandTarget* focusedPane() const;

    ProjectEditor& m_editor;
    ViewServices m_services;
    QToolBar* m_toolBar = nullptr;
    QSplitter* m_split = nullptr;
    QSplitter* m_left = nullptr;
    ViewEvent* m_events = nullptr;
    ViewAction* m_palette = nullptr;
    ViewDesign* m_canvas = nullptr;
    std::map<int, QAction*> m_tools;
    QWidget* m_watchedWindow = nullptr;
};

}  // namespace tesk
