#pragma once

#include "studio/core/project/DocumentObserver.h"
#include "studio/ui/shell/CommandTarget.h"
#include "studio/ui/views/ViewServices.h"

#include <QTreeWidget>


namespace tesk {

class ProjectDocument;

// The event list of the design window: one row per named event of the project's
// main object, with the event's image and a mark on the events that have actions.
// Choosing a row tells which event the canvas is to show. The rows are compacted
// (unnamed events get none), so each row carries its event number.
class ViewEvent : public QTreeWidget, public CommandTarget, public DocumentObserver {
    Q_OBJECT

public:
    // Item data of a row (column 0): its event number, and whether it is marked.
    static constexpr int kEventRole = Qt::UserRole;
    static constexpr int kMarkedRole = Qt::UserRole + 1;

    ViewEvent(ProjectDocument& document, const ViewServices& services, QWidget* parent = nullptr);
    ~ViewEvent() override;

    // The event of the current row, or -1.
    int currentEvent() const;

    // The list carries out no command: while it has the focus, the canvas's
    // commands (Delete, Cut, Paste and their keys) do not act on the canvas.
    bool handleCommand(int) override { return false; }
    bool handlesCommand(int) const override { return false; }
    // The row of an event, or null when the event has none.
    QTreeWidgetItem* itemOfEvent(int event) const;

    void documentChanged(const DocumentChange& change) override;

public slots:
    // Selects the event's row without emitting eventChosen.
    void setCurrentEvent(int event);
    // Sets the mark of every row from its graph.
    void refreshMarks();

signals:
    // The user chose another row (by mouse or keyboard).
    void eventChosen(int event);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // A row stays chosen: Ctrl+click and clicks beside the rows never clear it.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    // Draws the focus frame over the view's own frame.
    bool event(QEvent* event) override;

private:
    void build();
    void setMarked(QTreeWidgetItem* item, bool marked);
    void currentRowChanged(QTreeWidgetItem* current);

    // The event's own image, kept for redrawing the row's icon with or without the mark.
    static constexpr int kImageRole = Qt::UserRole + 2;

    ProjectDocument& m_document;
    ViewServices m_services;
    // Set while the view changes rows itself: those changes are not the user's choice.
    bool m_quiet = false;
};

}  // namespace tesk
