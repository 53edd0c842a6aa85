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
    QtSettings settings;
    CommandLineEnvironment environment{settings, std::cout, std::cerr, {}};
    return runCommandLine(args, environment);
}

}  // namespace tesk
