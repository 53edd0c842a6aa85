/*
 * Registers the HTML page commands with every project window. Each run builds a fresh PageCommands
 * for the window, whose after-export step runs the Publish command.
 */
#include "studio/ui/shell/DocumentCommands.h"

#include "studio/ui/platform/PageCommands.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/ProjectWindow.h"

namespace tesk {

namespace {

// After an export the user may look at the resources: that is the Publish command.
PageCommands pageCommandsOf(ProjectWindow& window)
{
    return PageCommands(window.document(), &window, [&window] {
        // Asked first, so the step does nothing when Publish is not handled.
        if (window.handlesCommand(command::kPublish))
            window.handleCommand(command::kPublish);
    });
}

}  // namespace

void registerDocumentCommands()
{
    ProjectWindow::registerCommand(command::kCopyHtml,
                                   [](ProjectWindow& window) { pageCommandsOf(window).copyHtmlToClipboard(); });
    ProjectWindow::registerCommand(command::kBrowserPreview,
                                   [](ProjectWindow& window) { pageCommandsOf(window).browserPreview(); });
    ProjectWindow::registerCommand(command::kCreateHtmlFile,
                                   [](ProjectWindow& window) { pageCommandsOf(window).createHtmlFile(); });
}

}  // namespace tesk
