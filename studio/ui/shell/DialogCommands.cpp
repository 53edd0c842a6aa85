/*
 * Implements the project commands that open the studio's dialogs and registers each with
 * ProjectWindow by command id. Each handler is called with the window it runs in. It builds the
 * dialog and the Qt choosers it needs on the stack, runs the dialog modally, and then passes the
 * result to the window's editor or document. The histories and pickers are captured by reference,
 * so they must outlive every registered handler.
 */
#include "studio/ui/shell/DialogCommands.h"

#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/page/PageExport.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/core/publish/LocalFileSystem.h"
#include "studio/ui/dialogs/EmbeddedExpressionsDialog.h"
#include "studio/ui/dialogs/NameDialog.h"
#include "studio/ui/dialogs/OvixFileDialog.h"
#include "studio/ui/dialogs/PickerDialogs.h"
#include "studio/ui/dialogs/PublishDialog.h"
#include "studio/ui/dialogs/DialogText.h"
#include "studio/ui/platform/QtFileChooser.h"
#include "studio/ui/platform/QtFolderChooser.h"
#include "studio/ui/shell/AppPorts.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/ProjectWindow.h"
#include "studio/ui/shell/QtMessagePort.h"
#include "studio/ui/shell/QtSettings.h"

#include <QInputDialog>

#include <utility>
#include <vector>

namespace tesk {

namespace {

void publish(ProjectWindow& window)
{
    ProjectDocument& document = window.document();
    QtFolderChooser folders(&window);
    QtFileChooser files(&window);
    LocalFileSystem fileSystem;
    // The choosers and file system are locals, so the services must not be used after this
    // function returns; the dialog runs entirely inside it.
    PublishDialog::Services services{appMessages(), appSettings(), folders, fileSystem, &files, {},
                                     appPorts().studioFolder};
    // Page generation makes its own chooser and export ports on each call. The lambda captures the
    // document and window by reference, which holds only while the dialog is open.
    services.generatePage = [&document, &window] {
        QtFileChooser chooser(&window);
        ExportPorts ports(appMessages(), appSettings());
        ports.files = &chooser;
        std::string path;
        PageExport(document, ports).saveHtml(path, true, false, false);
    };
    PublishDialog dialog(document, std::move(services), &window);
    // The HTML page path is stored only when the dialog is accepted; cancelling leaves the
    // document untouched.
    if (dialog.exec() == QDialog::Accepted)
        document.setHtmlPagePath(dialog.htmlPage());  // not a change of the project file
}

void insertObject(ProjectWindow& window, DialogHistories& histories)
{
    ProjectDocument& document = window.document();
    QtFileChooser files(&window);
    OvixFileDialog fileDialog(histories, &files,
                              [&document](const std::string& text) { return document.checkPluginFile(text); }, &window);
    // A cancelled file dialog inserts nothing.
    if (fileDialog.exec() != QDialog::Accepted)
        return;
    window.editor().insertObject(fileDialog.file(), [&document, &window](const std::string& proposal) {
        NameDialog nameDialog(proposal, [&document](const std::string& name) { return document.acceptObjectName(name); },
                              &window);
        // Closing the dialog without OK takes the proposal, checked as OK is.
        return nameDialog.exec() == QDialog::Accepted ? nameDialog.name() : proposal;
    });
}

// The inserted object to remove: the only one, or the one the user picks.
ObjectRecord* chooseInsertedObject(ProjectWindow& window)
{
    const auto& inserted = window.document().insertedObjects();
    if (inserted.empty())
        return nullptr;
    if (inserted.size() == 1)
        return inserted.front().get();
    QStringList names;
    for (const auto& record : inserted)
        names.append(toQt(record->name()));
    bool chosen = false;
    // The list is not editable, so the answer is always one of the names, starting at the first.
    const QString name = QInputDialog::getItem(&window, QStringLiteral("Remove Ovix"), QStringLiteral("&Ovix:"), names,
                                               0, false, &chosen);
    if (!chosen)
        return nullptr;
    // With duplicate names, indexOf picks the first object carrying that name.
    return inserted[static_cast<size_t>(names.indexOf(name))].get();
}

void removeObject(ProjectWindow& window)
{
    // A cancelled choice removes nothing and stays silent; only an empty list beeps.
    if (ObjectRecord* record = chooseInsertedObject(window))
        window.editor().removeObject(record);
    else if (window.document().insertedObjects().empty())
        appMessages().beep();
}

void editVariables(ProjectWindow& window, PickerDialogs& pickers)
{
    ObjectRecord& main = window.document().mainObject();
    // The editor calls the browse callback when the user asks to browse; the main object's engine
    // is passed to the picker.
    window.editor().editVariables(&main, [&pickers, &main] { pickers.browseVariables(main.engine()); });
}

}  // namespace

void registerDialogCommands(DialogHistories& histories, PickerDialogs& pickers)
{
    // Handlers that need the histories or pickers capture them by reference; the others are plain
    // functions.
    ProjectWindow::registerCommand(command::kPublish, publish);
    ProjectWindow::registerCommand(command::kInsertObject,
                                   [&histories](ProjectWindow& window) { insertObject(window, histories); });
    ProjectWindow::registerCommand(command::kRemoveObject, removeObject);
    ProjectWindow::registerCommand(command::kVariables,
                                   [&pickers](ProjectWindow& window) { editVariables(window, pickers); });
    ProjectWindow::registerCommand(command::kFunctions, [&pickers](ProjectWindow& window) {
        pickers.browseFunctions(window.document().mainObject().engine());
    });
    ProjectWindow::registerCommand(command::kEmbeddedExpressions, [](ProjectWindow& window) {
        EmbeddedExpressionsDialog dialog(window.document().mainObject(), &window);
        dialog.exec();
    });
}

}  // namespace tesk
