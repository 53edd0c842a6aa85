#include "studio/ui/platform/FontConfigWarmUp.h"
#include "studio/ui/platform/HeadlessCommand.h"
#include "studio/ui/platform/StudioModule.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

constexpr const char* kStudioModule = "TeskStudio.so";
constexpr const char* kStudioEntry = "tesk_studio_main";

// Qt ends the process with an abort when it finds no display: say it plainly.
bool hasDisplay(int argc, char* argv[])
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform")
            return true;
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// The studio with its windows lives in a module beside the executable, so that
// only the studio loads Qt Widgets and Qt Multimedia with everything below them.
int runStudio(int argc, char* argv[])
{
    // A save or a copy past the process's file size limit fails with its message
    // instead of ending the studio with its unsaved work (the commands do the same
    // in runCommandLine).
    std::signal(SIGXFSZ, SIG_IGN);
    if (!hasDisplay(argc, argv)) {
        std::cerr << "Tesk: there is no display to show the studio on (DISPLAY is not set).\n"
                     "The commands --write-page, --publish, --check and --resave work without one; see Tesk --help.\n";
        return 1;
    }
    const tesk::FontConfigWarmUp fonts;
    void* entry = tesk::studioModuleEntry(kStudioModule, kStudioEntry, "studio");
    if (!entry)
        return 1;
    return reinterpret_cast<int (*)(int, char**)>(entry)(argc, argv);
}

}  // namespace

int main(int argc, char* argv[])
{
    // The commands (--write-page, --publish, --check, --resave), --help, --version
    // and refused arguments are answered without a display and without the studio.
    if (tesk::isHeadlessCommand(argc, argv))
        return tesk::runHeadlessCommand(argc, argv);
    return runStudio(argc, argv);
}
