#pragma once

#include <string>
#include <vector>

namespace tesk {

class FileSystemPort;
class FolderChooserPort;
class MessagePort;

// The Copy dialog as the copy sees it: a progress range, the file being copied,
// and a Cancel button. The copy runs on the interface thread; showFile is where
// the dialog lets pending window events through.
class CopyProgress {
public:
    virtual ~CopyProgress() = default;

    // The range 0 ... count (the number of selected resources).
    virtual void begin(int count) = 0;
    // text is "Copying file '<name>' ", position the entry's place (-1 for the page).
    virtual void showFile(const std::string& text, int position) = 0;
    virtual bool cancelled() const = 0;
    virtual void end() = 0;
};

// What "Copy Locally" copies: the page as typed in the HTML Page field (empty for
// none) and the selected entries of the publish list, in list order.
struct CopyRequest {
    std::string htmlPage;
    std::vector<std::string> resources;
    bool hasInsertedObjects = false;
    std::string lastPublishFolder;
};

struct CopyOutcome {
    enum class Status {
        NotStarted,  // the folder chooser was cancelled or the folder refused
        Complete,
        Incomplete,
    };
    Status status = Status::NotStarted;
    // The chosen folder; the document keeps it as its last publish folder once
    // a copy has run.
    std::string folder;
};

struct PublishPorts {
    MessagePort& messages;
    FolderChooserPort& folders;
    FileSystemPort& files;
    CopyProgress* progress = nullptr;  // none: no progress is shown
};

// Copies the page and the selected resources into a folder the user chooses,
// asking about missing files, existing targets and failed copies, and reports
// the result.
CopyOutcome copyLocally(const CopyRequest& request, PublishPorts& ports);

}  // namespace tesk
