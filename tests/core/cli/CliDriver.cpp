// The headless command line as a process of its own, over the test plug-in: the
// same entry point as the studio executable's, with settings taken from the
// environment instead of the user's.
//   TESK_CLI_SETTINGS  "Section/Name=value" entries separated by ";"
//   TESK_CLI_STUDIO    the studio folder (default: the test plug-in's folder)
#include "studio/core/cli/CommandLine.h"
#include "tests/support/MapSettings.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

void readSettings(tesk::test::MapSettings& settings)
{
    const char* text = std::getenv("TESK_CLI_SETTINGS");
    std::stringstream entries(text ? text : "");
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        const std::string::size_type slash = entry.find('/');
        const std::string::size_type equals = entry.find('=');
        if (slash == std::string::npos || equals == std::string::npos || equals < slash)
            continue;
        settings.writeString(entry.substr(0, slash), entry.substr(slash + 1, equals - slash - 1),
                             entry.substr(equals + 1));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    tesk::test::MapSettings settings;
    readSettings(settings);
    const char* studio = std::getenv("TESK_CLI_STUDIO");
    tesk::CommandLineEnvironment environment{settings, std::cout, std::cerr, studio ? studio : TESK_TEST_STUDIO};
    return tesk::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), environment);
}
