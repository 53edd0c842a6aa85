#pragma once

#include <string>
#include <vector>

namespace tesk {

// The headless commands of the Tesk executable:
//   --write-page PROJECT.tsk [--mode file|preview|applet] [-o OUT]
//   --publish PROJECT.tsk FOLDER [--page PAGE.html] [--replace]
//   --check PROJECT.tsk
//   --resave PROJECT.tsk OUT.tsk
// and --help and --version, which answer without loading anything.
struct CommandLineArguments {
    enum class Command { None, WritePage, Publish, Check, Resave, Help, Version };

    Command command = Command::None;
    std::string project;
    std::string output;   // --write-page -o, or the target of --resave; empty: standard output
    int pageMode = 0;     // --mode: 0 file, 1 preview, 2 applet
    std::string folder;   // --publish
    std::string page;     // --publish --page
    bool hasPage = false;
    bool replace = false; // --publish --replace
    bool allowPluginOutside = false;  // --allow-plugin-outside
    std::string error;    // why the arguments were refused; empty when they are usable
    // No command and nothing but project files and the studio's own options: the
    // arguments start the studio.
    bool studioStart = false;

    bool usable() const { return command != Command::None && error.empty(); }

    // args without the program name.
    static CommandLineArguments parse(const std::vector<std::string>& args);
    // True when the arguments are not a plain start of the studio: a headless
    // command, --help, --version or an option the studio does not know (the
    // studio's window is then never created).
    static bool isCommandLineRequest(int argc, const char* const* argv);
    // The options the studio itself takes (--no-splash, --no-tips and the print
    // and automation switches), compared without case. Qt's own options
    // (-platform NAME, -style NAME, -reverse, ...) start the studio as well.
    static bool isStudioOption(const std::string& arg);
    // The usage of the studio and of every command.
    static const char* usage();
    // The line printed after a usage error.
    static const char* usageHint();
};

}  // namespace tesk
