/*
 * A project's child window: it owns the document and its editor, stacks the design view over a
 * problems panel, and routes commands. A command goes first to the focused widget that is a
 * command target. It then goes to the window's own file, undo and property commands, and last to
 * commands registered for all project windows. The window observes the document to keep the
 * modified mark in its title and the undo state current, and to follow an undo or redo to the
 * event it changed.
 */
#include "studio/ui/shell/ProjectWindow.h"

#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/dialogs/CommentDialog.h"
#include "studio/ui/dialogs/ObjectPropertiesSheet.h"
#include "studio/ui/dialogs/ProblemsPanel.h"
#include "studio/ui/shell/AppPorts.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/views/ViewDesign.h"
#include "studio/ui/views/ViewDesignFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace tesk {

namespace {

// Prefix of untitled project titles, and the mark by which a recovered project's title is
// recognised as untitled.
const char* const kDocumentName = "TeskProject";

// A function-local static shared by every project window and created on first use, so commands can
// be registered before any window exists.
std::map<int, ProjectWindow::DocumentCommand>& registeredCommands()
{
    static std::map<int, ProjectWindow::DocumentCommand> commands;
    return commands;
}

// Counts for the whole run and never reuses a number: the first untitled project is TeskProject1,
// the next TeskProject2, even after the first has closed.
int nextUntitledNumber()
{
    static int number = 0;
    return ++number;
}

}  // namespace

ProjectWindow::ProjectWindow(std::unique_ptr<ProjectDocument> document, const QString& title,
                             const ViewServices& services)
    : m_document(std::move(document)), m_editor(std::make_unique<ProjectEditor>(*m_document)), m_title(title)
{
    // Qt deletes the window once a close is accepted, so the destructor runs then.
    setAttribute(Qt::WA_DeleteOnClose);
    m_document->addObserver(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view gets the caller's services, with this window's defaults filled in where the caller
    // left a callback empty.
    m_view = new ViewDesignFrame(*m_editor, completeServices(services), this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_view);
    // The view and the panel both work on the document and editor owned here; the destructor
    // deletes them before either goes.
    m_problems = new ProblemsPanel(*m_document, splitter);
    splitter->addWidget(m_problems);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // Initial heights in pixels; the stretch factors give all later growth to the design view.
    splitter->setSizes({600, 70});
    layout->addWidget(splitter);
    connect(m_view, &ViewDesignFrame::commandStateChanged, this, &ProjectWindow::commandStateChanged);
    // Activating an entry in the problems list brings its action up in the design view.
    connect(m_problems, &ProblemsPanel::actionActivated, m_view, &ViewDesignFrame::showAction);
    // Focus given to the project window goes on to the canvas.
    setFocusProxy(m_view->canvas());
    refreshTitle();
}

// Only empty callbacks are filled, so ones the caller supplies take precedence. The lambdas
// capture this window, so the returned services must not be used after it is gone.
ViewServices ProjectWindow::completeServices(ViewServices services)
{
    if (!services.editObjectProperties)
        services.editObjectProperties = [this](ObjectRecord& object) { return editObjectProperties(object); };
    if (!services.runCommand)
        services.runCommand = [this](int commandId) { handleCommand(commandId); };
    if (!services.editComment) {
        services.editComment = [this](const std::string& comment) -> std::optional<std::string> {
            // Parented to the top-level window, as the properties sheets below are.
            CommentDialog dialog(comment, window());
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
            return dialog.text();
        };
    }
    return services;
}

ProjectWindow::~ProjectWindow()
{
    // The view and the problems panel observe the document: they go first.
    delete m_problems;
    delete m_view;
    if (m_document)
        m_document->removeObserver(this);
    // Reset here so the editor goes before the document it was built on, whatever order the
    // members are declared in.
    m_editor.reset();
}

// Returns null when the document could not set up a new project; the new window has no parent
// until the caller places it.
ProjectWindow* ProjectWindow::createNew(MessagePort&, const ViewServices& services)
{
    auto document = std::make_unique<ProjectDocument>(appPorts());
    if (!document->newDocument())
        return nullptr;
    return new ProjectWindow(std::move(document),
                             QString::fromLatin1(kDocumentName) + QString::number(nextUntitledNumber()), services);
}

ProjectWindow* ProjectWindow::openFile(const QString& path, MessagePort&, const ViewServices& services)
{
    auto document = std::make_unique<ProjectDocument>(appPorts());
    // The document receives the path with native separators, in the local 8-bit encoding.
    if (!document->open(QDir::toNativeSeparators(path).toLocal8Bit().toStdString()))
        return nullptr;
    return new ProjectWindow(std::move(document), QFileInfo(path).fileName(), services);
}

// Loads the recovery file but presents it as the project at originalPath, marked modified so that
// closing it asks whether to save.
ProjectWindow* ProjectWindow::openRecovered(const QString& recoveryPath, const QString& originalPath,
                                            const QString& title, const ViewServices& services)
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
    return new ProjectWindow(std::move(document), shownTitle, services);
}

void ProjectWindow::registerCommand(int commandId, DocumentCommand command)
{
    // A later registration under the same id replaces the earlier command.
    registeredCommands()[commandId] = std::move(command);
}

QString ProjectWindow::filePath() const
{
    return QString::fromLocal8Bit(m_document->pathName().c_str());
}

bool ProjectWindow::isModified() const
{
    return m_document->isModified();
}

QString ProjectWindow::undoText() const
{
    return QString::fromLocal8Bit(m_editor->undoStack().undoText().c_str());
}

QString ProjectWindow::redoText() const
{
    return QString::fromLocal8Bit(m_editor->undoStack().redoText().c_str());
}

// The modified mark is written into the title itself rather than through Qt's
// "[*]" placeholder: the project's sub-window takes this title, and the main
// window takes the sub-window's while it is maximized.
void ProjectWindow::refreshTitle()
{
    setWindowTitle(m_document->isModified() ? m_title + QLatin1Char('*') : m_title);
    emit titleChanged();
}

bool ProjectWindow::save()
{
    // A project without a file goes through Save As instead.
    if (filePath().isEmpty())
        return saveAs();
    if (!m_document->save(filePath().toLocal8Bit().toStdString()))
        return false;
    // The editor's saved point is set only after the document saved; refreshTitle then drops the
    // modified mark.
    m_editor->markSaved();
    refreshTitle();
    emit fileUsed(filePath());
    return true;
}

bool ProjectWindow::saveAs()
{
    // An untitled project starts in the last save folder, or else the home folder, with its title
    // as the file name: TeskProject2 becomes TeskProject2.tsk.
    QString initial = filePath();
    if (initial.isEmpty())
        initial = QDir(m_saveFolder.isEmpty() ? QDir::homePath() : m_saveFolder).filePath(m_title + QStringLiteral(".tsk"));
    QFileDialog chooser(this, QStringLiteral("Save As"), initial, QStringLiteral("Tesk Project Files (*.tsk);;All Files (*)"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets .tsk.
    chooser.setDefaultSuffix(QStringLiteral("tsk"));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return false;
    const QString path = QFileInfo(chooser.selectedFiles().first()).absoluteFilePath();
    if (!m_document->save(path.toLocal8Bit().toStdString()))
        return false;
    m_editor->markSaved();
    // The title follows the new file name from now on.
    m_title = QFileInfo(path).fileName();
    refreshTitle();
    emit fileUsed(path);
    return true;
}

// Asks at most once. Cancel, or Yes with a failed save, keeps the window; No lets it close and
// drops the changes. After a Yes or No, later calls return true without asking again.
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
        // An ignored close keeps the window, and so the project, alive.
        event->ignore();
        return;
    }
    event->accept();
}

void ProjectWindow::runWizard(bool askFirst)
{
    // A new project runs the wizard without the question about edited actions.
    m_editor->runWizard(askFirst);
}

bool ProjectWindow::editObjectProperties(ObjectRecord& object)
{
    // The main object gets the full sheet; any other object can change only its name.
    if (object.isMain())
        return editObjectProperties();
    ObjectPropertiesValues shown;
    shown.name = object.name();
    ProjectDocument* document = m_document.get();
    // A name counts as taken only when another object has it, so keeping an object's own name is
    // allowed.
    auto nameTaken = [document, &object](const std::string& name) {
        const ObjectRecord* found = document->findObjectByName(name);
        return found && found != &object;
    };
    ObjectPropertiesSheet sheet(shown, nameTaken, *m_document->ports().messages, window());
    if (sheet.exec() != QDialog::Accepted)
        return false;
    ObjectProperties properties;
    properties.name = sheet.values().name;
    return m_editor->setObjectProperties(&object, properties);
}

bool ProjectWindow::editObjectProperties()
{
    ObjectRecord& main = m_document->mainObject();
    // The sheet starts from the main object's current properties.
    const ObjectProperties current = PropertiesEdit::current(*m_document, main);
    ObjectPropertiesValues shown;
    shown.name = current.name;
    shown.isMain = true;
    shown.firstName = current.firstName;
    shown.surname = current.surname;
    shown.company = current.company;
    shown.description = current.description;
    shown.width = current.width;
    shown.height = current.height;

    ProjectDocument* document = m_document.get();
    auto nameTaken = [document, &main](const std::string& name) {
        const ObjectRecord* found = document->findObjectByName(name);
        return found && found != &main;
    };
    // Owned by the main window, not by this child window: the multi-document area
    // takes Ctrl+Tab from every widget below it, and the sheet needs it for its pages.
    ObjectPropertiesSheet sheet(shown, nameTaken, *m_document->ports().messages, window());
    if (sheet.exec() != QDialog::Accepted)
        return false;
    const ObjectPropertiesValues edited = sheet.values();
    ObjectProperties properties;
    properties.name = edited.name;
    properties.firstName = edited.firstName;
    properties.surname = edited.surname;
    properties.company = edited.company;
    properties.description = edited.description;
    properties.width = edited.width;
    properties.height = edited.height;
    m_editor->setObjectProperties(&main, properties);
    return true;
}

// A saved, unmodified project is attached as its own file. Otherwise the current state is saved as
// a copy in a new temporary folder. An empty string means no folder or copy could be made.
QString ProjectWindow::mailAttachment()
{
    if (!filePath().isEmpty() && !isModified())
        return filePath();
    // The mail program reads the copy after this has returned: the folder stays.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("tesk-send-XXXXXX")));
    if (!folder.isValid())
        return {};
    folder.setAutoRemove(false);
    // The copy keeps the file's name, or uses the title plus .tsk for a project that has no file.
    const QString name = filePath().isEmpty() ? m_title + QStringLiteral(".tsk") : QFileInfo(filePath()).fileName();
    const QString copy = folder.filePath(name);
    return m_document->saveCopy(copy.toLocal8Bit().toStdString()) ? copy : QString();
}

void ProjectWindow::sendByMail()
{
    const QString attachment = mailAttachment();
    if (attachment.isEmpty())
        return;
    // Started detached, so the window does not wait on the mail program; a failure to start it is
    // reported through the message port when there is one.
    if (!QProcess::startDetached(QStringLiteral("xdg-email"),
                                 {QStringLiteral("--subject"), m_title, QStringLiteral("--attach"), attachment})) {
        if (MessagePort* messages = m_document->ports().messages)
            messages->showStop("Unable to load mail system support.");
    }
}

// F6 and Shift+F6 lead through the design window's panes and the problems list
// in one ring; the design window passes on what leaves its panes.
void ProjectWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_F6) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Shift+F6 goes backwards through the ring.
    const bool forward = !(event->modifiers() & Qt::ShiftModifier);
    QWidget* focus = QApplication::focusWidget();
    // From inside the problems panel the focus moves into the design view's panes in the chosen
    // direction; from anywhere else it goes to the problems list.
    if (focus && m_problems->isAncestorOf(focus))
        m_view->enterPanes(forward);
    else
        m_problems->list()->setFocus(Qt::ShortcutFocusReason);
}

// Walks up from the focused widget to this window and returns the nearest command target. With no
// target on that path, focus inside this window yields null, and no focus or focus outside the
// window yields the design view.
CommandTarget* ProjectWindow::focusedTarget() const
{
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* widget = focus; widget && widget != this; widget = widget->parentWidget())
        if (auto* target = dynamic_cast<CommandTarget*>(widget))
            return target;
    // A pane of this window that is not a view (the problems list) keeps the
    // canvas's commands, and their keys, away from the canvas while it has the focus.
    if (focus && isAncestorOf(focus))
        return nullptr;
    return m_view;
}

bool ProjectWindow::handlesCommand(int commandId) const
{
    using namespace command;
    // A focused target may claim any id, including ones this window also handles, and then decides
    // the command.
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
    case kEditUndo:
    case kEditRedo:
        return true;
    default:
        // Any other id is handled only when it was registered.
        return registeredCommands().count(commandId) > 0;
    }
}

bool ProjectWindow::commandEnabled(int commandId) const
{
    if (CommandTarget* target = focusedTarget(); target && target->handlesCommand(commandId))
        return target->commandEnabled(commandId);
    if (commandId == command::kEditUndo)
        return m_editor->undoStack().canUndo();
    if (commandId == command::kEditRedo)
        return m_editor->undoStack().canRedo();
    if (commandId == command::kRemoveObject && m_document->insertedObjects().empty())
        return false;  // nothing to remove
    // Every other command is enabled exactly when this window handles it.
    return handlesCommand(commandId);
}

bool ProjectWindow::handleCommand(int commandId)
{
    using namespace command;
    if (CommandTarget* target = focusedTarget(); target && target->handlesCommand(commandId))
        return target->handleCommand(commandId);
    switch (commandId) {
    case kFileClose:
        // The sub-window frame is closed so the frame goes with the project; a window without a
        // parent closes itself.
        if (QWidget* frame = parentWidget())
            frame->close();
        else
            close();
        return true;
    // The command counts as handled whether or not the save succeeded.
    case kFileSave: save(); return true;
    case kFileSaveAs: saveAs(); return true;
    case kFileSend: sendByMail(); return true;
    case kWizard: runWizard(true); return true;
    case kObjectProperties: editObjectProperties(); return true;
    case kEditUndo: stepHistory(false); return true;
    case kEditRedo: stepHistory(true); return true;
    case kShowDesignView:
        m_view->canvas()->setFocus();
        return true;
    default:
        break;
    }
    const auto found = registeredCommands().find(commandId);
    if (found == registeredCommands().end())
        return false;
    // A registered command receives the window it runs on.
    found->second(*this);
    return true;
}

void ProjectWindow::stepHistory(bool forward)
{
    // The flag tells documentChanged to record the first event the step touches; -1 means none has
    // been touched yet.
    m_steppingHistory = true;
    m_steppedEvent = -1;
    if (forward)
        m_editor->redo();
    else
        m_editor->undo();
    m_steppingHistory = false;
    // The step is shown where it happened, as an editor scrolls to an undone change.
    if (m_steppedEvent >= 0 && m_steppedEvent != m_view->canvas()->currentEvent())
        m_view->setCurrentEvent(m_steppedEvent);
}

void ProjectWindow::documentChanged(const DocumentChange& change)
{
    // Only the first change that names an event is kept, so a step touching several events shows
    // the first of them.
    if (m_steppingHistory && m_steppedEvent < 0 && change.event >= 0)
        m_steppedEvent = change.event;
    switch (change.kind) {
    case ChangeKind::ModifiedChanged:
        refreshTitle();
        break;
    case ChangeKind::UndoStackChanged:
        emit commandStateChanged();
        break;
    default:
        break;
    }
}

}  // namespace tesk
