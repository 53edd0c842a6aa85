/*
 * Shows the project's objects, with the action types each offers below it, as a two-level tree.
 * The tree is rebuilt from the document when objects are inserted, removed or changed, a file
 * loads or a wizard finishes. Each item stores a raw ObjectRecord pointer under kObjectRole, and
 * child items also store a type code under kTypeRole; objectOf and typeCodeOf read these back for
 * every other method. Dragging a child packs its page index and type code as text that
 * readDragData unpacks. The object commands act on the selected top-level item.
 */
#include "studio/ui/views/ViewAction.h"

#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/views/FirstUseHints.h"
#include "studio/ui/views/ViewImages.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace tesk {

namespace {

// The hint number this view passes to first_use_hints along with its word "Action".
constexpr int kActionHint = 504;
// "<page index> <type code>": two short numbers; anything longer is not ours.
constexpr int kMaxDragText = 32;

QString itemText(const std::string& first, const std::string& second)
{
    return QStringLiteral("%1 - %2").arg(QString::fromStdString(first), QString::fromStdString(second));
}

}  // namespace

ViewAction::ViewAction(ProjectEditor& editor, const ViewServices& services, QWidget* parent)
    : QTreeWidget(parent), m_editor(editor), m_document(editor.document()), m_services(services)
{
    setAccessibleName(QStringLiteral("Action palette"));
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setMouseTracking(true);
    // Sized by fitColumn, not by ResizeToContents, which lays out the text of
    // every row again each time the view is resized.
    header()->setSectionResizeMode(QHeaderView::Fixed);
    // Not stretched either, so the column keeps the width fitColumn gave it.
    header()->setStretchLastSection(false);

    // m_collapsed follows the user's expanding and collapsing so rebuild can restore it. rebuild
    // blocks signals while it sets items expanded, so its own changes do not reach these handlers.
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { m_collapsed.insert(objectOf(item)); });
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { m_collapsed.remove(objectOf(item)); });
    // Activating a top-level item does nothing, because typeCodeOf gives -1 for an item without a
    // parent.
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (typeCodeOf(item) >= 0)
            emit actionTypeActivated(objectOf(item), typeCodeOf(item));
    });

    // The first tree is built before observing starts; the observer is removed again in the
    // destructor.
    rebuild();
    m_document.addObserver(this);
}

ViewAction::~ViewAction()
{
    m_document.removeObserver(this);
}

ObjectRecord* ViewAction::objectOf(const QTreeWidgetItem* item)
{
    // The pointer was stored as void* in addObject; a null item gives null.
    return item ? static_cast<ObjectRecord*>(item->data(0, kObjectRole).value<void*>()) : nullptr;
}

int ViewAction::typeCodeOf(const QTreeWidgetItem* item)
{
    return item && item->parent() ? item->data(0, kTypeRole).toInt() : -1;
}

void ViewAction::rebuild()
{
    // The selection is recorded as object, type code and top-level row, and the collapsed set is
    // copied, before clear() deletes the items these came from.
    QTreeWidgetItem* current = currentItem();
    const ObjectRecord* selected = objectOf(current);
    const int selectedType = typeCodeOf(current);
    const int selectedRow = current ? indexOfTopLevelItem(current->parent() ? current->parent() : current) : -1;
    const QSet<const ObjectRecord*> collapsed = m_collapsed;

    // Stops clear(), setExpanded and setCurrentItem from emitting the tree's signals, including
    // the expand/collapse ones connected in the constructor, while the tree is rebuilt.
    const QSignalBlocker blocker(this);
    clear();
    addObject(m_document.mainObject());
    for (const auto& object : m_document.insertedObjects())
        addObject(*object);

    // Rebuilt from the copy, so it keeps only objects that are still in the tree; the pointer of a
    // removed object drops out here.
    m_collapsed.clear();
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        const bool wasCollapsed = collapsed.contains(objectOf(item));
        item->setExpanded(!wasCollapsed);
        if (wasCollapsed)
            m_collapsed.insert(objectOf(item));
    }

    // Restores the selection in falling order of preference: the same action type, else its
    // object, else the top-level item in the same row, limited to the last row. For example, if
    // the third of three objects was selected and then removed, row 2 becomes row 1.
    QTreeWidgetItem* restore = itemOf(selected, selectedType);
    if (!restore && selected)
        restore = itemOf(selected);
    if (!restore && selectedRow >= 0 && topLevelItemCount() > 0)
        restore = topLevelItem(std::min(selectedRow, topLevelItemCount() - 1));
    if (restore)
        setCurrentItem(restore);
    // Runs last, because the width depends on the items just added.
    fitColumn();
}

void ViewAction::fitColumn()
{
    // Rows differ in their text, their depth and whether they have an icon (every
    // icon is drawn at the same size), so the row widest by those is the widest
    // row: only it is laid out.
    const QFontMetrics metrics(font());
    // A child sits one indentation deeper than a top-level item.
    const auto indent = [this](const QTreeWidgetItem* item) { return (item->parent() ? 2 : 1) * indentation(); };
    QTreeWidgetItem* widest = nullptr;
    int widestWidth = -1;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        const int icon = (*it)->icon(0).isNull() ? 0 : iconSize().width();
        const int width = metrics.horizontalAdvance((*it)->text(0)) + icon + indent(*it);
        if (width > widestWidth) {
            widest = *it;
            widestWidth = width;
        }
    }
    // Only the widest row is laid out, through the view's size hint for its index. Its indentation
    // is added, since the hint covers only the cell.
    if (widest)
        setColumnWidth(0, sizeHintForIndex(indexFromItem(widest, 0)).width() + indent(widest));
}

void ViewAction::addObject(ObjectRecord& object)
{
    // Every item of the object, both its own and its children's, carries the same pointer, so
    // objectOf works on either level.
    const QVariant objectData = QVariant::fromValue(static_cast<void*>(&object));
    auto* top = new QTreeWidgetItem(this);
    top->setText(0, itemText(object.name(), object.className()));
    top->setIcon(0, view_images::toIcon(object.image()));
    top->setData(0, kObjectRole, objectData);
    // Object items cannot start a drag; dragData refuses them as well.
    top->setFlags(top->flags() & ~Qt::ItemIsDragEnabled);

    // The main object lists every named action type, while any other object lists only those whose
    // export value is non-zero. Codes without a name are skipped in both cases, so a child's row
    // need not equal its type code.
    const bool offersAll = object.isMain();
    const int total = object.actionTotal();
    for (int code = 0; code < total; ++code) {
        const std::string name = object.actionName(code);
        if (name.empty() || (!offersAll && object.actionExport(code) == 0))
            continue;
        auto* child = new QTreeWidgetItem(top);
        child->setText(0, itemText(name, object.actionDescription(code)));
        child->setIcon(0, view_images::toIcon(object.actionImage(code)));
        child->setData(0, kObjectRole, objectData);
        child->setData(0, kTypeRole, code);
    }
}

QTreeWidgetItem* ViewAction::itemOf(const ObjectRecord* object, int typeCode) const
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* top = topLevelItem(row);
        // Objects are matched by pointer. With typeCode -1 the object item is the answer; an
        // object found without the asked-for child returns null without looking at later rows.
        if (objectOf(top) != object)
            continue;
        if (typeCode < 0)
            return top;
        for (int i = 0; i < top->childCount(); ++i)
            if (typeCodeOf(top->child(i)) == typeCode)
                return top->child(i);
        return nullptr;
    }
    return nullptr;
}

// ---- Dragging -------------------------------------------------------------------------------

QMimeData* ViewAction::dragData(const QTreeWidgetItem* item) const
{
    const ObjectRecord* owner = objectOf(item);
    const int typeCode = typeCodeOf(item);
    if (!owner || typeCode < 0)
        return nullptr;
    // The main object always travels as page index 0, whatever pageIndex() reports, which matches
    // objectOfPageIndex.
    const int pageIndex = owner->isMain() ? 0 : owner->pageIndex();
    auto* data = new QMimeData;
    // For example, page 2 and type 7 give the bytes "2 7".
    data->setData(QString::fromLatin1(kMimeType), QByteArray::number(pageIndex) + ' ' + QByteArray::number(typeCode));
    return data;
}

bool ViewAction::readDragData(const QMimeData* data, int& pageIndex, int& typeCode)
{
    const QString format = QString::fromLatin1(kMimeType);
    if (!data || !data->hasFormat(format))
        return false;
    const QByteArray text = data->data(format);
    // Longer data is refused before it is split, so splitting and number parsing only ever see a
    // few bytes.
    if (text.size() > kMaxDragText)
        return false;
    const QList<QByteArray> fields = text.split(' ');
    if (fields.size() != 2)
        return false;
    bool pageOk = false;
    bool typeOk = false;
    const int page = fields[0].toInt(&pageOk);
    const int type = fields[1].toInt(&typeOk);
    // Both fields must parse as whole numbers and be non-negative. Data such as "2 -1" or "2 x" is
    // refused, and the out-parameters stay untouched.
    if (!pageOk || !typeOk || page < 0 || type < 0)
        return false;
    pageIndex = page;
    typeCode = type;
    return true;
}

ObjectRecord* ViewAction::objectOfPageIndex(ProjectDocument& document, int pageIndex)
{
    // Index 0 never reaches findObjectByIndex; any other index is looked up among the inserted
    // objects.
    return pageIndex == 0 ? &document.mainObject() : document.findObjectByIndex(pageIndex);
}

// Replaces the tree's own drag, so the data is the page-and-type text rather than the model's item
// format. The supported actions are ignored and the drag is always a copy.
void ViewAction::startDrag(Qt::DropActions)
{
    QTreeWidgetItem* item = currentItem();
    QMimeData* data = dragData(item);
    if (!data)
        return;
    // Any tip shown is hidden before the drag's event loop starts.
    if (m_services.hideTip)
        m_services.hideTip();
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The item's icon follows the pointer, with its top-left corner at the hot spot.
    drag->setPixmap(item->icon(0).pixmap(iconSize()));
    drag->setHotSpot(QPoint(0, 0));
    drag->exec(Qt::CopyAction);
}

// ---- Commands -------------------------------------------------------------------------------

ObjectRecord* ViewAction::selectedObject() const
{
    const QTreeWidgetItem* item = currentItem();
    // Only a selected top-level item counts. With an action type selected there is no selected
    // object, so both object commands are disabled.
    return item && !item->parent() && item->isSelected() ? objectOf(item) : nullptr;
}

bool ViewAction::handlesCommand(int commandId) const
{
    return commandId == command::kRemoveObject || commandId == command::kObjectProperties;
}

bool ViewAction::commandEnabled(int commandId) const
{
    const ObjectRecord* object = selectedObject();
    switch (commandId) {
    case command::kRemoveObject:
        // The main object can never be removed, and referenceCount() must also be non-negative.
        return object && !object->isMain() && object->referenceCount() >= 0;
    case command::kObjectProperties:
        return object != nullptr;
    default:
        return false;
    }
}

bool ViewAction::handleCommand(int commandId)
{
    if (!handlesCommand(commandId))
        return false;
    // A disabled command still counts as handled, so it is not passed on to another command
    // target.
    if (!commandEnabled(commandId))
        return true;
    ObjectRecord* object = selectedObject();
    if (commandId == command::kRemoveObject) {
        m_editor.removeObject(object);
    } else if (m_services.editObjectProperties && m_services.editObjectProperties(*object)) {
        rebuild();
    }
    return true;
}

QMenu* ViewAction::createContextMenu()
{
    auto* menu = new QMenu(this);
    // Insert goes through the studio's runCommand and is disabled when there is none. Remove and
    // Properties go through handleCommand, so they repeat its checks when chosen.
    QAction* insert = menu->addAction(QStringLiteral("&Insert Ovix..."), this, [this] {
        if (m_services.runCommand)
            m_services.runCommand(command::kInsertObject);
    });
    insert->setEnabled(static_cast<bool>(m_services.runCommand));
    QAction* remove =
        menu->addAction(QStringLiteral("&Remove Ovix"), this, [this] { handleCommand(command::kRemoveObject); });
    remove->setEnabled(commandEnabled(command::kRemoveObject));
    menu->addSeparator();
    QAction* properties = menu->addAction(QStringLiteral("Ovix &Properties..."), this,
                                          [this] { handleCommand(command::kObjectProperties); });
    properties->setEnabled(commandEnabled(command::kObjectProperties));
    return menu;
}

void ViewAction::showContextMenu(const QPoint& screenPos)
{
    if (m_services.hideTip)
        m_services.hideTip();
    QMenu* menu = createContextMenu();
    // popup returns at once, so WA_DeleteOnClose is what frees the menu once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPos);
}

void ViewAction::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu opened from the keyboard appears near the viewport's top-left corner instead of at
    // the last mouse position.
    const QPoint screenPos = event->reason() == QContextMenuEvent::Mouse
                                 ? event->globalPos()
                                 : viewport()->mapToGlobal(QPoint(5, 5));
    showContextMenu(screenPos);
    event->accept();
}

void ViewAction::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 opens the same menu as the context-menu event; every other key keeps the tree's
    // own navigation.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        showContextMenu(viewport()->mapToGlobal(QPoint(5, 5)));
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// ---- Mouse and changes ----------------------------------------------------------------------

void ViewAction::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_services.hideTip)
        m_services.hideTip();
    QTreeWidget::mousePressEvent(event);
}

bool ViewAction::event(QEvent* event)
{
    // The base class handles the event first, so the focus frame is painted over what it drew.
    const bool handled = QTreeWidget::event(event);
    // Font and style changes alter text widths and indentation, so the column is fitted again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumn();
    if (event->type() == QEvent::Paint && hasFocus())
        view_images::drawFocusFrame(*this);
    else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return handled;
}

void ViewAction::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    // Hints are asked for only while no left button is held, so not during a press or drag.
    if (!(event->buttons() & Qt::LeftButton))
        first_use_hints::request(m_services, "Action", kActionHint, event->globalPosition().toPoint());
}

void ViewAction::documentChanged(const DocumentChange& change)
{
    // Only object-level changes alter the tree; every other change kind leaves it as it is.
    switch (change.kind) {
    case ChangeKind::ObjectInserted:
    case ChangeKind::ObjectRemoved:
    case ChangeKind::ObjectChanged:
    case ChangeKind::WizardFinished:
    case ChangeKind::FileLoaded:
        rebuild();
        break;
    default:
        break;
    }
}

}  // namespace tesk
