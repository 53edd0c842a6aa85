#include "studio/ui/platform/HeadlessCommand.h"

#include "studio/core/cli/CommandLine.h"
#include "studio/core/cli/CommandLineArguments.h"
#include "studio/ui/shell/QtSettings.h"

#include <iostream>
#include <string>
#include <vector>

namespace tesk {

bool isHeadlessCommand(int argc, char** argv)
{
    return CommandLineArguments::isCommandLineRequest(argc, argv);
}

int runHeadlessCommand(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    // Nothing here writes through C's streams, and a listing of a big project is
    // many small writes: the C++ streams keep their own buffers.
    std::ios_base::sync_with_stdio(false);
    QtSettings settings;
    CommandLineEnvironment environment{settings, std::cout, std::cerr, {}};
    return runCommandLine(args, environment);
}

}  // namespace tesk
