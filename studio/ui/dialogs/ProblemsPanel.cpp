/*
 * Shows the project check's problems in a three-column list and keeps them current. The
 * constructor registers the panel as a document observer. Most change kinds restart a single-shot
 * timer whose timeout calls refresh(). refresh() replaces m_problems and rebuilds every row,
 * storing each row's index so that activation can look the problem up again.
 */
#include "studio/ui/dialogs/ProblemsPanel.h"

#include "studio/core/actions/ActionGraph.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/dialogs/DialogText.h"
#include "studio/ui/shell/PlainHeaderView.h"
#include "studio/ui/shell/ToolIcons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tesk {

ProblemsPanel::ProblemsPanel(ProjectDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_list(new QTreeWidget(this)), m_summary(new QLabel(this))
{
    setObjectName(QStringLiteral("problems"));
    PlainHeaderView::install(*m_list);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QStringLiteral("Kind"), QStringLiteral("Where"), QStringLiteral("Problem")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setWordWrap(false);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 180);
    m_list->setColumnWidth(1, 220);
    auto* refreshButton = new QToolButton(this);
    refreshButton->setIcon(toolIcon(ToolIcon::Refresh));
    refreshButton->setToolTip(QStringLiteral("Check the project again"));
    auto* header = new QHBoxLayout;
    header->addWidget(m_summary, 1);
    header->addWidget(refreshButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(header);
    layout->addWidget(m_list, 1);
    connect(refreshButton, &QToolButton::clicked, this, &ProblemsPanel::refresh);
    connect(m_list, &QTreeWidget::itemActivated, this, &ProblemsPanel::rowActivated);
    // Restarting a running single-shot timer pushes the refresh back; for example, changes at 0,
    // 100 and 200 ms give one refresh at 450 ms.
    m_pending.setSingleShot(true);
    m_pending.setInterval(250);
    connect(&m_pending, &QTimer::timeout, this, &ProblemsPanel::refresh);
    // This is paired with removeObserver in the destructor, so the document does not call back
    // into a destroyed panel.
    m_document.addObserver(this);
    // The first check runs at once instead of waiting for a change.
    refresh();
}

ProblemsPanel::~ProblemsPanel()
{
    m_document.removeObserver(this);
}

void ProblemsPanel::documentChanged(const DocumentChange& change)
{
    // Moves, modified-flag changes, undo-stack changes and a starting wizard schedule nothing;
    // every other kind schedules a check.
    switch (change.kind) {
    case ChangeKind::ActionMoved:
    case ChangeKind::ModifiedChanged:
    case ChangeKind::UndoStackChanged:
    case ChangeKind::WizardStarting:
        return;
    default:
        m_pending.start();
    }
}

void ProblemsPanel::refresh()
{
    m_problems = findProjectProblems(m_document);
    // clear() deletes the old items, so the rows always match the new m_problems.
    m_list->clear();
    int failures = 0;
    for (size_t row = 0; row < m_problems.size(); ++row) {
        const ProjectProblem& problem = m_problems[row];
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, QString::fromLatin1(problemKindName(problem.kind)));
        // A problem with no place is shown as belonging to the whole project.
        item->setText(1, problem.place.empty() ? QStringLiteral("Project") : toQt(problem.place));
        item->setText(2, toQt(problem.text));
        item->setToolTip(2, toQt(problem.text));
        item->setIcon(0, style()->standardIcon(problem.breaksPage() ? QStyle::SP_MessageBoxCritical
                                                                     : QStyle::SP_MessageBoxWarning));
        // The index into m_problems, read back in rowActivated; it matches because the rows and
        // the vector are rebuilt together.
        item->setData(0, Qt::UserRole, static_cast<int>(row));
        if (problem.breaksPage())
            ++failures;
    }
    // Every problem that does not break the page counts as a warning; for example, 5 problems with
    // 2 breaking gives "2 error(s), 3 warning(s)".
    const int warnings = static_cast<int>(m_problems.size()) - failures;
    m_summary->setText(m_problems.empty() ? QStringLiteral("No problems found.")
                                          : QStringLiteral("%1 error(s), %2 warning(s)").arg(failures).arg(warnings));
}

void ProblemsPanel::rowActivated(QTreeWidgetItem* item)
{
    const int row = item->data(0, Qt::UserRole).toInt();
    // Guards against an index that does not fit m_problems.
    if (row < 0 || row >= static_cast<int>(m_problems.size()))
        return;
    const ProjectProblem problem = m_problems[static_cast<size_t>(row)];
    // A negative position gives no action to show, so activation does nothing.
    if (problem.position < 0)
        return;
    emit actionActivated(problem.event, problem.position);
}

}  // namespace tesk
