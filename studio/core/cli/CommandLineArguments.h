#pragma once

#include <string>
#include <vector>

namespace tesk {

// The headless commands of the Tesk executable:
//   --write-page PROJECT.tsk [--mode file|preview|applet] [-o OUT]
//   --publish PROJECT.tsk FOLDER [--page PAGE.html] [--replace]
//   --check PROJECT.tsk
//   --resave PROJECT.tsk OUT.tsk
struct CommandLineArguments {
    enum class Command { None, WritePage, Publish, Check, Resave };

    Command command = Command::None;
    std::string project;
    std::string output;   // --write-page -o, or the target of --resave; empty: standard output
    int pageMode = 0;     // --mode: 0 file, 1 preview, 2 applet
    std::string folder;   // --publish
    std::string page;     // --publish --page
    bool hasPage = false;
    bool replace = false; // --publish --replace
    std::string error;    // why the arguments were refused; empty when they are usable

    bool usable() const { return command != Command::None && error.empty(); }

    // args without the program name.
    static CommandLineArguments parse(const std::vector<std::string>& args);
    // True when the arguments ask for a headless command (the studio's window is
    // then never created).
    static bool isCommandLineRequest(int argc, const char* const* argv);
    static const char* usage();
};

}  // namespace tesk
