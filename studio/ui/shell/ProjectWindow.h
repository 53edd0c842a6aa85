#pragma once

#include "studio/core/project/DocumentObserver.h"
#include "studio/ui/shell/CommandTarget.h"

#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;

namespace tesk {

class MessagePort;
class ProjectDocument;

// The child window of one open project: it owns the ProjectDocument, carries out
// the document's file commands (save, save as, close, send) and object
// properties and the wizard, and hosts the project's view. Other document
// commands are registered by the parts that implement them.
class ProjectWindow : public QWidget, public CommandTarget, public DocumentObserver {
    Q_OBJECT

public:
    using DocumentCommand = std::function<void(ProjectWindow& window)>;
    using ViewFactory = std::function<QWidget*(ProjectWindow& window)>;

    // A new, empty project; null (after the document's own message) when the
    // studio's plug-in cannot be bound.
    static ProjectWindow* createNew(MessagePort& messages);
    // A project read from a file; null (after the document's message) when it
    // cannot be read.
    static ProjectWindow* openFile(const QString& path, MessagePort& messages);
    // A project restored from a recovery file: modified, saved to originalPath
    // ("" for a project that had no file yet) and titled title (an untitled
    // project takes the next untitled name of this run).
    static ProjectWindow* openRecovered(const QString& recoveryPath, const QString& originalPath, const QString& title);

    // A document command (Insert, Publish, Browser Preview, ...) for every project window.
    static void registerCommand(int commandId, DocumentCommand command);
    // What a project window shows; the default is a summary of the project's events.
    static void setViewFactory(ViewFactory factory);

    ~ProjectWindow() override;

    ProjectDocument& document() { return *m_document; }
    QString filePath() const;
    QString title() const { return m_title; }
    bool isModified() const;

    bool save();
    bool saveAs();
    // Asks to save a modified project: false when the user cancelled or saving failed.
    bool queryClose();
    // Set once queryClose() has been answered, so closing does not ask again.
    void setCloseConfirmed(bool confirmed) { m_closeConfirmed = confirmed; }
    void runWizard(bool askFirst);
    // Where Save As starts for a project that has no file yet.
    void setSaveFolder(const QString& folder) { m_saveFolder = folder; }
    // The object properties sheet of the main object; true when confirmed.
    bool editObjectProperties();

    bool handleCommand(int commandId) override;
    bool handlesCommand(int commandId) const override;
    bool commandEnabled(int commandId) const override;

    void documentChanged(int hint, ObjectRecord* record) override;
    // Refreshes the title and the modified mark after a change of the document.
    void refreshTitle();

signals:
    void titleChanged();
    // The project was saved to (or opened from) this path.
    void fileUsed(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ProjectWindow(std::unique_ptr<ProjectDocument> document, const QString& title);
    void sendByMail();
    CommandTarget* focusedTarget() const;

    std::unique_ptr<ProjectDocument> m_document;
    QString m_title;
    QWidget* m_view = nullptr;
    bool m_closeConfirmed = false;
    QString m_saveFolder;
};

}  // namespace tesk
