#pragma once

#include "studio/core/project/DocumentObserver.h"
#include "studio/ui/shell/CommandTarget.h"
#include "studio/ui/views/ViewServices.h"

#include <QSet>
#include <QTreeWidget>

class QMenu;
class QMimeData;

namespace tesk {
class ObjectRecord;
}
// The owner travels in a signal, also across queued connections.
Q_DECLARE_OPAQUE_POINTER(tesk::ObjectRecord*)
Q_DECLARE_METATYPE(tesk::ObjectRecord*)

namespace tesk {

class ProjectDocument;
class ProjectEditor;

// The action palette of the design window: one top-level item per object of the
// project (the main object first, then the inserted ones in order) with the action
// types it offers below it. An action type is dragged onto the canvas, or added
// with Enter; the objects are removed and their properties opened from here.
class ViewAction : public QTreeWidget, public CommandTarget, public DocumentObserver {
    Q_OBJECT

public:
    // What a dragged action type carries: the ASCII text "<page index> <type code>",
    // page index 0 being the main object.
    static constexpr const char* kMimeType = "application/x-tesk-action-type";
    // Item data (column 0): the object, on every item; the type code, on action types.
    static constexpr int kObjectRole = Qt::UserRole;
    static constexpr int kTypeRole = Qt::UserRole + 1;

    ViewAction(ProjectEditor& editor, const ViewServices& services, QWidget* parent = nullptr);
    ~ViewAction() override;

    static ObjectRecord* objectOf(const QTreeWidgetItem* item);
    // The type code of an action type item, or -1 for an object item.
    static int typeCodeOf(const QTreeWidgetItem* item);
    // The drag's data for an item; null for an object item, which is not dragged.
    QMimeData* dragData(const QTreeWidgetItem* item) const;
    // Reads a dragged action type; false when the data is not one.
    static bool readDragData(const QMimeData* data, int& pageIndex, int& typeCode);
    // The object of a page index: 0 the main object, 1 ... N the inserted ones.
    static ObjectRecord* objectOfPageIndex(ProjectDocument& document, int pageIndex);

    // The item of an object, and of one of its action types.
    QTreeWidgetItem* itemOf(const ObjectRecord* object, int typeCode = -1) const;
    // The context menu's commands, enabled as they are now; owned by the caller.
    QMenu* createContextMenu();

    bool handleCommand(int commandId) override;
    bool handlesCommand(int commandId) const override;
    bool commandEnabled(int commandId) const override;

    void documentChanged(const DocumentChange& change) override;

public slots:
    // Builds the tree again, keeping what is expanded and selected where it can.
    void rebuild();

signals:
    // An action type was chosen with the keyboard (Enter) or a double click.
    void actionTypeActivated(tesk::ObjectRecord* owner, int typeCode);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Draws the focus frame over the view's own frame.
    bool event(QEvent* event) override;

private:
    // Makes the column as wide as its widest row.
    void fitColumn();

private:
    void addObject(ObjectRecord& object);
    ObjectRecord* selectedObject() const;
    void showContextMenu(const QPoint& screenPos);

    ProjectEditor& m_editor;
    ProjectDocument& m_document;
    ViewServices m_services;
    // Objects whose item the user collapsed; every other object is shown expanded.
    QSet<const ObjectRecord*> m_collapsed;
};

}  // namespace tesk
