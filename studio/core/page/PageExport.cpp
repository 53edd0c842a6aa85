/*
 * Exports a project's page in three ways: to a chosen file, onto the clipboard, or as a preview
 * page in the studio folder opened in a browser. Each way starts with PageWriter generating the
 * text and stops without output when an expression failed. All user interaction goes through the
 * ExportPorts; a missing optional port makes its step cancel or fail with a message. After a file
 * is written or text is copied, the user may choose to view the resources through showResources.
 */
#include "studio/core/page/PageExport.h"

#include "common/archive/ArchiveError.h"
#include "common/archive/AtomicFile.h"
#include "common/path/PathRoutines.h"
#include "studio/core/page/StudioOptions.h"
#include "studio/core/page/PageWriter.h"
#include "studio/core/ports/BrowserPort.h"
#include "studio/core/ports/ClipboardPort.h"
#include "studio/core/ports/FileChooserPort.h"
#include "studio/core/ports/HintWordsPort.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/ports/SettingsPort.h"
#include "studio/core/project/ProjectDocument.h"
#include "tesk/Version.h"

#include <cstdlib>
#include <utility>

namespace tesk {

namespace {
// The first-use hint that a preview makes due.
constexpr const char* kEditingHint = "Editing";
}  // namespace

using Answer = MessagePort::Answer;
using Buttons = MessagePort::Buttons;
using Icon = MessagePort::Icon;

PageExport::PageExport(ProjectDocument& document, ExportPorts ports)
    : m_document(document), m_ports(std::move(ports))
{
}

std::string PageExport::studioFolder() const
{
    std::string folder = m_ports.studioFolder;
    if (folder.empty())
        folder = m_document.ports().studioFolder;
    if (folder.empty())
        folder = StudioFolder();
    if (folder.empty() || !isPathSeparator(folder.back()))
        folder.push_back('/');
    return folder;
}

std::string PageExport::previewFile() const
{
    return studioFolder() + "~" + version::kInternalName + ".html";
}

int PageExport::saveHtml(std::string& path, bool askPath, bool preview, bool askResources)
{
    if (askPath && !choosePagePath(path))
        return 0;

    // The page is generated in full before the file is touched, so a failed expression leaves any
    // existing file as it was.
    const PageText page = PageWriter(m_document, m_ports.settings).generate(preview ? PageMode::Preview : PageMode::File);
    if (page.failed)
        return 0;
    try {
        writeFileAtomically(path, page.text, Durability::Deferred);
    } catch (const ArchiveError& error) {
        m_ports.messages.showMessage(error.what(), Icon::Exclamation, Buttons::Ok);
        return 0;
    }

    if (askResources)
        offerResources(kViewResourcesQuestion);
    return 1;
}

int PageExport::createHtmlFile()
{
    std::string path = m_document.htmlPagePath();
    if (!choosePagePath(path))
        return 0;
    // The document keeps the chosen path even when the write below fails.
    m_document.setHtmlPagePath(path);
    return saveHtml(path, false, false, true);
}

bool PageExport::choosePagePath(std::string& path)
{
    if (!m_ports.files)
        return false;
    FileChooserPort::Request request;
    request.defaultExtension = "html";
    request.initialPath = path;
    // A first page goes beside its project unless the user chooses otherwise.
    const std::string& project = m_document.pathName();
    // The project path with its file title cut off the end, which leaves its folder.
    request.initialFolder = project.substr(0, project.size() - FileTitle(project).size());
    request.filter = kHtmlFilter;
    request.confirmOverwrite = true;
    const std::optional<std::string> chosen = m_ports.files->chooseSaveFile(request);
    if (!chosen)
        return false;
    path = *chosen;
    return true;
}

void PageExport::copyHtmlToClipboard()
{
    const PageText page = PageWriter(m_document, m_ports.settings).generate(PageMode::Applet);
    if (page.failed)
        return;
    if (!m_ports.clipboard || !m_ports.clipboard->setText(page.text)) {
        m_ports.messages.showMessage(kClipboardFailed, Icon::None, Buttons::Ok);
        return;
    }
    offerResources(kCopiedQuestion);
}

bool PageExport::browserPreview()
{
    std::string page = previewFile();
    // The preview form is written to the fixed previewFile path without asking, replacing the
    // previous preview.
    if (!saveHtml(page, false, true, false))
        return false;
    const bool started = startBrowser(page);
    if (!started)
        m_ports.messages.showStop(kBrowserFailed);
    // The Editing hint becomes due after any saved preview, even when the browser did not start.
    // Without a hints port, the setting is written as 1 only while it reads 0.
    if (m_ports.hints)
        m_ports.hints->markDue(kEditingHint);
    else if (m_ports.settings.readInt(StudioOptions::kHintsSection, kEditingHint, 0) == 0)
        m_ports.settings.writeInt(StudioOptions::kHintsSection, kEditingHint, 1);
    return started;
}

bool PageExport::startBrowser(const std::string& page)
{
    if (!m_ports.browser)
        return false;
    const char* current = std::getenv("CLASSPATH");
    const std::string folder = studioFolder();
    const std::string classes = classPath(folder, current ? current : "");
    const StudioOptions options = StudioOptions::read(m_ports.settings);
    // With no browser in the options, the desktop's default handler opens the page. Otherwise a
    // nonzero BrowserLocal passes the plain path, and zero passes a file URL.
    if (options.browser.empty())
        return m_ports.browser->openWithDefaultHandler(page, folder, classes);
    const std::string location = options.browserLocal != 0 ? page : fileUrl(page);
    return m_ports.browser->startProgram(options.browser, location, folder, classes);
}

void PageExport::offerResources(const char* question)
{
    // No is the default answer, and an empty showResources makes Yes do nothing.
    if (m_ports.messages.ask(question, Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes && m_ports.showResources)
        m_ports.showResources();
}

std::string PageExport::fileUrl(const std::string& path)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string url = "file://";
    if (path.empty() || !isPathSeparator(path.front()))
        url.push_back('/');
    for (char c : path) {
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')
            || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (c == '\\') {
            url.push_back('/');
        } else if (plain) {
            url.push_back(c);
        } else {
            url.push_back('%');
            url.push_back(kHex[byte >> 4]);
            url.push_back(kHex[byte & 0x0F]);
        }
    }
    return url;
}

std::string PageExport::classPath(const std::string& studioFolder, const std::string& current)
{
    // With a current class path, "/opt/s/" and "a.jar" give "/opt/s/:a.jar".
    return current.empty() ? studioFolder : studioFolder + ":" + current;
}

}  // namespace tesk
