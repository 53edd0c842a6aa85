/*
 * Shows the main object's name, size and number of inserted objects as a heading, over a list of
 * the object's events with their action counts and descriptions. The view registers with the
 * document as an observer when built and removes itself when destroyed. Each change notification
 * rebuilds both the heading and the list in full, so the view keeps no state of its own that could
 * fall out of step.
 */
#include "studio/ui/shell/ProjectSummaryView.h"

#include "studio/core/actions/ActionGraph.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tesk {

ProjectSummaryView::ProjectSummaryView(ProjectDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_heading(new QLabel(this)), m_events(new QTreeWidget(this))
{
    m_heading->setObjectName(QStringLiteral("projectHeading"));
    m_heading->setTextFormat(Qt::PlainText);
    m_events->setObjectName(QStringLiteral("projectEvents"));
    m_events->setRootIsDecorated(false);
    m_events->setHeaderLabels({QStringLiteral("Event"), QStringLiteral("Actions"), QStringLiteral("Description")});
    m_events->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_events, 1);
    // Removed again in the destructor, so the document never keeps a pointer to a destroyed view.
    m_document.addObserver(this);
    refresh();
}

ProjectSummaryView::~ProjectSummaryView()
{
    m_document.removeObserver(this);
}

void ProjectSummaryView::documentChanged(const DocumentChange&)
{
    refresh();
}

void ProjectSummaryView::refresh()
{
    const ObjectRecord& main = m_document.mainObject();
    const Size size = main.size();
    m_heading->setText(QStringLiteral("%1   %2 x %3 pixels   %4 inserted Ovix(s)")
                           .arg(QString::fromLocal8Bit(main.name().c_str()))
                           .arg(size.cx)
                           .arg(size.cy)
                           .arg(m_document.insertedObjects().size()));
    // Clearing deletes the old rows, so a refresh never adds an event twice.
    m_events->clear();
    for (int number = 0; number < main.eventTotal(); ++number) {
        // An event without a graph shows 0 actions, and so does one that holds only its start
        // action.
        const ActionGraph* graph = main.eventGraph(number);
        // The start action is not counted.
        const int actions = graph ? graph->count() - 1 : 0;
        auto* item = new QTreeWidgetItem(m_events);
        item->setText(0, QString::fromLocal8Bit(main.eventName(number).c_str()));
        item->setText(1, QString::number(actions));
        item->setText(2, QString::fromLocal8Bit(main.eventDescription(number).c_str()));
    }
}

}  // namespace tesk
