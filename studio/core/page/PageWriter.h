#pragma once

#include <string>

namespace tesk {

class ProjectDocument;
class SettingsPort;

enum class PageMode {
    File = 0,     // a complete page for a file
    Preview = 1,  // a complete page for a browser preview
    Applet = 2,   // the applet element alone, for the clipboard
};

struct PageText {
    std::string text;
    // An expression of an action failed to convert (its message has been shown):
    // the text is incomplete and must not be written anywhere.
    bool failed = false;
};

// Writes a project's applet page: the APPLET element whose parameters carry the
// objects, the audio files, the plug-in's own data and the encoded action graph
// of every event that has actions. Lines end with CR LF.
//
// Generation renumbers the inserted objects and rebuilds the resource lists; it
// does not mark the document modified.
class PageWriter {
public:
    PageWriter(ProjectDocument& document, const SettingsPort& settings);

    PageText generate(PageMode mode);

private:
    ProjectDocument& m_document;
    const SettingsPort& m_settings;
};

}  // namespace tesk
