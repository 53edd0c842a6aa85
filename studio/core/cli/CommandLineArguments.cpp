/*
 * Parses the studio's command line into a CommandLineArguments value that names one headless
 * command with its operands and options, asks for help or the version, or marks a normal studio
 * start. parse scans the arguments once, sorting each into a command name from a small table, a
 * command-only option, a studio or toolkit option, or a positional operand, then checks the
 * combination and fills in project, folder and output. isCommandLineRequest runs the same parse on
 * raw argv to choose between the studio and a headless run, and usage and usageHint supply the
 * texts for --help and for refused lines.
 */
#include "studio/core/cli/CommandLineArguments.h"

#include <cctype>
#include <cstring>

namespace tesk {

namespace {

using Command = CommandLineArguments::Command;

struct CommandName {
    const char* option;
    Command command;
    int operands;  // positional arguments after the option
};

// Each command's exact option text and operand count; parse refuses any other count, e.g.
// --publish given only a project.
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

// The options that Qt's application object takes itself (with one dash or two),
// which the studio passes on: with a value, and without one.
constexpr const char* kToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "title", "name",
};
constexpr const char* kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The name of a toolkit option without its dashes and any "=value", or "".
std::string toolkitOptionName(const std::string& arg)
{
    if (arg.size() < 2 || arg[0] != '-')
        return {};
    const std::string::size_type start = arg[1] == '-' ? 2 : 1;
    // E.g. "--style=fusion" gives "style" and "-sync" gives "sync"; a lone "-" or "--" gives an
    // empty name, which matches no option.
    return arg.substr(start, arg.find('=') == std::string::npos ? std::string::npos : arg.find('=') - start);
}

// 0: not a toolkit option; 1: a flag or an option with its value attached; 2: an
// option whose value is the next argument.
int toolkitOptionLength(const std::string& arg)
{
    // E.g. "-style fusion" gives 2 so parse also skips "fusion"; "--style=fusion" and "-reverse"
    // give 1.
    const std::string name = toolkitOptionName(arg);
    for (const char* flag : kToolkitFlags)
        if (name == flag)
            return 1;
    for (const char* option : kToolkitOptionsWithValue)
        if (name == option)
            return arg.find('=') == std::string::npos ? 2 : 1;
    return 0;
}

// The numbers become the page mode later; 0 is also the default, and mode is left untouched on an
// unknown word.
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
    // Advances i past the value so the loop does not see it again; the value may begin with a
    // dash, e.g. "-o -x" writes to "-x".
    if (i + 1 >= args.size())
        return false;
    value = args[++i];
    return true;
}

}  // namespace

CommandLineArguments CommandLineArguments::parse(const std::vector<std::string>& args)
{
    CommandLineArguments result;
    // --help and --version answer whatever else is given.
    for (const std::string& arg : args) {
        // Scanned before anything else, so even a line that would be refused, such as one with an
        // unknown option, shows help; help wins over --version.
        if (arg == "--help" || arg == "-h") {
            result.command = Command::Help;
            return result;
        }
    }
    for (const std::string& arg : args) {
        if (arg == "--version") {
            result.command = Command::Version;
            return result;
        }
    }

    const CommandName* name = nullptr;
    std::vector<std::string> operands;
    bool commandOption = false;  // an option that only a command takes
    std::string studioOption;
    // The loop stops at the first error, so the message names the first fault found.
    for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        const std::string& arg = args[i];
        if (const CommandName* found = commandNamed(arg)) {
            // A second command option is refused, even the same one given twice.
            if (name)
                result.error = "Only one of --write-page, --publish, --check and --resave may be given.";
            name = found;
        } else if (arg == "--mode") {
            std::string mode;
            commandOption = true;
            if (!takeValue(args, i, mode) || !parseMode(mode, result.pageMode))
                result.error = "--mode takes file, preview or applet.";
        } else if (arg == "-o") {
            commandOption = true;
            if (!takeValue(args, i, result.output))
                result.error = "-o takes a file name.";
        } else if (arg == "--page") {
            commandOption = true;
            result.hasPage = takeValue(args, i, result.page);
            if (!result.hasPage)
                result.error = "--page takes a file name.";
        } else if (arg == "--replace") {
            commandOption = true;
            result.replace = true;
        } else if (arg == "--allow-plugin-outside") {
            commandOption = true;
            result.allowPluginOutside = true;
        } else if (isStudioOption(arg)) {
            studioOption = arg;
        } else if (const int length = toolkitOptionLength(arg)) {
            studioOption = arg;
            // Skips the option's separate value, if it has one, so that value is not taken as an
            // operand.
            i += static_cast<std::size_t>(length - 1);
        } else if (arg.size() > 1 && arg[0] == '-') {
            result.error = "Unknown option " + arg + ".";
        } else {
            operands.push_back(arg);
        }
    }
    if (!result.error.empty())
        return result;
    if (!name) {
        // Only a line with no command-only option is a plain studio start; e.g. "proj.tsk" alone
        // starts the studio, while "-o x proj.tsk" is a usage error.
        result.studioStart = !commandOption;
        result.error = commandOption ? "An option was given without a command." : "No command given.";
        return result;
    }
    // Only the last studio or toolkit option seen is named in the message.
    if (!studioOption.empty()) {
        result.error = studioOption + " does not belong to " + name->option + ".";
        return result;
    }
    result.command = name->command;
    // Checked before operands is indexed below, so operands[0] and, for two-operand commands,
    // operands[1] exist when read.
    if (static_cast<int>(operands.size()) != name->operands) {
        result.error = std::string(name->option) + (name->operands == 1 ? " takes one project file." : " takes a project file and one more name.");
        return result;
    }
    const bool writesPage = name->command == Command::WritePage;
    const bool publishes = name->command == Command::Publish;
    // These checks look at values, not at whether an option was given: "--mode file" leaves
    // pageMode at 0 and so passes with any command.
    if ((!writesPage && (result.pageMode != 0 || !result.output.empty()))
        || (!publishes && (result.hasPage || result.replace))) {
        result.error = std::string("An option does not belong to ") + name->option + ".";
        return result;
    }
    result.project = operands[0];
    if (publishes)
        result.folder = operands[1];
    // The second operand fills output, which is why a -o value was refused above for every command
    // but --write-page.
    if (name->command == Command::Resave)
        result.output = operands[1];
    return result;
}

bool CommandLineArguments::isStudioOption(const std::string& arg)
{
    // Compared without case, so "/P" and "-NoSplash" match as well.
    std::string lower;
    for (char c : arg)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const char* option : {"--no-splash", "-nosplash", "--no-tips", "/p", "/pt", "-embedding", "/embedding",
                               "-automation", "/automation"})
        if (lower == option)
            return true;
    return false;
}

bool CommandLineArguments::isCommandLineRequest(int argc, const char* const* argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    // A null argv entry becomes an empty string, which parse takes as an operand; any line that is
    // not a plain studio start counts, including --help, --version and refused lines.
    return !parse(args).studioStart;
}

const char* CommandLineArguments::usage()
{
    return "Usage:\n"
           "  Tesk [--no-splash] [--no-tips] [PROJECT.tsk...]\n"
           "  Tesk --write-page PROJECT.tsk [--mode file|preview|applet] [-o OUT] [--allow-plugin-outside]\n"
           "  Tesk --publish PROJECT.tsk FOLDER [--page PAGE.html] [--replace] [--allow-plugin-outside]\n"
           "  Tesk --check PROJECT.tsk [--allow-plugin-outside]\n"
           "  Tesk --resave PROJECT.tsk OUT.tsk [--allow-plugin-outside]\n"
           "  Tesk --help\n"
           "  Tesk --version\n"
           "\n"
           "Without a command the studio starts and opens the projects given.\n"
           "  --write-page  write the project's page (file, preview or applet element) to OUT or standard output\n"
           "  --publish     copy the page, the runtime classes and every resource into FOLDER\n"
           "  --check       convert every expression and check every image and audio file\n"
           "  --resave      load the project and save it in the current schema as OUT.tsk\n"
           "  --allow-plugin-outside  load inserted plug-ins that lie outside the studio folder\n"
           "\n"
           "Exit status: 0 success, 1 failure or incomplete result, 2 usage error.\n";
}

const char* CommandLineArguments::usageHint()
{
    return "Try 'Tesk --help' for more information.";
}

}  // namespace tesk
