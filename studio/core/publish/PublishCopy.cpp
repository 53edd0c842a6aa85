/*
 * Asks for a destination folder, makes sure it and the resource folder exist, then builds the list
 * of files to copy: the page into the chosen folder and each resource into the folder derived from
 * it by FullPath. A CopyRun copies that list through the file-system port and asks the user
 * through the message port about missing sources, existing targets and failed copies. Any answer
 * that skips a file or stops the run clears the run's completeness flag. copyLocally turns that
 * flag into the final report and the outcome status. The progress port is optional and is checked
 * before each use.
 */
#include "studio/core/publish/PublishCopy.h"

#include "common/path/PathRoutines.h"
#include "studio/core/ports/FileSystemPort.h"
#include "studio/core/ports/FolderChooserPort.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/publish/PublishTexts.h"

namespace tesk {

namespace {

using Answer = MessagePort::Answer;
using Icon = MessagePort::Icon;
using Buttons = MessagePort::Buttons;

// Makes sure the folder exists, offering to create it; false ends the command.
bool ensureFolder(const std::string& folder, PublishPorts& ports)
{
    if (ports.files.directoryExists(folder))
        return true;
    const Answer answer = ports.messages.showMessage(publish::formatText(publish::kFolderMissing, {folder}),
                                                     Icon::Question, Buttons::YesNo);
    if (answer != Answer::Yes)
        return false;
    if (ports.files.createDirectory(folder))
        return true;
    ports.messages.showMessage(publish::formatText(publish::kFolderNotCreated, {folder}), Icon::Exclamation,
                               Buttons::Ok);
    return false;
}

// Keeps a trailing separator. Otherwise it appends the first separator found in the folder, so the
// folder's own style is kept. With no separator anywhere, it appends '/': "pub" becomes "pub/",
// and an empty folder becomes "/".
std::string withTrailingSeparator(const std::string& folder)
{
    if (!folder.empty() && isPathSeparator(folder.back()))
        return folder;
    for (char c : folder)
        if (isPathSeparator(c))
            return folder + c;
    return folder + '/';
}

struct FileToCopy {
    std::string source;
    std::string target;
    // Passed to the progress port's showFile unchanged.
    int position;  // among the resources; -1 for the page
};

enum class Step { Next, Stop };

// m_complete starts true and is cleared by any cancel, skip or stop. Nothing sets it back.
class CopyRun {
public:
    explicit CopyRun(PublishPorts& ports) : m_ports(ports) {}

    void copyAll(const std::vector<FileToCopy>& files)
    {
        for (const FileToCopy& file : files) {
            if (m_ports.progress)
                m_ports.progress->showFile(publish::formatText(publish::kCopying, {FileTitle(file.source)}),
                                           file.position);
            // Checked after showFile, because showFile is where pending window events, a Cancel
            // press among them, get through.
            if (m_ports.progress && m_ports.progress->cancelled()) {
                m_complete = false;
                return;
            }
            if (copyOne(file) == Step::Stop)
                return;
        }
    }

    bool complete() const { return m_complete; }

private:
    Step copyOne(const FileToCopy& file)
    {
        // Retry checks the source again. Ignore skips this file and Abort ends the whole run; both
        // mark the run incomplete.
        while (!m_ports.files.fileExists(file.source)) {
            const Answer answer = ask(publish::formatText(publish::kFileMissing, {file.source}),
                                      Icon::Exclamation, Buttons::AbortRetryIgnore);
            if (answer == Answer::Retry)
                continue;
            m_complete = false;
            return answer == Answer::Ignore ? Step::Next : Step::Stop;
        }
        // Nothing to copy when the file is already where it goes (a page written
        // into the folder it is published to): no question, and nothing fails.
        if (m_ports.files.sameFile(file.source, file.target))
            return Step::Next;
        // No skips only this file. Cancel, or any answer other than Yes or No, stops the run.
        if (m_ports.files.fileExists(file.target)) {
            const Answer answer = ask(publish::formatText(publish::kFileExists, {file.target}), Icon::Question,
                                      Buttons::YesNoCancel);
            if (answer != Answer::Yes) {
                m_complete = false;
                return answer == Answer::No ? Step::Next : Step::Stop;
            }
        }
        // Retry calls copyFile again with the same names. Ignore and Abort act as they do for a
        // missing source.
        while (!m_ports.files.copyFile(file.source, file.target)) {
            const Answer answer = ask(publish::formatText(publish::kCopyFailed, {file.source, file.target}),
                                      Icon::Exclamation, Buttons::AbortRetryIgnore);
            if (answer == Answer::Retry)
                continue;
            m_complete = false;
            return answer == Answer::Ignore ? Step::Next : Step::Stop;
        }
        return Step::Next;
    }

    Answer ask(const std::string& text, Icon icon, Buttons buttons)
    {
        return m_ports.messages.showMessage(text, icon, buttons);
    }

    PublishPorts& m_ports;
    bool m_complete = true;
};

}  // namespace

CopyOutcome copyLocally(const CopyRequest& request, PublishPorts& ports)
{
    CopyOutcome outcome;
    const std::optional<std::string> chosen = ports.folders.chooseFolder(publish::kChooserTitle,
                                                                         request.lastPublishFolder);
    // A cancelled chooser or an empty name returns the default outcome, NotStarted, without
    // touching any folder.
    if (!chosen || chosen->empty())
        return outcome;
    const std::string& folder = *chosen;
    if (!ensureFolder(folder, ports))
        return outcome;
    const std::string resourceFolder = withTrailingSeparator(FullPath(folder));
    // Checked separately. When it names the chosen folder, directoryExists answers at once and
    // nothing more is asked.
    if (!ensureFolder(resourceFolder, ports))
        return outcome;

    std::vector<FileToCopy> files;
    if (!request.htmlPage.empty())
        files.push_back({request.htmlPage, withTrailingSeparator(folder) + FileTitle(request.htmlPage), -1});
    for (std::size_t k = 0; k < request.resources.size(); ++k)
        files.push_back({request.resources[k], resourceFolder + FileTitle(request.resources[k]), static_cast<int>(k)});

    // The range counts only the resources. The page, at position -1, lies outside it.
    if (ports.progress)
        ports.progress->begin(static_cast<int>(request.resources.size()));
    CopyRun run(ports);
    run.copyAll(files);

    // An incomplete run overrides both success texts. The links text is shown only when every file
    // was handled and the document has inserted objects.
    const char* report = !run.complete()           ? publish::kIncomplete
                         : request.hasInsertedObjects ? publish::kSuccessWithLinks
                                                      : publish::kSuccess;
    ports.messages.showMessage(report, Icon::Information, Buttons::Ok);
    if (ports.progress)
        ports.progress->end();

    // Once a run has started, the status is Complete or Incomplete, even if Cancel was pressed
    // before the first file. The folder is returned either way.
    outcome.status = run.complete() ? CopyOutcome::Status::Complete : CopyOutcome::Status::Incomplete;
    outcome.folder = folder;
    return outcome;
}

}  // namespace tesk
