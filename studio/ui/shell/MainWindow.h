#pragma once

#include "studio/ui/shell/StudioSettings.h"

#include "studio/ui/views/ViewServices.h"

#include <QMainWindow>

#include <map>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace tesk {

class ProjectWindow;
class CommandTarget;

// The studio's main window: menus, toolbar, a status bar with four panes and
// the project windows in a multi-document area. Every command carries its id;
// the active project window gets the first chance to handle it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(StudioSettings& settings, QWidget* parent = nullptr);
    // What the design windows need of the studio: settings, hints, tips.
    ViewServices viewServices();
    ~MainWindow() override;

    QAction* commandAction(int commandId) const;
    QMenu* topMenu(const QString& title) const;
    QMdiArea* mdiArea() const { return m_mdi; }
    QLabel* messagePane() const { return m_messagePane; }

    // The Tools menu entries read from the settings; the menu gets them when it is
    // next prepared.
    void setTools(std::vector<ToolEntry> tools);
    const std::vector<ToolEntry>& tools() const { return m_tools; }
    // Adds the tool items and the About item where they are missing; runs every
    // time a menu is about to show.
    void prepareMenus();

    // Placement from the "WindowPos" text; a text that is not ten numbers leaves
    // the default placement. Shows the window.
    void showWithPlacement(const std::string& windowPos);
    std::string placementText() const;

    ProjectWindow* activeProject() const;
    QList<ProjectWindow*> projects() const;
    // Opens a project file in a new child window (or activates the window that
    // already shows it); false when it could not be opened.
    bool openProjectFile(const QString& path);
    // Adds a project window as a child window and shows it.
    QMdiSubWindow* addProject(ProjectWindow* project);

    // Recent files, most recent first, at most six.
    QStringList recentFiles() const { return m_recentFiles; }
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);

    // Runs a command as the menus do; false when nothing handled it.
    bool runCommand(int commandId);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Project files dropped from the file manager are opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* addCommand(int commandId, const QString& text, const QString& statusTip = QString());
    void createCommands();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void updateMenuState();
    void updateUndoTexts(ProjectWindow* project);

    // The Window menu lists the project windows after its commands.
    void listProjectWindows(QMenu* menu);
    void updateRecentFileActions();
    void runTool(int commandId);
    void runApplicationCommand(int commandId);
    void newProject();
    void openProject();
    void showOptions();
    void customizeTools();
    void showAbout();
    void showTipOfTheDay();
    void openMakerWebPage();
    CommandTarget* commandTargetFor(int commandId) const;
    bool closeAllProjects();
    void loadRecentFiles();
    void saveRecentFiles();

    StudioSettings& m_settings;
    QMdiArea* m_mdi = nullptr;
    QLabel* m_messagePane = nullptr;
    std::map<int, QAction*> m_commands;
    std::vector<QAction*> m_projectOnly;
    std::vector<QMenu*> m_projectMenus;
    QAction* m_recentSeparator = nullptr;
    QStringList m_recentFiles;
    std::vector<ToolEntry> m_tools;
};

}  // namespace tesk
