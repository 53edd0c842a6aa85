/*
 * Runs each page command by building a fresh ExportPorts from the application's messages and
 * settings. Only the desktop port that command needs is added, and the ports are handed to a
 * PageExport over the window's document.
 */
#include "studio/ui/platform/PageCommands.h"

#include "studio/core/page/PageExport.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/platform/QtBrowser.h"
#include "studio/ui/platform/QtClipboard.h"
#include "studio/ui/platform/QtFileChooser.h"
#include "studio/ui/shell/QtMessagePort.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioSettings.h"

#include <utility>

namespace tesk {

PageCommands::PageCommands(ProjectDocument& document, QWidget* parent, std::function<void()> showResources)
    : m_document(document), m_parent(parent), m_showResources(std::move(showResources))
{
}

void PageCommands::copyHtmlToClipboard()
{
    // The port objects are locals, so the PageExport built below may use them only within this
    // call.
    QtClipboard clipboard;
    ExportPorts ports(appMessages(), appSettings());
    ports.clipboard = &clipboard;
    ports.showResources = m_showResources;
    PageExport(m_document, ports).copyHtmlToClipboard();
}

bool PageCommands::browserPreview()
{
    QtBrowser browser;
    ExportPorts ports(appMessages(), appSettings());
    ports.browser = &browser;
    ports.hints = &studioSettings();
    return PageExport(m_document, ports).browserPreview();
}

int PageCommands::createHtmlFile()
{
    // The chooser's dialogs are parented to the project window.
    QtFileChooser chooser(m_parent);
    ExportPorts ports(appMessages(), appSettings());
    ports.files = &chooser;
    ports.showResources = m_showResources;
    return PageExport(m_document, ports).createHtmlFile();
}

}  // namespace tesk
