#pragma once

#include "studio/core/project/DocumentObserver.h"
#include "studio/ui/shell/CommandTarget.h"
#include "studio/ui/views/ViewServices.h"

#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;

namespace tesk {

class MessagePort;
class ProblemsPanel;
class ProjectDocument;
class ProjectEditor;
class ViewDesignFrame;

// The child window of one open project: it owns the ProjectDocument and the
// ProjectEditor through which every change to it goes (with Undo and Redo),
// carries out the document's file commands (save, save as, close, send), object
// properties and the wizard, and hosts the project's design window. Other
// document commands are registered by the parts that implement them.
class ProjectWindow : public QWidget, public CommandTarget, public DocumentObserver {
    Q_OBJECT

public:
    using DocumentCommand = std::function<void(ProjectWindow& window)>;

    // A new, empty project; null (after the document's own message) when the
    // studio's plug-in cannot be bound. The services reach the design window.
    static ProjectWindow* createNew(MessagePort& messages, const ViewServices& services = {});
    // A project read from a file; null (after the document's message) when it
    // cannot be read.
    static ProjectWindow* openFile(const QString& path, MessagePort& messages, const ViewServices& services = {});
    // A project restored from a recovery file: modified, saved to originalPath
    // ("" for a project that had no file yet) and titled title (an untitled
    // project takes the next untitled name of this run).
    static ProjectWindow* openRecovered(const QString& recoveryPath, const QString& originalPath, const QString& title,
                                        const ViewServices& services = {});

    // A document command (Insert, Publish, Browser Preview, ...) for every project window.
    static void registerCommand(int commandId, DocumentCommand command);

    ~ProjectWindow() override;

    ProjectDocument& document() { return *m_document; }
    ProjectEditor& editor() { return *m_editor; }
    ViewDesignFrame* designFrame() const { return m_view; }
    // "Undo Move", "Redo Delete", ... or the empty text.
    QString undoText() const;
    QString redoText() const;
    QString filePath() const;
    QString title() const { return m_title; }
    bool isModified() const;

    bool save();
    bool saveAs();
    // The file File > Send attaches: the project's own file while it is saved,
    // otherwise a copy of the project as it is, written to a folder of its own
    // among the temporary files (sending saves nothing); empty when that failed.
    QString mailAttachment();
    // Asks to save a modified project: false when the user cancelled or saving failed.
    bool queryClose();
    // Set once queryClose() has been answered, so closing does not ask again.
    void setCloseConfirmed(bool confirmed) { m_closeConfirmed = confirmed; }
    void runWizard(bool askFirst);
    // Where Save As starts for a project that has no file yet.
    void setSaveFolder(const QString& folder) { m_saveFolder = folder; }
    // The object properties sheet of the main object; true when confirmed.
    bool editObjectProperties();
    // The properties sheet of any object (only its name for an inserted one).
    bool editObjectProperties(ObjectRecord& object);

    bool handleCommand(int commandId) override;
    bool handlesCommand(int commandId) const override;
    bool commandEnabled(int commandId) const override;

    void documentChanged(const DocumentChange& change) override;
    // Refreshes the title and the modified mark after a change of the document.
    void refreshTitle();

signals:
    void titleChanged();
    // What the window's commands can do changed (Undo and Redo, the selection).
    void commandStateChanged();
    // The project was saved to (or opened from) this path.
    void fileUsed(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ProjectWindow(std::unique_ptr<ProjectDocument> document, const QString& title, const ViewServices& services);
    ViewServices completeServices(ViewServices services);
    void sendByMail();
    CommandTarget* focusedTarget() const;
    void stepHistory(bool forward);

    std::unique_ptr<ProjectDocument> m_document;
    // After the document: it goes first, with the steps that keep parts of it.
    std::unique_ptr<ProjectEditor> m_editor;
    QString m_title;
    ViewDesignFrame* m_view = nullptr;
    ProblemsPanel* m_problems = nullptr;
    bool m_closeConfirmed = false;
    // While Undo or Redo runs: the first event whose graph it changes.
    bool m_steppingHistory = false;
    int m_steppedEvent = -1;
    QString m_saveFolder;
};

}  // namespace tesk
