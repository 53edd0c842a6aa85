#include "studio/core/cli/CommandLine.h"

#include "common/archive/ArchiveError.h"
#include "common/archive/AtomicFile.h"
#include "studio/core/cli/CommandLineArguments.h"
#include "studio/core/cli/CommandLineMessagePort.h"
#include "studio/core/cli/ProjectCheck.h"
#include "studio/core/host/PluginTrust.h"
#include "studio/core/page/PageWriter.h"
#include "studio/core/ports/FolderChooserPort.h"
#include "studio/core/ports/StudioPorts.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/core/publish/LocalFileSystem.h"
#include "studio/core/publish/PublishList.h"
#include "studio/core/publish/PublishTexts.h"
#include "tesk/Version.h"

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>

namespace tesk {

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

const char* const kOutputFailed = "Failed to write the output.";

// The folder chooser of a publish from the command line: the folder given.
class GivenFolder : public FolderChooserPort {
public:
    explicit GivenFolder(std::string folder) : m_folder(std::move(folder)) {}
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override { return m_folder; }

private:
    std::string m_folder;
};

class CommandRun {
public:
    CommandRun(const CommandLineArguments& arguments, CommandLineEnvironment& environment)
        : m_arguments(arguments), m_environment(environment), m_messages(environment.err)
    {
        m_ports.messages = &m_messages;
        m_ports.settings = &environment.settings;
        m_ports.studioFolder = environment.studioFolder;
        if (arguments.allowPluginOutside)
            m_messages.addRule(plugin_trust::kOutsideQuestion, MessagePort::Answer::Yes);
    }

    int run()
    {
        auto document = std::make_unique<ProjectDocument>(m_ports);
        const int status = runOn(*document);
        if (m_environment.processEndsAfter)
            leaveToSystem(std::move(document));
        return status;
    }

private:
    // Kept reachable, so that a leak checker does not count it as lost; volatile,
    // so that the store is not left out as never read.
    static void leaveToSystem(std::unique_ptr<ProjectDocument> document)
    {
        [[maybe_unused]] static ProjectDocument* volatile left = nullptr;
        left = document.release();
    }

    int runOn(ProjectDocument& document)
    {
        if (!document.mainObjectLoaded()) {
            // A plug-in file that is no plug-in is refused without a word: say which.
            m_messages.showWarning(std::string("Cannot load the studio's plug-in ") + ProjectDocument::kMainPluginFile +
                                   (m_ports.studioFolder.empty() ? "" : " from " + m_ports.studioFolder) + ".");
            return kFailure;
        }
        if (!document.open(m_arguments.project))
            return kFailure;
        switch (m_arguments.command) {
        case CommandLineArguments::Command::WritePage: return writePage(document);
        case CommandLineArguments::Command::Publish: return publish(document);
        case CommandLineArguments::Command::Check: return check(document);
        case CommandLineArguments::Command::Resave: return document.save(m_arguments.output) ? kSuccess : kFailure;
        case CommandLineArguments::Command::None:
        case CommandLineArguments::Command::Help:
        case CommandLineArguments::Command::Version: break;
        }
        return kFailure;
    }

    int writePage(ProjectDocument& document)
    {
        const PageText page = PageWriter(document, m_environment.settings)
                                  .generate(static_cast<PageMode>(m_arguments.pageMode));
        if (page.failed) {
            // The writer's message does not say where: name each action whose expression fails.
            ProjectCheck(document, m_messages).runExpressions();
            return kFailure;
        }
        if (m_arguments.output.empty()) {
            // A failed write is reported with every command's output (runCommandLine).
            m_environment.out.write(page.text.data(), static_cast<std::streamsize>(page.text.size()));
            return kSuccess;
        }
        // A page written over its own project (the same file under any name) would
        // lose the project.
        std::error_code unknown;
        if (std::filesystem::equivalent(m_arguments.output, m_arguments.project, unknown)) {
            m_messages.showWarning(kOutputFailed + std::string(" ") + m_arguments.output + ": it is the project file.");
            return kFailure;
        }
        try {
            writeFileAtomically(m_arguments.output, page.text, Durability::Deferred);
        } catch (const ArchiveError& error) {
            m_messages.showWarning(kOutputFailed + std::string(" ") + error.what());
            return kFailure;
        }
        return kSuccess;
    }

    int check(ProjectDocument& document)
    {
        const bool passed = ProjectCheck(document, m_messages, &m_environment.out).run();
        m_environment.out.flush();
        return passed ? kSuccess : kFailure;
    }

    int publish(ProjectDocument& document)
    {
        using Answer = MessagePort::Answer;
        // A file where the folder should be is no folder that could be made.
        std::error_code unknown;
        if (std::filesystem::exists(m_arguments.folder, unknown) &&
            !std::filesystem::is_directory(m_arguments.folder, unknown)) {
            m_messages.showWarning("'" + m_arguments.folder + "' is not a folder.");
            return kFailure;
        }
        m_messages.addRule(publish::kFileMissing, Answer::Ignore);
        m_messages.addRule(publish::kFileExists, m_arguments.replace ? Answer::Yes : Answer::No);
        m_messages.addRule(publish::kCopyFailed, Answer::Ignore);

        const std::vector<std::string> resources = publishList(document, m_environment.settings,
                                                               m_environment.studioFolder);
        const std::string page = m_arguments.hasPage ? m_arguments.page : document.htmlPagePath();
        GivenFolder folder(m_arguments.folder);
        LocalFileSystem files;
        PublishPorts ports{m_messages, folder, files, nullptr};
        const CopyOutcome outcome = publishDocument(document, page, resources, ports);
        return outcome.status == CopyOutcome::Status::Complete ? kSuccess : kFailure;
    }

    const CommandLineArguments& m_arguments;
    CommandLineEnvironment& m_environment;
    CommandLineMessagePort m_messages;
    StudioPorts m_ports;
};

}  // namespace

int runCommandLine(const std::vector<std::string>& args, CommandLineEnvironment& environment)
{
    // A write past the process's file size limit then fails and is reported, and
    // the part written is removed, instead of the signal ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const CommandLineArguments arguments = CommandLineArguments::parse(args);
    int status = kFailure;
    switch (arguments.command) {
    case CommandLineArguments::Command::Help:
        environment.out << CommandLineArguments::usage();
        status = kSuccess;
        break;
    case CommandLineArguments::Command::Version:
        environment.out << version::kInternalName << " (" << version::kProductName << ") " << version::kProductVersion
                        << '\n';
        status = kSuccess;
        break;
    default:
        if (!arguments.usable()) {
            environment.err << arguments.error << '\n' << CommandLineArguments::usageHint() << '\n';
            return kUsageError;
        }
        status = CommandRun(arguments, environment).run();
        break;
    }
    // Output lost to a full disk or a closed pipe is a failure, not a success.
    if (!environment.out.flush().good()) {
        environment.err << kOutputFailed << '\n';
        return kFailure;
    }
    return status;
}

}  // namespace tesk
