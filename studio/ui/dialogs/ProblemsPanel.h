#pragma once

#include "studio/core/cli/ProjectProblems.h"
#include "studio/core/project/DocumentObserver.h"

#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace tesk {

class ProjectDocument;

// The Problems panel: what "Tesk --check" finds in a project (failing
// expressions, missing or refused files, unhandled user events, unreachable
// actions, colliding published names), one row each. refresh() finds them
// again; the panel refreshes itself shortly after the document tells of a change
// (changes that come together are checked once). Double-clicking a row of an
// action emits actionActivated: the design window shows and edits the action.
class ProblemsPanel : public QWidget, public DocumentObserver {
    Q_OBJECT

public:
    explicit ProblemsPanel(ProjectDocument& document, QWidget* parent = nullptr);
    ~ProblemsPanel() override;

    const std::vector<ProjectProblem>& problems() const { return m_problems; }
    QTreeWidget* list() const { return m_list; }
    void documentChanged(const DocumentChange& change) override;

public slots:
    void refresh();

signals:
    // The action at position of the event graph event of the main object.
    void actionActivated(int event, int position);

private:
    void rowActivated(QTreeWidgetItem* item);

    ProjectDocument& m_document;
    QTreeWidget* m_list;
    QLabel* m_summary;
    std::vector<ProjectProblem> m_problems;
    QTimer m_pending;
};

}  // namespace tesk
