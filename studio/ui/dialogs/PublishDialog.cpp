/*
 * Shows the project's HTML page path and the files its page needs, as listed once by publishList
 * from the document and settings. The list widget's rows follow m_list one to one, so copyLocally
 * maps selected rows back to entries by index. A copy runs publishDocument with a CopyDialog as
 * the progress port, exposed through copyDialog() while it lasts, and the dialog's own controls
 * are disabled meanwhile. Done accepts the dialog.
 */
#include "studio/ui/dialogs/PublishDialog.h"

#include "studio/core/ports/FileChooserPort.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/core/publish/PublishList.h"
#include "studio/ui/dialogs/CopyDialog.h"
#include "studio/ui/dialogs/DialogText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace tesk {

PublishDialog::PublishDialog(ProjectDocument& document, Services services, QWidget* parent)
    : QDialog(parent), m_document(document), m_services(std::move(services)), m_htmlPage(new QLineEdit(this)),
      m_browse(browseButton(this, QStringLiteral("browsePage"))),
      m_generate(new QPushButton(QStringLiteral("&Generate Page..."), this)), m_resources(new QListWidget(this)),
      m_copy(new QPushButton(QStringLiteral("Copy &Locally..."), this)),
      m_selectAll(new QPushButton(QStringLiteral("Select &All"), this)),
      m_done(new QPushButton(QStringLiteral("Done"), this))
{
    setWindowTitle(QStringLiteral("Publish"));
    m_htmlPage->setObjectName(QStringLiteral("htmlPage"));
    m_resources->setObjectName(QStringLiteral("resources"));
    m_htmlPage->setText(toQt(document.htmlPagePath()));
    m_resources->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The rows are added in m_list's order, which copyLocally relies on.
    m_list = tesk::publishList(document, m_services.settings, m_services.studioFolder);
    for (const std::string& entry : m_list)
        m_resources->addItem(toQt(entry));
    // With only Done as default, Enter ends the dialog rather than pressing whichever of these
    // buttons has focus.
    for (QPushButton* button : {m_generate, m_copy, m_selectAll})
        button->setAutoDefault(false);
    m_done->setDefault(true);

    auto* pageLabel = new QLabel(QStringLiteral("&HTML Page:"), this);
    pageLabel->setBuddy(m_htmlPage);
    auto* resourceLabel = new QLabel(QStringLiteral("&Resources:"), this);
    resourceLabel->setBuddy(m_resources);
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(m_htmlPage, 1);
    pageRow->addWidget(m_browse);
    pageRow->addWidget(m_generate);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_copy);
    buttons->addWidget(m_selectAll);
    buttons->addStretch(1);
    buttons->addWidget(m_done);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageLabel);
    layout->addLayout(pageRow);
    layout->addWidget(resourceLabel);
    layout->addWidget(m_resources, 1);
    layout->addLayout(buttons);
    resize(560, 380);

    connect(m_browse, &QToolButton::clicked, this, &PublishDialog::browsePage);
    connect(m_generate, &QPushButton::clicked, this, [this] {
        // Without a callback the Generate button does nothing.
        if (m_services.generatePage)
            m_services.generatePage();
    });
    connect(m_selectAll, &QPushButton::clicked, m_resources, &QListWidget::selectAll);
    connect(m_copy, &QPushButton::clicked, this, &PublishDialog::copyLocally);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
}

std::string PublishDialog::htmlPage() const
{
    return toStd(m_htmlPage->text());
}

void PublishDialog::browsePage()
{
    // Without a chooser port the browse button does nothing.
    if (!m_services.files)
        return;
    FileChooserPort::Request request;
    request.defaultExtension = "html";
    // The chooser starts from the path currently in the field.
    request.initialPath = htmlPage();
    request.filter = "HTML file (*.html, *.htm)|*.htm;*.html|All Files (*.*)|*.*||";
    request.mustExist = true;
    if (const auto chosen = m_services.files->chooseOpenFile(request))
        m_htmlPage->setText(toQt(*chosen));
}

void PublishDialog::copyLocally()
{
    std::vector<std::string> selected;
    for (int row = 0; row < m_resources->count(); ++row) {
        // The row number indexes m_list directly because the rows were added from it in order;
        // with nothing selected, an empty list is still passed on.
        if (m_resources->item(row)->isSelected())
            selected.push_back(m_list[static_cast<size_t>(row)]);
    }
    CopyDialog progress(this);
    // Points at a stack object and is reset to null as soon as the copy returns.
    m_copyDialog = &progress;
    PublishPorts ports{m_services.messages, m_services.folders, m_services.fileSystem, &progress};
    // The Copy window stays usable while this dialog waits for the copy.
    const QList<QWidget*> controls{m_htmlPage, m_browse, m_generate, m_resources, m_copy, m_selectAll, m_done};
    // Nothing in this dialog can be used until publishDocument returns.
    for (QWidget* control : controls)
        control->setEnabled(false);
    publishDocument(m_document, htmlPage(), selected, ports);
    m_copyDialog = nullptr;
    // The controls are enabled again however the copy ended.
    for (QWidget* control : controls)
        control->setEnabled(true);
}

}  // namespace tesk
