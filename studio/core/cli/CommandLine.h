#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tesk {

class SettingsPort;

// Where a headless command reads its settings and writes its output and messages.
struct CommandLineEnvironment {
    SettingsPort& settings;
    std::ostream& out;
    std::ostream& err;
    // The studio folder, ending with a separator; empty: the executable's folder.
    std::string studioFolder;
    // The process ends when the command returns: the loaded project is then left
    // for the system to reclaim, as taking a big project apart an action at a time
    // costs more than the rest of a page or a check.
    bool processEndsAfter = false;
};

// Runs one headless command (see CommandLineArguments), --help or --version; args
// without the program name. Returns the exit status: 0 on success, 1 on any failure
// or incomplete result (output that could not be written included), 2 when the
// arguments are refused (one line naming the fault, then a hint at --help).
int runCommandLine(const std::vector<std::string>& args, CommandLineEnvironment& environment);

}  // namespace tesk
