/*
 * Builds the studio's main window: a multiple-document area of project windows framed by menus, a
 * toolbar and a status bar, all driven by one table of actions keyed by command id. Each action's
 * trigger goes to runCommand, which offers the id first to the active project, then to the user
 * tools, then to the application's own handlers. updateMenuState recomputes visibility, enablement
 * and texts from the open projects; it runs on sub-window activation, on project signals and
 * whenever a menu is about to show. The recent-file list is read from and rewritten to the
 * settings on every change, and the window placement is stored only when a quit goes through.
 */
#include "studio/ui/shell/MainWindow.h"

#include "studio/ui/shell/StudioApplication.h"
#include "studio/ui/shell/TipWindow.h"
#include "studio/ui/views/ViewDesignFrame.h"

#include "common/path/PathRoutines.h"
#include "studio/ui/dialogs/AboutDialog.h"
#include "studio/ui/dialogs/NewDialog.h"
#include "studio/ui/dialogs/OptionsSheet.h"
#include "studio/ui/dialogs/ToolsDialog.h"
#include "studio/ui/dialogs/TipOfTheDayDialog.h"
#include "studio/ui/shell/AppIcon.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/CommandTarget.h"
#include "studio/ui/shell/DialogKeyboard.h"
#include "studio/ui/shell/HelpPages.h"
#include "studio/ui/shell/KeyLockPanes.h"
#include "studio/ui/shell/ProjectWindow.h"
#include "studio/ui/shell/QtMessagePort.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/shell/ToolIcons.h"
#include "studio/ui/shell/VersionTexts.h"
#include "studio/ui/shell/WindowPlacement.h"

#include "tesk/Version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace tesk {

namespace {

// The property that menuHasCommand looks for; setCommandId also stores the id as action data,
// which customizeTools reads.
const char* const kCommandIdProperty = "commandId";
// Settings section holding the recent files as the keys File1 to FileN, N being kRecentFileCount.
const char* const kRecentSection = "Recent File List";
const char* const kProjectFilter = "Tesk Project Files (*.tsk)";

QString latin(const char* text)
{
    // Turns the product's byte constants into QStrings as Latin-1.
    return QString::fromLatin1(text);
}

// The menu text of a recent file: "&1 name", the path shortened for display.
QString recentFileText(int index, const QString& path)
{
    // The path is shortened to about 40 characters in the local 8-bit encoding and converted back
    // for the menu.
    QString shown = QString::fromLocal8Bit(AbbreviatePath(path.toLocal8Bit().toStdString(), 40).c_str());
    // A literal ampersand is doubled so that it shows as itself instead of marking a mnemonic:
    // "A&B.tsk" becomes "A&&B.tsk".
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Index 0 gives "&1 name", so the first recent file is reached with the key 1.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

// Commands that need a project: those of the document, its views and its file.
bool isDocumentCommand(int id)
{
    using namespace command;
    // updateMenuState disables these ids unless there is an active project that reports them
    // enabled; every other command stays enabled.
    switch (id) {
    case kFileClose: case kFileSave: case kFileSaveAs: case kFileSend:
    case kEditUndo: case kEditRedo:
    case kEditClear: case kEditCopy: case kEditCut: case kEditPaste:
    case kConnect: case kBreakConnection: case kConnectCondition: case kComment: case kActionProperties:
    case kZoomIn: case kZoomOut: case kGrid:
    case kInsertObject: case kRemoveObject: case kVariables: case kFunctions: case kEmbeddedExpressions:
    case kWizard: case kObjectProperties: case kCopyHtml: case kBrowserPreview: case kCreateHtmlFile:
    case kPublish: case kShowDesignView:
        return true;
    default:
        return false;
    }
}

// Every menu item carries its command id, as its data and as a property.
void setCommandId(QAction* action, int commandId)
{
    // Both copies are kept because the lookups differ: menuHasCommand and prepareMenus check the
    // property, customizeTools checks the data.
    action->setProperty(kCommandIdProperty, commandId);
    action->setData(commandId);
}

bool menuHasItem(const QMenu* menu, const QString& text)
{
    // Matches the menu text exactly, mnemonic ampersand included; separators are skipped, so an
    // empty name never matches one.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator() && action->text() == text)
            return true;
    return false;
}

bool menuHasCommand(const QMenu* menu, int commandId)
{
    // Separators are included here, which is how a tools separator already added is found again by
    // its id.
    for (const QAction* action : menu->actions())
        if (action->property(kCommandIdProperty).toInt() == commandId)
            return true;
    return false;
}

bool lastItemHasText(const QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    // False on an empty menu and after a separator, so a tools separator is never added first or
    // next to another one.
    return !actions.isEmpty() && !actions.last()->isSeparator() && !actions.last()->text().isEmpty();
}

}  // namespace

// The construction order matters: the menus and toolbar fetch their actions by id from the table
// createCommands fills, and the recent files are loaded before updateMenuState, so the recent
// items are shown or hidden correctly from the start.
MainWindow::MainWindow(StudioSettings& settings, QWidget* parent) : QMainWindow(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(latin(version::kProductName));
    setWindowIcon(appIcon());
    setAcceptDrops(true);

    m_mdi = new QMdiArea(this);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    // Switching projects changes which document commands are enabled and what the Undo and Redo
    // items say.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainWindow::updateMenuState);

    createCommands();
    createMenus();
    createToolBar();
    createStatusBar();
    new DialogKeyboard(this, this);
    loadRecentFiles();
    updateMenuState();
    resize(900, 640);
}

MainWindow::~MainWindow()
{
    // The project windows still open are destroyed with the base class, when this
    // window is no longer a MainWindow: their signals must not reach it then.
    disconnect(m_mdi, nullptr, this, nullptr);
    for (ProjectWindow* project : projects())
        disconnect(project, nullptr, this, nullptr);
}

QAction* MainWindow::addCommand(int commandId, const QString& text, const QString& statusTip)
{
    // Each action is owned by the window and kept in m_commands under its id; a second call with
    // the same id would replace the table entry but leave the first action alive.
    auto* action = new QAction(text, this);
    setCommandId(action, commandId);
    action->setStatusTip(statusTip);
    // The id is captured by value, so each action always runs the command it was made for,
    // whatever menu it ends up in.
    connect(action, &QAction::triggered, this, [this, commandId] { runCommand(commandId); });
    m_commands[commandId] = action;
    return action;
}

QAction* MainWindow::commandAction(int commandId) const
{
    const auto found = m_commands.find(commandId);
    return found == m_commands.end() ? nullptr : found->second;
}

void MainWindow::createCommands()
{
    using namespace command;
    // The accelerator is part of the menu text; the toolbar shows the plain name.
    QAction* newCommand = addCommand(kFileNew, QStringLiteral("&New...\tCtrl+N"), QStringLiteral("Create a new project"));
    newCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    newCommand->setIconText(QStringLiteral("New"));
    commandAction(kFileNew)->setIcon(toolIcon(ToolIcon::NewProject));
    addCommand(kFileOpen, QStringLiteral("&Open..."), QStringLiteral("Open an existing project"))
        ->setShortcut(QKeySequence::Open);
    commandAction(kFileOpen)->setIcon(toolIcon(ToolIcon::OpenProject));
    addCommand(kFileClose, QStringLiteral("&Close"), QStringLiteral("Close the active project"));
    addCommand(kFileSave, QStringLiteral("&Save"), QStringLiteral("Save the active project"))
        ->setShortcut(QKeySequence::Save);
    commandAction(kFileSave)->setIcon(toolIcon(ToolIcon::SaveProject));
    addCommand(kFileSaveAs, QStringLiteral("Save &As..."), QStringLiteral("Save the active project with a new name"));
    addCommand(kFileSend, QStringLiteral("Sen&d..."), QStringLiteral("Send the active project by mail"));
    // The recent-file actions start without text; updateRecentFileActions gives them their text
    // and hides those beyond the current list.
    for (int i = 0; i < kRecentFileCount; ++i)
        addCommand(kFileMru1 + i, QString(), QStringLiteral("Open this project"));
    addCommand(kAppExit, QStringLiteral("E&xit"), QStringLiteral("Quit the application; prompts to save projects"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    addCommand(kEditUndo, QStringLiteral("&Undo"), QStringLiteral("Undo the last change"))
        ->setShortcut(QKeySequence::Undo);
    addCommand(kEditRedo, QStringLiteral("&Redo"), QStringLiteral("Redo the change last undone"))
        ->setShortcut(QKeySequence::Redo);
    addCommand(kEditCut, QStringLiteral("Cu&t"), QStringLiteral("Cut the selected actions to the clipboard"))
        ->setShortcut(QKeySequence::Cut);
    addCommand(kEditCopy, QStringLiteral("&Copy"), QStringLiteral("Copy the selected actions to the clipboard"))
        ->setShortcut(QKeySequence::Copy);
    addCommand(kEditPaste, QStringLiteral("&Paste"), QStringLiteral("Insert the actions of the clipboard"))
        ->setShortcut(QKeySequence::Paste);
    addCommand(kEditClear, QStringLiteral("&Delete"), QStringLiteral("Delete the selected actions"))
        ->setShortcut(QKeySequence::Delete);
    addCommand(kConnect, QStringLiteral("Co&nnect"), QStringLiteral("Connect the selected actions in order"));
    addCommand(kConnectCondition, QStringLiteral("Connect C&ondition"),
               QStringLiteral("Make the second action the condition target of the first"));
    addCommand(kBreakConnection, QStringLiteral("&Break Connection"),
               QStringLiteral("Break the connections between the selected actions"));
    addCommand(kComment, QStringLiteral("Co&mment..."), QStringLiteral("Edit the comment of the selected action"));
    addCommand(kActionProperties, QStringLiteral("Action P&roperties..."),
               QStringLiteral("Edit the properties of the selected action"))
        ->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Enter), QKeySequence(Qt::ALT | Qt::Key_Return)});
    addCommand(kZoomIn, QStringLiteral("Zoom &In"), QStringLiteral("Enlarge the design view"));
    addCommand(kZoomOut, QStringLiteral("Zoom O&ut"), QStringLiteral("Reduce the design view"));
    addCommand(kGrid, QStringLiteral("&Grid..."), QStringLiteral("Set the grid of the design view"));

    addCommand(kInsertObject, QStringLiteral("&Insert Ovix..."), QStringLiteral("Refer to another Ovix on the page"));
    addCommand(kRemoveObject, QStringLiteral("&Remove Ovix"), QStringLiteral("Remove the selected inserted Ovix"));
    addCommand(kVariables, QStringLiteral("&Variables..."), QStringLiteral("Edit the project's variables"));
    addCommand(kFunctions, QStringLiteral("&Functions..."), QStringLiteral("List the functions of expressions"));
    addCommand(kEmbeddedExpressions, QStringLiteral("&Embedded Expressions..."),
               QStringLiteral("Build a text with embedded expressions"));
    addCommand(kWizard, QStringLiteral("&Wizard..."), QStringLiteral("Run the wizard of the project's Ovix"));
    addCommand(kObjectProperties, QStringLiteral("Ovix Properties..."),
               QStringLiteral("Edit the name, summary and size of the project"));
    addCommand(kCopyHtml, QStringLiteral("&Copy HTML To Clipboard"),
               QStringLiteral("Generate HTML code for this project and copy to the clipboard"));
    addCommand(kBrowserPreview, QStringLiteral("&Browser Preview"),
               QStringLiteral("Preview the project in the default HTML Browser"))
        ->setShortcut(QKeySequence(Qt::Key_F5));
    addCommand(kCreateHtmlFile, QStringLiteral("Create HTML &File..."),
               QStringLiteral("Generate and create a HTML file for this project"));
    addCommand(kPublish, QStringLiteral("&Publish..."), QStringLiteral("Publish all resources used by this project"));
    // This id gets an action without text so that runCommand and the document-command enabling
    // treat it like the others; it is placed in no menu or toolbar built here.
    addCommand(kShowDesignView, QString(), QString());

    auto* toolbarToggle = addCommand(kViewToolbar, QStringLiteral("&Toolbar"), QStringLiteral("Show or hide the toolbar"));
    // The toolbar and status-bar toggles are checkable; createToolBar and createStatusBar set them
    // checked and connect them to the bars' visibility.
    toolbarToggle->setCheckable(true);
    auto* statusToggle = addCommand(kViewStatusBar, QStringLiteral("&Status Bar"), QStringLiteral("Show or hide the status bar"));
    statusToggle->setCheckable(true);

    addCommand(kWindowCascade, QStringLiteral("&Cascade"), QStringLiteral("Arrange windows so they overlap"));
    addCommand(kWindowTile, QStringLiteral("&Tile"), QStringLiteral("Arrange windows as non-overlapping tiles"));
    addCommand(kWindowArrange, QStringLiteral("&Arrange Icons"), QStringLiteral("Arrange icons at the bottom of the window"));

    addCommand(kCustomizeTools, QStringLiteral("&Customize..."), QStringLiteral("Add, remove and arrange the Tools menu entries"));
    addCommand(kOptions, QStringLiteral("&Options..."), QStringLiteral("Set the browser, hints, promotion button, non Java message and server path"));
    addCommand(kHelpTopics, QStringLiteral("&Help Topics"), QStringLiteral("List the help topics"))
        ->setShortcut(QKeySequence::HelpContents);
    addCommand(kTutorials, QStringLiteral("&Tutorials"), QStringLiteral("Step by step tutorials"));
    addCommand(kSamples, QStringLiteral("&Samples"), QStringLiteral("Sample projects explained"));
    addCommand(kTroubleShooting, QStringLiteral("Trou&ble Shooting"), QStringLiteral("Answers to common problems"));
    addCommand(kTipOfTheDay, QStringLiteral("Tip Of The &Day..."), QStringLiteral("Show a tip about the studio"));
    addCommand(kMakerWeb, QStringLiteral("Varek on the &Web"), QStringLiteral("Open Varek's web page"));
    addCommand(kAppAbout, QStringLiteral("&About %1...").arg(latin(version::kProductName)),
               QStringLiteral("Display program information, version number and copyright"));
}

void MainWindow::createMenus()
{
    using namespace command;
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    for (int id : {kFileNew, kFileOpen, kFileClose})
        file->addAction(commandAction(id));
    file->addSeparator();
    for (int id : {kFileSave, kFileSaveAs})
        file->addAction(commandAction(id));
    // This separator and the Close, Save, Save As and Send actions added below are hidden while no
    // project is open.
    m_projectOnly.push_back(file->addSeparator());
    file->addAction(commandAction(kFileSend));
    // Kept so updateRecentFileActions can hide the separator when the recent list is empty.
    m_recentSeparator = file->addSeparator();
    for (int i = 0; i < kRecentFileCount; ++i)
        file->addAction(commandAction(kFileMru1 + i));
    file->addSeparator();
    file->addAction(commandAction(kAppExit));
    for (int id : {kFileClose, kFileSave, kFileSaveAs, kFileSend})
        m_projectOnly.push_back(commandAction(id));

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    for (int id : {kEditUndo, kEditRedo})
        edit->addAction(commandAction(id));
    edit->addSeparator();
    for (int id : {kEditCut, kEditCopy, kEditPaste, kEditClear})
        edit->addAction(commandAction(id));
    edit->addSeparator();
    for (int id : {kConnect, kConnectCondition, kBreakConnection})
        edit->addAction(commandAction(id));
    edit->addSeparator();
    for (int id : {kComment, kActionProperties})
        edit->addAction(commandAction(id));
    // Whole menus in m_projectMenus are hidden from the menu bar while no project is open.
    m_projectMenus.push_back(edit);

    QMenu* project = bar->addMenu(QStringLiteral("&Project"));
    for (int id : {kInsertObject, kRemoveObject})
        project->addAction(commandAction(id));
    project->addSeparator();
    for (int id : {kVariables, kFunctions, kEmbeddedExpressions})
        project->addAction(commandAction(id));
    project->addSeparator();
    for (int id : {kWizard, kObjectProperties})
        project->addAction(commandAction(id));
    project->addSeparator();
    for (int id : {kCopyHtml, kBrowserPreview, kCreateHtmlFile, kPublish})
        project->addAction(commandAction(id));
    m_projectMenus.push_back(project);

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->addAction(commandAction(kViewToolbar));
    view->addAction(commandAction(kViewStatusBar));
    // The separator before the zoom and grid items is hidden with them, leaving only the two bar
    // toggles when there is no project.
    m_projectOnly.push_back(view->addSeparator());
    for (int id : {kZoomIn, kZoomOut, kGrid}) {
        view->addAction(commandAction(id));
        m_projectOnly.push_back(commandAction(id));
    }

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    tools->addAction(commandAction(kOptions));
    tools->addAction(commandAction(kCustomizeTools));

    QMenu* window = bar->addMenu(QStringLiteral("&Window"));
    for (int id : {kWindowCascade, kWindowTile, kWindowArrange})
        window->addAction(commandAction(id));
    m_projectMenus.push_back(window);
    // Connected before the prepareMenus connections below, so the window list is rebuilt first and
    // updateMenuState then runs on the rebuilt menu.
    connect(window, &QMenu::aboutToShow, this, [this, window] { listProjectWindows(window); });
    // Ctrl+F6 and Ctrl+Shift+F6 go round the projects, as Ctrl+Tab does.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), this), &QShortcut::activated, m_mdi,
            &QMdiArea::activateNextSubWindow);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, m_mdi,
            &QMdiArea::activatePreviousSubWindow);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(commandAction(kHelpTopics));
    help->addSeparator();
    for (int id : {kTutorials, kSamples, kTroubleShooting})
        help->addAction(commandAction(id));
    help->addSeparator();
    help->addAction(commandAction(kTipOfTheDay));
    help->addAction(commandAction(kMakerWeb));
    help->addSeparator();

    // Every top-level menu refreshes the Tools and Help menus and the command states just before
    // it opens, so the states are current without tracking every change.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::prepareMenus);
}

void MainWindow::createToolBar()
{
    using namespace command;
    QToolBar* toolbar = addToolBar(QStringLiteral("Standard"));
    toolbar->setObjectName(QStringLiteral("StandardToolBar"));
    // Check the toggle before connecting it, so setting the initial state does not emit a toggled
    // call to setVisible.
    toolbar->setMovable(false);
    for (int id : {kFileNew, kFileOpen, kFileSave})
        toolbar->addAction(commandAction(id));
    toolbar->addSeparator();
    for (int id : {kEditCut, kEditCopy, kEditPaste})
        toolbar->addAction(commandAction(id));
    toolbar->addSeparator();
    for (int id : {kWizard, kBrowserPreview, kPublish})
        toolbar->addAction(commandAction(id));
    toolbar->addSeparator();
    toolbar->addAction(commandAction(kAppAbout));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The bar starts visible, so the toggle starts checked to match.
    commandAction(kViewToolbar)->setChecked(true);
    connect(commandAction(kViewToolbar), &QAction::toggled, toolbar, &QToolBar::setVisible);
}

void MainWindow::createStatusBar()
{
    // The message pane and the three key-state panes of the classic layout.
    m_messagePane = new QLabel(QStringLiteral("Ready"), this);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    statusBar()->addWidget(m_messagePane, 1);
    // The panes belong to the status bar as their parent, so nothing here keeps the pointer.
    new KeyLockPanes(*statusBar());
    // Status tips and other temporary messages are shown in the message pane; when a message is
    // cleared the pane goes back to "Ready".
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        m_messagePane->setText(message.isEmpty() ? QStringLiteral("Ready") : message);
    });
    commandAction(command::kViewStatusBar)->setChecked(true);
    connect(commandAction(command::kViewStatusBar), &QAction::toggled, statusBar(), &QStatusBar::setVisible);
}

QMenu* MainWindow::topMenu(const QString& title) const
{
    // Menus are found by their exact title, ampersand included, so a renamed menu here would also
    // need its lookups changed.
    for (QAction* action : menuBar()->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

void MainWindow::setTools(std::vector<ToolEntry> tools)
{
    // Entries beyond the tool id range are dropped, so every kept entry has an id from kFirstTool
    // to kLastTool; with a range of 20 ids, a list of 25 keeps its first 20.
    if (tools.size() > static_cast<size_t>(command::kLastTool - command::kFirstTool + 1))
        tools.resize(command::kLastTool - command::kFirstTool + 1);
    m_tools = std::move(tools);
}

// Runs every time a menu is about to open, so it only adds what is missing: items already in the
// menu are found again and left alone.
void MainWindow::prepareMenus()
{
    if (QMenu* tools = topMenu(QStringLiteral("&Tools"))) {
        for (size_t k = 0; k < m_tools.size(); ++k) {
            const ToolEntry& entry = m_tools[k];
            // An entry's id is its place in the list: the third entry gets kFirstTool + 2, which
            // runTool turns back into index 2.
            const int id = command::kFirstTool + static_cast<int>(k);
            if (entry.isSeparator()) {
                // Each separator entry is added once, and never after another separator.
                if (lastItemHasText(tools) && !menuHasCommand(tools, id))
                    setCommandId(tools->addSeparator(), id);
                continue;
            }
            const QString name = QString::fromLocal8Bit(entry.name.c_str());
            // A tool whose name is already in the menu is not added again, so two entries with the
            // same name show as one item.
            if (menuHasItem(tools, name))
                continue;
            QAction* item = tools->addAction(name);
            setCommandId(item, id);
            item->setStatusTip(QString::fromLocal8Bit(entry.command.c_str()));
            // The triggered connection is made only when the item is created, so repeated calls do
            // not stack further connections.
            connect(item, &QAction::triggered, this, [this, id] { runCommand(id); });
        }
    }
    if (QMenu* help = topMenu(QStringLiteral("&Help"))) {
        QAction* about = commandAction(command::kAppAbout);
        // About is added to the end of Help on its first opening, after the separator createMenus
        // left there.
        if (!menuHasItem(help, about->text()))
            help->addAction(about);
    }
    updateMenuState();
}

ProjectWindow* MainWindow::activeProject() const
{
    // When the area is not active (for example while another top-level window has focus) there is
    // no active sub-window, and the current one is used instead so the commands still apply to the
    // project in front.
    QMdiSubWindow* child = m_mdi->activeSubWindow();
    if (!child && !m_mdi->subWindowList().isEmpty())
        child = m_mdi->currentSubWindow();
    return child ? qobject_cast<ProjectWindow*>(child->widget()) : nullptr;
}

QList<ProjectWindow*> MainWindow::projects() const
{
    // Sub-windows whose widget is not a ProjectWindow are left out.
    QList<ProjectWindow*> list;
    for (QMdiSubWindow* child : m_mdi->subWindowList())
        if (auto* project = qobject_cast<ProjectWindow*>(child->widget()))
            list.append(project);
    return list;
}

QMdiSubWindow* MainWindow::addProject(ProjectWindow* project)
{
    // A new project's default save folder is the folder of the most recently used file.
    if (!m_recentFiles.isEmpty())
        project->setSaveFolder(QFileInfo(m_recentFiles.first()).absolutePath());
    QMdiSubWindow* child = m_mdi->addSubWindow(project);
    // Closing a sub-window deletes it together with its project, which is what fires the destroyed
    // connection below.
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWindowIcon(appIcon());
    // The project's title carries its modified mark, so that the mark also shows
    // where the area puts a maximized project's title into this window's.
    const auto showTitle = [child, project] { child->setWindowTitle(project->windowTitle()); };
    // A project may come modified (restored after a crash): its mark shows at once.
    showTitle();
    // The sub-window is the context of the connection, so it ends when the sub-window is deleted.
    connect(project, &ProjectWindow::titleChanged, child, showTitle);
    // Each file the project reports using moves to the front of the recent list.
    connect(project, &ProjectWindow::fileUsed, this, &MainWindow::addRecentFile);
    connect(project, &ProjectWindow::commandStateChanged, this, &MainWindow::updateMenuState);
    // Queued, so the menu state is recomputed after the deletion has finished instead of while the
    // project is being torn down.
    connect(project, &QObject::destroyed, this,
            [this] { QMetaObject::invokeMethod(this, &MainWindow::updateMenuState, Qt::QueuedConnection); });
    // New windows cascade from the top-left corner of the area.
    const int placed = static_cast<int>(m_mdi->subWindowList().size()) - 1;
    // The offset starts over after eight windows: the first window is at 0,0, the second at 26,26,
    // the eighth at 182,182 and the ninth at 0,0 again.
    const int step = 26 * (placed % 8);
    child->resize(720, 500);
    child->move(step, step);
    // Whether a project opens maximized comes from the design-view setting in the settings port.
    if (ViewDesignFrame::startsMaximized(&m_settings.port()))
        child->showMaximized();
    else
        child->show();
    // The new project is made active before the menu state is computed, so its commands are the
    // ones enabled.
    m_mdi->setActiveSubWindow(child);
    // The window opens ready for work on its canvas (the sub-window would give
    // the focus to the first list of its chain).
    project->setFocus(Qt::OtherFocusReason);
    updateMenuState();
    return child;
}

void MainWindow::listProjectWindows(QMenu* menu)
{
    // Items from the previous opening are deleted by their projectWindow mark, leaving the
    // Cascade, Tile and Arrange items in place.
    for (QAction* listed : menu->actions())
        if (listed->property("projectWindow").toBool())
            delete listed;
    const QList<QMdiSubWindow*> children = m_mdi->subWindowList();
    for (int i = 0; i < children.size(); ++i) {
        QMdiSubWindow* child = children[i];
        // The entries are numbered from 1 in the area's window order, each labelled with the
        // sub-window's title, modified mark included.
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()));
        item->setProperty("projectWindow", true);
        item->setCheckable(true);
        // The check marks the current sub-window, which stays set even when the area is not the
        // active part of the screen.
        item->setChecked(child == m_mdi->currentSubWindow());
        item->setStatusTip(QStringLiteral("Activate this window"));
        // A minimized project is brought back: the keyboard has no other way to it.
        connect(item, &QAction::triggered, this, [this, child] {
            if (child->isMinimized())
                child->showNormal();
            m_mdi->setActiveSubWindow(child);
        });
    }
    if (!children.isEmpty()) {
        // Index 3 is the first window entry, just after the three arrange commands, so the
        // separator divides them from the list.
        QAction* separator = menu->insertSeparator(menu->actions().at(3));
        separator->setProperty("projectWindow", true);
    }
}

void MainWindow::updateMenuState()
{
    // Project-only items follow whether any sub-window exists, while document commands follow the
    // active project; the two can differ when no sub-window is active.
    const bool hasProject = !m_mdi->subWindowList().isEmpty();
    for (QAction* action : m_projectOnly)
        action->setVisible(hasProject);
    for (QMenu* menu : m_projectMenus)
        menu->menuAction()->setVisible(hasProject);
    ProjectWindow* project = activeProject();
    for (const auto& [id, action] : m_commands)
        if (isDocumentCommand(id))
            action->setEnabled(project && project->commandEnabled(id));
    updateUndoTexts(project);
    updateRecentFileActions();
}

ViewServices MainWindow::viewServices()
{
    ViewServices services;
    // The services hand views the settings port and the settings object as the hint store;
    // hintsShown reads the setting on each call, so a change in Options applies to views already
    // open.
    services.settings = &m_settings.port();
    services.hints = &m_settings;
    services.hintsShown = [this] { return m_settings.hintsShown(); };
    services.showHint = [](int hint, const QPoint& screenPos) {
        // Each helper looks up the application when it is called and does nothing if there is none
        // or it has no tip window.
        if (StudioApplication* application = StudioApplication::instance())
            application->showHint(hint, screenPos);
    };
    services.showTip = [](const QString& text, const QPoint& screenPos, int width) {
        if (TipWindow* tips = StudioApplication::instance() ? StudioApplication::instance()->tipWindow() : nullptr)
            tips->showTip(text, screenPos, width);
    };
    services.hideTip = [] {
        if (TipWindow* tips = StudioApplication::instance() ? StudioApplication::instance()->tipWindow() : nullptr)
            tips->hideTip();
    };
    return services;
}

void MainWindow::updateUndoTexts(ProjectWindow* project)
{
    // "&Undo Move": the step's name follows the word with its mnemonic.
    const QString undo = project ? project->undoText() : QString();
    const QString redo = project ? project->redoText() : QString();
    // Without a step to name, the items fall back to the plain "&Undo" and "&Redo".
    commandAction(command::kEditUndo)->setText(undo.isEmpty() ? QStringLiteral("&Undo") : QLatin1Char('&') + undo);
    commandAction(command::kEditRedo)->setText(redo.isEmpty() ? QStringLiteral("&Redo") : QLatin1Char('&') + redo);
}

void MainWindow::loadRecentFiles()
{
    m_recentFiles.clear();
    for (int i = 1; i <= command::kRecentFileCount; ++i) {
        // Empty entries are skipped, so a list saved with a gap closes up: File1 and File3 set
        // with File2 empty load as two files.
        const std::string path = m_settings.port().readString(kRecentSection, "File" + std::to_string(i), "");
        if (!path.empty())
            m_recentFiles.append(QString::fromStdString(path));
    }
}

void MainWindow::saveRecentFiles()
{
    // Every slot is written, the unused ones as empty strings, so entries from a longer earlier
    // list do not come back on the next load.
    for (int i = 0; i < command::kRecentFileCount; ++i)
        m_settings.port().writeString(kRecentSection, "File" + std::to_string(i + 1),
                                      i < m_recentFiles.size() ? m_recentFiles[i].toStdString() : std::string());
}

void MainWindow::addRecentFile(const QString& path)
{
    // Paths are kept absolute so that the same file reached by two relative paths appears once.
    const QString full = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a file already listed to the front: [A, B, C] with B added
    // becomes [B, A, C].
    m_recentFiles.removeAll(full);
    m_recentFiles.prepend(full);
    // The oldest files drop off the end once the list is longer than kRecentFileCount.
    while (m_recentFiles.size() > command::kRecentFileCount)
        m_recentFiles.removeLast();
    saveRecentFiles();
    updateRecentFileActions();
}

void MainWindow::removeRecentFile(const QString& path)
{
    m_recentFiles.removeAll(QFileInfo(path).absoluteFilePath());
    saveRecentFiles();
    updateRecentFileActions();
}

void MainWindow::updateRecentFileActions()
{
    for (int i = 0; i < command::kRecentFileCount; ++i) {
        QAction* action = commandAction(command::kFileMru1 + i);
        const bool used = i < m_recentFiles.size();
        // Slots beyond the list are hidden, and their old text is left as it is since it is not
        // shown.
        action->setVisible(used);
        if (used)
            action->setText(recentFileText(i, m_recentFiles[i]));
    }
    m_recentSeparator->setVisible(!m_recentFiles.isEmpty());
}

CommandTarget* MainWindow::commandTargetFor(int commandId) const
{
    ProjectWindow* project = activeProject();
    // Only the active project is asked, and only for ids it declares it handles; anything else
    // falls through to the window.
    if (project && project->handlesCommand(commandId))
        return project;
    return nullptr;
}

bool MainWindow::runCommand(int commandId)
{
    // A project that takes the id but returns false from handleCommand lets the tool and
    // application handlers try it next.
    if (CommandTarget* target = commandTargetFor(commandId))
        if (target->handleCommand(commandId))
            return true;
    // Tool ids are claimed here even when their slot is empty or a separator: runTool then does
    // nothing.
    if (commandId >= command::kFirstTool && commandId <= command::kLastTool) {
        runTool(commandId);
        return true;
    }
    runApplicationCommand(commandId);
    // Always reports the command as handled, including ids no handler knows.
    return true;
}

void MainWindow::runApplicationCommand(int commandId)
{
    using namespace command;
    if (commandId >= kFileMru1 && commandId < kFileMru1 + kRecentFileCount) {
        const int index = commandId - kFileMru1;
        // A recent slot past the end of the list does nothing.
        if (index < m_recentFiles.size())
            openProjectFile(m_recentFiles[index]);
        return;
    }
    switch (commandId) {
    case kFileNew: newProject(); break;
    case kFileOpen: openProject(); break;
    case kAppExit: close(); break;
    case kOptions: showOptions(); break;
    case kCustomizeTools: customizeTools(); break;
    case kTipOfTheDay: showTipOfTheDay(); break;
    case kAppAbout: showAbout(); break;
    case kHelpTopics: help::showContents(); break;
    case kTutorials:
    case kSamples:
    case kTroubleShooting: help::showTopic(commandId); break;
    case kMakerWeb: openMakerWebPage(); break;
    case kWindowCascade: m_mdi->cascadeSubWindows(); break;
    case kWindowTile: m_mdi->tileSubWindows(); break;
    case kWindowArrange: m_mdi->tileSubWindows(); break;
    default: break;
    }
}

void MainWindow::runTool(int commandId)
{
    const size_t index = static_cast<size_t>(commandId - command::kFirstTool);
    if (index >= m_tools.size() || m_tools[index].isSeparator())
        return;
    // splitCommand honours quotes, so a program path with spaces can be quoted in the tool's
    // command line.
    QStringList arguments = QProcess::splitCommand(QString::fromLocal8Bit(m_tools[index].command.c_str()));
    // A blank command line starts nothing.
    if (arguments.isEmpty())
        return;
    const QString program = arguments.takeFirst();
    // A tool that cannot be started is not reported.
    QProcess::startDetached(program, arguments);
}

void MainWindow::newProject()
{
    NewDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ProjectWindow* project = ProjectWindow::createNew(appMessages(), viewServices());
    // If the project could not be made, nothing is added and the wizard is not run.
    if (!project)
        return;
    addProject(project);
    // The wizard runs only after the project is in the area, so its window is already shown and
    // active.
    if (dialog.createWithWizard())
        project->runWizard(false);
}

void MainWindow::openProject()
{
    // The dialog starts in the folder of the most recent file, or in the home folder when there is
    // none.
    const QString start = m_recentFiles.isEmpty() ? QDir::homePath() : QFileInfo(m_recentFiles.first()).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), start,
                                                      latin(kProjectFilter) + QStringLiteral(";;All Files (*)"));
    if (!path.isEmpty())
        openProjectFile(path);
}

bool MainWindow::openProjectFile(const QString& path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    // A file already open is not opened twice: its window is brought to the front, and the recent
    // list is left unchanged.
    for (QMdiSubWindow* child : m_mdi->subWindowList()) {
        auto* project = qobject_cast<ProjectWindow*>(child->widget());
        if (project && QFileInfo(project->filePath()).absoluteFilePath() == full) {
            m_mdi->setActiveSubWindow(child);
            return true;
        }
    }
    ProjectWindow* project = ProjectWindow::openFile(full, appMessages(), viewServices());
    if (!project) {
        // A file that failed to open is dropped from the recent list only if it no longer exists;
        // one that exists but would not open stays listed.
        if (!QFileInfo::exists(full))
            removeRecentFile(full);
        return false;
    }
    // On success the file moves to the front of the recent list.
    addProject(project);
    addRecentFile(full);
    return true;
}

void MainWindow::showOptions()
{
    OptionsSheet sheet(m_settings, this);
    if (sheet.exec() == QDialog::Accepted) {
        // Confirmed options are kept at once, not only when the studio ends.
        m_settings.writeBack();
        // Only a QtSettings port is synced to storage here; other ports keep the values as
        // written.
        if (auto* stored = dynamic_cast<QtSettings*>(&m_settings.port()))
            stored->sync();
        // The menus and window are repainted so that changed options show at once.
        menuBar()->update();
        update();
    }
}

void MainWindow::customizeTools()
{
    ToolsDialog dialog(m_tools, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The new list is stored in the settings before the menu is rebuilt.
    m_settings.setTools(dialog.tools());
    // The menu is rebuilt from the new list.
    if (QMenu* tools = topMenu(QStringLiteral("&Tools"))) {
        for (QAction* item : tools->actions()) {
            // Tool items and tool separators both carry an id in the tool range as data, so both
            // are removed; the built-in Options and Customize items carry other ids and stay.
            const int id = item->data().toInt();
            if (id >= command::kFirstTool && id <= command::kLastTool) {
                tools->removeAction(item);
                item->deleteLater();
            }
        }
    }
    // setTools may shorten the list to the tool id range before prepareMenus adds the items again.
    setTools(dialog.tools());
    prepareMenus();
}

void MainWindow::showTipOfTheDay()
{
    // The tips file named by the version texts is looked up in the studio's folder, and the dialog
    // is given the settings port.
    TipOfTheDayDialog dialog(m_settings.port(), studioFile(QString::fromStdString(VersionTexts::current().tipsFile())),
                             this);
    dialog.exec();
}

void MainWindow::showAbout()
{
    AboutDialog dialog(VersionTexts::current(), this);
    dialog.exec();
}

void MainWindow::openMakerWebPage()
{
    // If the desktop cannot open the maker's web address, a stop message is shown.
    if (!QDesktopServices::openUrl(QUrl(latin(version::kMakerWebAddress))))
        appMessages().showStop(
            "There was a problem starting the browser! Make sure the path  to the browser is set correctly, "
            "and there is enough memory.");
}

std::string MainWindow::placementText() const
{
    WindowPlacement placement;
    // RestoreToMaximized records that a window minimized from the maximized state goes back to
    // maximized.
    placement.flags = isMaximized() ? unsigned(WindowPlacement::RestoreToMaximized) : 0u;
    placement.showState = WindowPlacement::Normal;
    if (isMinimized())
        placement.showState = WindowPlacement::Minimized;
    else if (isMaximized())
        placement.showState = WindowPlacement::Maximized;
    // The normal geometry is stored, so a maximized window saves the size it returns to; if that
    // geometry is invalid the current one is used.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.left = normal.left();
    placement.top = normal.top();
    // Right and bottom are stored one past the last pixel: left 10 and width 100 give right 110,
    // which showWithPlacement turns back into a width of 100.
    placement.right = normal.left() + normal.width();
    placement.bottom = normal.top() + normal.height();
    return placement.format();
}

void MainWindow::showWithPlacement(const std::string& windowPos)
{
    const auto placement = WindowPlacement::parse(windowPos);
    // Text that cannot be parsed, such as the empty value of a first start, gives the default
    // placement.
    if (!placement) {
        // The first start takes most of the screen.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // The window is centred at 85 percent of the available screen: an area of 1920 by 1040
            // gives 1632 by 884.
            QRect first(QPoint(0, 0), area.size() * 0.85);
            first.moveCenter(area.center());
            setGeometry(first);
        }
        show();
        return;
    }
    // Subtracting one undoes the one-past-the-end right and bottom written by placementText.
    const QRect normal(QPoint(placement->left, placement->top), QPoint(placement->right - 1, placement->bottom - 1));
    // A rectangle off every screen (a monitor since removed) keeps the default place.
    bool onScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().intersects(normal);
    // An empty or inverted rectangle is ignored as well; the window then keeps whatever geometry
    // it had.
    if (normal.width() > 0 && normal.height() > 0 && onScreen)
        setGeometry(normal);
    // The stored show state decides maximized or normal; a window saved minimized is shown
    // normally.
    if (placement->showsMaximized())
        showMaximized();
    else
        show();
}

bool MainWindow::closeAllProjects()
{
    // Every project is asked before any is closed, so a Cancel on a later project leaves all of
    // them open.
    for (ProjectWindow* project : projects()) {
        // The project asked about is the one in front.
        if (project->isModified())
            if (auto* child = qobject_cast<QMdiSubWindow*>(project->parentWidget()))
                m_mdi->setActiveSubWindow(child);
        // queryClose returning false means the user cancelled the quit.
        if (!project->queryClose()) {
            // A cancelled quit closes nothing: the next one asks again about every
            // modified project, those answered No this time included.
            for (ProjectWindow* asked : projects())
                asked->setCloseConfirmed(false);
            return false;
        }
    }
    // Closing happens only after every project has agreed, and each project is marked confirmed
    // before its sub-window is closed.
    for (QMdiSubWindow* child : m_mdi->subWindowList()) {
        if (auto* project = qobject_cast<ProjectWindow*>(child->widget()))
            project->setCloseConfirmed(true);
        child->close();
    }
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag carrying URLs is accepted here; the drop then opens only the local files among
    // them.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            openProjectFile(url.toLocalFile());
    event->acceptProposedAction();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A cancelled project question cancels the whole close, and the placement is not saved.
    if (!closeAllProjects()) {
        event->ignore();
        return;
    }
    // The placement is taken before the window is closed, while it still has its final geometry
    // and state.
    m_settings.setWindowPos(placementText());
    event->accept();
}

}  // namespace tesk
