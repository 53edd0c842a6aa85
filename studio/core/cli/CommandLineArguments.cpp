#include "studio/core/cli/CommandLineArguments.h"

#include <cstring>

namespace tesk {

namespace {

using Command = CommandLineArguments::Command;

struct CommandName {
    const char* option;
    Command command;
    int operands;  // positional arguments after the option
};

constexpr CommandName kCommands[] = {
    {"--write-page", Command::WritePage, 1},
    {"--publish", Command::Publish, 2},
    {"--check", Command::Check, 1},
    {"--resave", Command::Resave, 2},
};

const CommandName* commandNamed(const std::string& option)
{
    for (const CommandName& name : kCommands)
        if (option == name.option)
            return &name;
    return nullptr;
}

bool parseMode(const std::string& text, int& mode)
{
    if (text == "file")
        mode = 0;
    else if (text == "preview")
        mode = 1;
    else if (text == "applet")
        mode = 2;
    else
        return false;
    return true;
}

// Reads the value of an option that takes one; false when it is missing.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value)
{
    if (i + 1 >= args.size())
        return false;
    value = args[++i];
    return true;
}

}  // namespace

CommandLineArguments CommandLineArguments::parse(const std::vector<std::string>& args)
{
    CommandLineArguments result;
    const CommandName* name = nullptr;
    std::vector<std::string> operands;
    for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        const std::string& arg = args[i];
        if (const CommandName* found = commandNamed(arg)) {
            if (name)
                result.error = "Only one of --write-page, --publish, --check and --resave may be given.";
            name = found;
        } else if (arg == "--mode") {
            std::string mode;
            if (!takeValue(args, i, mode) || !parseMode(mode, result.pageMode))
                result.error = "--mode takes file, preview or applet.";
        } else if (arg == "-o") {
            if (!takeValue(args, i, result.output))
                result.error = "-o takes a file name.";
        } else if (arg == "--page") {
            result.hasPage = takeValue(args, i, result.page);
            if (!result.hasPage)
                result.error = "--page takes a file name.";
        } else if (arg == "--replace") {
            result.replace = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            result.error = "Unknown option " + arg + ".";
        } else {
            operands.push_back(arg);
        }
    }
    if (!result.error.empty())
        return result;
    if (!name) {
        result.error = "No command given.";
        return result;
    }
    result.command = name->command;
    if (static_cast<int>(operands.size()) != name->operands) {
        result.error = std::string(name->option) + (name->operands == 1 ? " takes one project file." : " takes a project file and one more name.");
        return result;
    }
    const bool writesPage = name->command == Command::WritePage;
    const bool publishes = name->command == Command::Publish;
    if ((!writesPage && (result.pageMode != 0 || !result.output.empty()))
        || (!publishes && (result.hasPage || result.replace))) {
        result.error = std::string("An option does not belong to ") + name->option + ".";
        return result;
    }
    result.project = operands[0];
    if (publishes)
        result.folder = operands[1];
    if (name->command == Command::Resave)
        result.output = operands[1];
    return result;
}

bool CommandLineArguments::isCommandLineRequest(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && commandNamed(argv[i]))
            return true;
    return false;
}

const char* CommandLineArguments::usage()
{
    return "Usage:\n"
           "  Tesk --write-page PROJECT.tsk [--mode file|preview|applet] [-o OUT]\n"
           "  Tesk --publish PROJECT.tsk FOLDER [--page PAGE.html] [--replace]\n"
           "  Tesk --check PROJECT.tsk\n"
           "  Tesk --resave PROJECT.tsk OUT.tsk\n";
}

}  // namespace tesk
