#include "studio/ui/platform/HeadlessCommand.h"

#include "studio/core/cli/CommandLine.h"
#include "studio/core/cli/CommandLineArguments.h"
#include "studio/ui/platform/HeadlessSettings.h"
#include "studio/ui/platform/LargeHeap.h"
#include "studio/ui/platform/StudioModule.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace tesk {

namespace {

constexpr const char* kSettingsModule = "TeskSettings.so";
constexpr const char* kSettingsEntry = "tesk_settings_create";

// QSettings with Qt Core, from the module beside the executable; null (with a
// line on standard error) when it cannot be loaded, and the settings then read
// as their defaults.
std::unique_ptr<SettingsPort> loadQtSettings()
{
    void* entry = studioModuleEntry(kSettingsModule, kSettingsEntry, "settings");
    if (!entry)
        return nullptr;
    return std::unique_ptr<SettingsPort>(reinterpret_cast<SettingsPort* (*)()>(entry)());
}

}  // namespace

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
    prepareLargeHeap();
    HeadlessSettings settings(loadQtSettings);
    CommandLineEnvironment environment{settings, std::cout, std::cerr, {}};
    environment.processEndsAfter = true;
    return runCommandLine(args, environment);
}

}  // namespace tesk
