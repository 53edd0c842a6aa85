#pragma once

#include <functional>

class QWidget;

namespace tesk {

class ProjectDocument;

// The page commands of a project window ("Copy HTML To Clipboard", "Browser
// Preview", "Create HTML File") with the desktop's clipboard, browser and file
// chooser and the studio's messages, settings and hint words.
class PageCommands {
public:
    // showResources opens the Publish dialog when the user asks to see the resources.
    PageCommands(ProjectDocument& document, QWidget* parent, std::function<void()> showResources);

    void copyHtmlToClipboard();
    // True when the browser was started.
    bool browserPreview();
    // 1 when the page was written.
    int createHtmlFile();

private:
    ProjectDocument& m_document;
    QWidget* m_parent;
    std::function<void()> m_showResources;
};

}  // namespace tesk
