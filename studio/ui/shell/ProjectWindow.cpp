#include "studio/ui/shell/ProjectWindow.h"

#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/dialogs/ObjectPropertiesSheet.h"
#include "studio/ui/shell/AppPorts.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/ProjectSummaryView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QVBoxLayout>

#include <map>

namespace tesk {

namespace {

const char* const kDocumentName = "TeskProject";

std::map<int, ProjectWindow::DocumentCommand>& registeredCommands()
{
    static std::map<int, ProjectWindow::DocumentCommand> commands;
    return commands;
}

ProjectWindow::ViewFactory& viewFactory()
{
    static ProjectWindow::ViewFactory factory;
    return factory;
}

int nextUntitledNumber()
{
    static int number = 0;
    return ++number;
}

}  // namespace

ProjectWindow::ProjectWindow(std::unique_ptr<ProjectDocument> document, const QString& title)
    : m_document(std::move(document)), m_title(title)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_document->addObserver(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = viewFactory() ? viewFactory()(*this) : new ProjectSummaryView(*m_document, this);
    layout->addWidget(m_view);
    refreshTitle();
}

ProjectWindow::~ProjectWindow()
{
    // The view observes the document: it goes first.
    delete m_view;
    if (m_document)
        m_document->removeObserver(this);
}

ProjectWindow* ProjectWindow::createNew(MessagePort&)
{
    auto document = std::make_unique<ProjectDocument>(appPorts());
    if (!document->newDocument())
        return nullptr;
    return new ProjectWindow(std::move(document), QString::fromLatin1(kDocumentName) + QString::number(nextUntitledNumber()));
}

ProjectWindow* ProjectWindow::openFile(const QString& path, MessagePort&)
{
    auto document = std::make_unique<ProjectDocument>(appPorts());
    if (!document->open(QDir::toNativeSeparators(path).toLocal8Bit().toStdString()))
        return nullptr;
    document->setModified(false);
    return new ProjectWindow(std::move(document), QFileInfo(path).fileName());
}

ProjectWindow* ProjectWindow::openRecovered(const QString& recoveryPath, const QString& originalPath,
                                            const QString& title)
{
    auto document = std::make_unique<ProjectDocument>(appPorts());
    if (!document->open(recoveryPath.toLocal8Bit().toStdString()))
        return nullptr;
    document->setPathName(originalPath.toLocal8Bit().toStdString());
    document->setModified(true);
    // A project that never had a file takes the next untitled name of this run,
    // so that it does not share one with a new project.
    const QString shownTitle = originalPath.isEmpty() && title.startsWith(QLatin1String(kDocumentName))
                                   ? QString::fromLatin1(kDocumentName) + QString::number(nextUntitledNumber())
                                   : title;
    return new ProjectWindow(std::move(document), shownTitle);
}

void ProjectWindow::registerCommand(int commandId, DocumentCommand command)
{
    registeredCommands()[commandId] = std::move(command);
}

void ProjectWindow::setViewFactory(ViewFactory factory)
{
    viewFactory() = std::move(factory);
}

QString ProjectWindow::filePath() const
{
    return QString::fromLocal8Bit(m_document->pathName().c_str());
}

bool ProjectWindow::isModified() const
{
    return m_document->isModified();
}

void ProjectWindow::refreshTitle()
{
    setWindowTitle(m_title + QStringLiteral("[*]"));
    setWindowModified(m_document->isModified());
    emit titleChanged();
}

bool ProjectWindow::save()
{
    if (filePath().isEmpty())
        return saveAs();
    if (!m_document->save(filePath().toLocal8Bit().toStdString()))
        return false;
    refreshTitle();
    emit fileUsed(filePath());
    return true;
}

bool ProjectWindow::saveAs()
{
    QString initial = filePath();
    if (initial.isEmpty())
        initial = QDir(m_saveFolder.isEmpty() ? QDir::homePath() : m_saveFolder).filePath(m_title + QStringLiteral(".tsk"));
    QFileDialog chooser(this, QStringLiteral("Save As"), initial, QStringLiteral("Tesk Project Files (*.tsk);;All Files (*)"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(QStringLiteral("tsk"));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return false;
    const QString path = QFileInfo(chooser.selectedFiles().first()).absoluteFilePath();
    if (!m_document->save(path.toLocal8Bit().toStdString()))
        return false;
    m_title = QFileInfo(path).fileName();
    refreshTitle();
    emit fileUsed(path);
    return true;
}

bool ProjectWindow::queryClose()
{
    if (m_closeConfirmed || !m_document->isModified())
        return true;
    const std::string name = m_title.toLocal8Bit().toStdString();
    const auto answer = m_document->ports().messages->showMessage("Save changes to " + name + "?",
                                                                  MessagePort::Icon::Exclamation,
                                                                  MessagePort::Buttons::YesNoCancel);
    if (answer == MessagePort::Answer::Cancel)
        return false;
    if (answer == MessagePort::Answer::Yes && !save())
        return false;
    m_closeConfirmed = true;
    return true;
}

void ProjectWindow::closeEvent(QCloseEvent* event)
{
    if (!queryClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

void ProjectWindow::runWizard(bool askFirst)
{
    // A new project runs the wizard without the question about edited actions.
    if (!askFirst)
        m_document->setWizardEdited(0);
    m_document->runWizard();
    refreshTitle();
}

bool ProjectWindow::editObjectProperties()
{
    ObjectRecord& main = m_document->mainObject();
    ObjectProperties properties;
    properties.name = main.name();
    properties.isMain = true;
    properties.firstName = m_document->firstName();
    properties.surname = m_document->surname();
    properties.company = m_document->companyName();
    properties.description = m_document->description();
    const Size size = main.size();
    properties.width = size.cx;
    properties.height = size.cy;

    ProjectDocument* document = m_document.get();
    auto nameTaken = [document, &main](const std::string& name) {
        const ObjectRecord* found = document->findObjectByName(name);
        return found && found != &main;
    };
    // Owned by the main window, not by this child window: the multi-document area
    // takes Ctrl+Tab from every widget below it, and the sheet needs it for its pages.
    ObjectPropertiesSheet sheet(properties, nameTaken, *m_document->ports().messages, window());
    if (sheet.exec() != QDialog::Accepted)
        return false;
    const ObjectProperties edited = sheet.values();
    m_document->applyObjectProperties(edited.name, edited.firstName, edited.surname, edited.company,
                                      edited.description, edited.width, edited.height);
    refreshTitle();
    return true;
}

void ProjectWindow::sendByMail()
{
    if ((filePath().isEmpty() || isModified()) && !save())
        return;
    QProcess::startDetached(QStringLiteral("xdg-email"),
                            {QStringLiteral("--subject"), m_title, QStringLiteral("--attach"), filePath()});
}

CommandTarget* ProjectWindow::focusedTarget() const
{
    for (QWidget* widget = QApplication::focusWidget(); widget && widget != this; widget = widget->parentWidget())
        if (auto* target = dynamic_cast<CommandTarget*>(widget))
            return target;
    return dynamic_cast<CommandTarget*>(m_view);
}

bool ProjectWindow::handlesCommand(int commandId) const
{
    using namespace command;
    if (CommandTarget* target = focusedTarget(); target && target->handlesCommand(commandId))
        return true;
    switch (commandId) {
    case kFileClose:
    case kFileSave:
    case kFileSaveAs:
    case kFileSend:
    case kWizard:
    case kObjectProperties:
    case kShowDesignView:
        return true;
    default:
        return registeredCommands().count(commandId) > 0;
    }
}

bool ProjectWindow::commandEnabled(int commandId) const
{
    if (CommandTarget* target = focusedTarget(); target && target->handlesCommand(commandId))
        return target->commandEnabled(commandId);
    return handlesCommand(commandId);
}

bool ProjectWindow::handleCommand(int commandId)
{
    using namespace command;
    if (CommandTarget* target = focusedTarget(); target && target->handlesCommand(commandId))
        return target->handleCommand(commandId);
    switch (commandId) {
    case kFileClose:
        if (QWidget* frame = parentWidget())
            frame->close();
        else
            close();
        return true;
    case kFileSave: save(); return true;
    case kFileSaveAs: saveAs(); return true;
    case kFileSend: sendByMail(); return true;
    case kWizard: runWizard(true); return true;
    case kObjectProperties: editObjectProperties(); return true;
    case kShowDesignView:
        if (m_view)
            m_view->setFocus();
        return true;
    default:
        break;
    }
    const auto found = registeredCommands().find(commandId);
    if (found == registeredCommands().end())
        return false;
    found->second(*this);
    refreshTitle();
    return true;
}

void ProjectWindow::documentChanged(int, ObjectRecord*)
{
    refreshTitle();
}

}  // namespace tesk
