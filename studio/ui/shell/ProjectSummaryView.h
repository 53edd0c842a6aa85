#pragma once

#include "studio/core/project/DocumentObserver.h"

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace tesk {

class ProjectDocument;

// What a project window shows until the design view takes its place: the main
// object with its size and the project's events with their action counts.
class ProjectSummaryView : public QWidget, public DocumentObserver {
    Q_OBJECT

public:
    ProjectSummaryView(ProjectDocument& document, QWidget* parent = nullptr);
    ~ProjectSummaryView() override;

    void documentChanged(const DocumentChange& change) override;

private:
    void refresh();

    ProjectDocument& m_document;
    QLabel* m_heading;
    QTreeWidget* m_events;
};

}  // namespace tesk
