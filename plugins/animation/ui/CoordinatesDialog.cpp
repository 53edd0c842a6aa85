/*
 * Edits a copy of a PointList shown as one list line per point, beside a PathPreview that is given
 * the points and the selected row. Every change goes through insertPoint, editPoint or
 * removePoint, and each of these ends in rebuild. rebuild refills the list with its signals
 * blocked, picks the row to select, then updates the Remove button and the preview itself. A
 * selection change by the user takes the same two last steps through the itemSelectionChanged
 * connection.
 */
#include "plugins/animation/ui/CoordinatesDialog.h"

#include "plugins/animation/ui/CoordinateDialog.h"
#include "plugins/animation/ui/DeleteKey.h"
#include "plugins/animation/ui/PathPreview.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesk::animation {

CoordinatesDialog::CoordinatesDialog(const PointList& points, int objectWidth, int objectHeight, QWidget* parent)
    : QDialog(parent),
      m_points(points),
      m_list(new QListWidget(this)),
      m_insertBefore(new QPushButton(QStringLiteral("Insert &Before..."), this)),
      m_insertAfter(new QPushButton(QStringLiteral("Insert &After..."), this)),
      m_remove(new QPushButton(QStringLiteral("&Remove"), this)),
      m_preview(new PathPreview(objectWidth, objectHeight, this))
{
    setWindowTitle(QStringLiteral("Coordinates"));
    // size() counts x only, and rebuild reads y[i] for each such i, so y is made exactly as long
    // as x.
    m_points.y.resize(m_points.x.size());
    m_list->setObjectName(QStringLiteral("points"));
    // These buttons never become the default, so Enter in the dialog still goes to OK.
    for (QPushButton* button : {m_insertBefore, m_insertAfter, m_remove})
        button->setAutoDefault(false);
    auto* pathLabel = new QLabel(QStringLiteral("&Path:"), this);
    pathLabel->setBuddy(m_list);

    auto* side = new QVBoxLayout;
    side->addWidget(pathLabel);
    side->addWidget(m_list);
    side->addWidget(m_insertBefore);
    side->addWidget(m_insertAfter);
    side->addWidget(m_remove);
    auto* body = new QHBoxLayout;
    body->addLayout(side);
    body->addWidget(m_preview, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CoordinatesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CoordinatesDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);

    connect(m_insertBefore, &QPushButton::clicked, this, [this] { insertAsked(true); });
    connect(m_insertAfter, &QPushButton::clicked, this, [this] { insertAsked(false); });
    connect(m_remove, &QPushButton::clicked, this, &CoordinatesDialog::removePoint);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CoordinatesDialog::editPoint);
    // Delete and Backspace in the list remove the selected point, as the button does.
    removeOnDeleteKey(*m_list, [this] { removePoint(); });
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        updateButtons();
        m_preview->setPoints(m_points, selectedRow());
    });
    // A click in the preview inserts the clicked point after the selected one, or at the top
    // without a selection.
    connect(m_preview, &PathPreview::pointChosen, this,
            [this](int x, int y) { insertPoint(positionAfterSelected(), x, y); });
    // The last point starts selected; with no points this is -1 and nothing is selected.
    rebuild(static_cast<int>(m_points.size()) - 1);
}

QString CoordinatesDialog::lineText(std::int32_t x, std::int32_t y)
{
    return QStringLiteral("(X = %1, Y = %2)").arg(x).arg(y);
}

int CoordinatesDialog::selectedRow() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

std::size_t CoordinatesDialog::positionAfterSelected() const
{
    const int selected = selectedRow();
    // Selected row 2 gives position 3; no selection gives 0.
    return selected >= 0 ? static_cast<std::size_t>(selected) + 1 : 0;
}

// The new point starts at the selected one, which is usually near where the
// next one goes.
void CoordinatesDialog::insertAsked(bool before)
{
    const int selected = selectedRow();
    // With no selection this index is meaningless and is only read behind a selected >= 0 test.
    const auto index = static_cast<std::size_t>(selected);
    // Without a selection the new point starts at (0, 0).
    CoordinateDialog ask(selected >= 0 ? m_points.x[index] : 0, selected >= 0 ? m_points.y[index] : 0, this);
    if (ask.exec() != QDialog::Accepted)
        return;
    // Without a selection both Before and After insert at the top.
    const std::size_t position = before ? (selected >= 0 ? index : 0) : positionAfterSelected();
    insertPoint(position, ask.x(), ask.y());
}

void CoordinatesDialog::insertPoint(std::size_t position, std::int32_t x, std::int32_t y)
{
    // PointList::insert clamps the position, so a position past the end appends.
    m_points.insert(position, x, y);
    // The new point becomes the selected row.
    rebuild(static_cast<int>(position));
}

void CoordinatesDialog::editPoint()
{
    const int selected = selectedRow();
    if (selected < 0)
        return;
    const auto index = static_cast<std::size_t>(selected);
    CoordinateDialog ask(m_points.x[index], m_points.y[index], this);
    if (ask.exec() != QDialog::Accepted)
        return;
    m_points.x[index] = ask.x();
    m_points.y[index] = ask.y();
    rebuild(selected);
}

void CoordinatesDialog::removePoint()
{
    const int selected = selectedRow();
    if (selected < 0)
        return;
    m_points.remove(static_cast<std::size_t>(selected));
    // The point above becomes selected; removing row 3 selects row 2, and removing row 0 leaves
    // nothing selected.
    rebuild(selected - 1);
}

void CoordinatesDialog::rebuild(int selected)
{
    // clear() and setCurrentRow() would emit itemSelectionChanged mid-refill; blocking them avoids
    // that, and the calls at the end do the same work once.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (std::size_t i = 0; i < m_points.size(); ++i)
        m_list->addItem(lineText(m_points.x[i], m_points.y[i]));
    // A row outside the list leaves no selection, and the Remove button is then disabled.
    if (selected >= 0 && selected < m_list->count()) {
        m_list->setCurrentRow(selected);
        m_list->scrollToItem(m_list->item(selected));
    }
    updateButtons();
    m_preview->setPoints(m_points, selectedRow());
}

void CoordinatesDialog::updateButtons()
{
    m_remove->setEnabled(selectedRow() >= 0);
}

}  // namespace tesk::animation
