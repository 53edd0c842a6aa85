#pragma once

#include <functional>
#include <string>

namespace tesk {

class BrowserPort;
class ClipboardPort;
class FileChooserPort;
class HintWordsPort;
class MessagePort;
class ProjectDocument;
class SettingsPort;

// The desktop as exporting a page needs it. Missing choosers cancel; a missing
// clipboard or browser fails like one that cannot be opened or started.
struct ExportPorts {
    ExportPorts(MessagePort& messagePort, SettingsPort& settingsPort) : messages(messagePort), settings(settingsPort) {}

    MessagePort& messages;
    SettingsPort& settings;
    ClipboardPort* clipboard = nullptr;
    BrowserPort* browser = nullptr;
    FileChooserPort* files = nullptr;
    HintWordsPort* hints = nullptr;  // without it the "Editing" word is kept in the settings
    std::function<void()> showResources;  // opens the Publish dialog
    std::string studioFolder;             // empty: the document's, else the executable's folder
};

// Takes a project's page out of the studio: into a file, onto the clipboard, or
// into a browser preview. None of these marks the document modified.
class PageExport {
public:
    static constexpr const char* kHtmlFilter = "HTML Files (*.html, *.htm)|*.htm;*.html|All Files (*.*)|*.*||";
    static constexpr const char* kViewResourcesQuestion =
        "Don't forget to copy any resources this project requires. Do you wish to view the resources now?";
    static constexpr const char* kClipboardFailed = "Failed to open Clipboard!";
    static constexpr const char* kCopiedQuestion =
        "The relevant HTML segment has been copied to the clipboard. You may now paste this into a HTML file "
        "editor. Don't forget to copy any resources this project requires. Do you wish to view the resources now?";
    static constexpr const char* kBrowserFailed =
        "There was a problem starting the browser! Make sure the path  to the browser is set correctly, and "
        "there is enough memory.";

    PageExport(ProjectDocument& document, ExportPorts ports);

    // Writes a page (the preview form when preview is set) to path, asking for the
    // path first when askPath is set; path then becomes the chosen one. Nothing is
    // written when an expression fails, and a failed write leaves an existing file
    // as it was. 1 written, 0 not.
    int saveHtml(std::string& path, bool askPath, bool preview, bool askResources);
    // "Create HTML File": the chosen path becomes the document's HTML page path.
    int createHtmlFile();
    // "Copy HTML To Clipboard": the applet element as plain text.
    void copyHtmlToClipboard();
    // "Browser Preview": writes the preview page into the studio folder and starts
    // the browser on it with the studio folder on its class path. True when started.
    bool browserPreview();

    std::string studioFolder() const;
    // The preview page: the studio folder, "~", the internal name and ".html".
    std::string previewFile() const;

    // A file: URL for a local path, with the characters a URL cannot carry escaped.
    static std::string fileUrl(const std::string& path);
    // The browser's class path: the studio folder, then ":" and the current class
    // path when there is one.
    static std::string classPath(const std::string& studioFolder, const std::string& current);

private:
    bool choosePagePath(std::string& path);
    bool startBrowser(const std::string& page);
    void offerResources(const char* question);

    ProjectDocument& m_document;
    ExportPorts m_ports;
};

}  // namespace tesk
