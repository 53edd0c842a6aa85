#include "studio/ui/shell/DialogCommands.h"

#include "studio/core/expr/ExpressionEngine.h"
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

using VariableList = std::vector<std::pair<std::string, std::string>>;

// The user variables as the project file keeps them: name and description.
VariableList userVariables(const ExpressionEngine& engine)
{
    VariableList list;
    for (int index = 0; index < ExpressionEngine::SlotCount; ++index) {
        if (const VariableSlot* slot = engine.Variable(index, ExpressionEngine::UserTable))
            list.emplace_back(slot->name, slot->help);
    }
    return list;
}

void publish(ProjectWindow& window)
{
    ProjectDocument& document = window.document();
    QtFolderChooser folders(&window);
    QtFileChooser files(&window);
    LocalFileSystem fileSystem;
    PublishDialog::Services services{appMessages(), appSettings(), folders, fileSystem, &files, {},
                                     appPorts().studioFolder};
    services.generatePage = [&document, &window] {
        QtFileChooser chooser(&window);
        ExportPorts ports(appMessages(), appSettings());
        ports.files = &chooser;
        std::string path;
        PageExport(document, ports).saveHtml(path, true, false, false);
    };
    PublishDialog dialog(document, std::move(services), &window);
    if (dialog.exec() == QDialog::Accepted)
        document.setHtmlPagePath(dialog.htmlPage());  // not a change of the project file
}

void insertObject(ProjectWindow& window, DialogHistories& histories)
{
    ProjectDocument& document = window.document();
    QtFileChooser files(&window);
    OvixFileDialog fileDialog(histories, &files,
                              [&document](const std::string& text) { return document.checkPluginFile(text); }, &window);
    if (fileDialog.exec() != QDialog::Accepted)
        return;
    ObjectRecord* record = document.insertObjectCommand(fileDialog.file());
    if (!record)
        return;
    NameDialog nameDialog(record->className(),
                          [&document](const std::string& name) { return document.acceptObjectName(name); }, &window);
    // Closing the dialog without OK keeps the proposal.
    record->setName(nameDialog.exec() == QDialog::Accepted ? nameDialog.name() : record->className());
    document.announceInsertedObject(record);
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
    const QString name = QInputDialog::getItem(&window, QStringLiteral("Remove Ovix"), QStringLiteral("&Ovix:"), names,
                                               0, false, &chosen);
    if (!chosen)
        return nullptr;
    return inserted[static_cast<size_t>(names.indexOf(name))].get();
}

void removeObject(ProjectWindow& window)
{
    if (ObjectRecord* record = chooseInsertedObject(window))
        window.document().removeObject(record);
    else if (window.document().insertedObjects().empty())
        appMessages().beep();
}

void editVariables(ProjectWindow& window, PickerDialogs& pickers)
{
    ProjectDocument& document = window.document();
    ExpressionEngine& engine = document.mainObject().engine();
    const VariableList before = userVariables(engine);
    pickers.browseVariables(engine);
    if (userVariables(engine) != before) {
        document.setModified(true);
        window.refreshTitle();
    }
}

}  // namespace

void registerDialogCommands(DialogHistories& histories, PickerDialogs& pickers)
{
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
