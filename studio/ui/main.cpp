#include "studio/ui/platform/FontConfigWarmUp.h"
#include "studio/ui/platform/HeadlessCommand.h"
#include "studio/ui/platform/StudioModule.h"

#include <csignal>

namespace {

constexpr const char* kStudioModule = "TeskStudio.so";
constexpr const char* kStudioEntry = "tesk_studio_main";

// The studio with its windows lives in a module beside the executable, so that
// only the studio loads Qt Widgets and Qt Multimedia with everything below them.
int runStudio(int argc, char* argv[])
{
    const tesk::FontConfigWarmUp fonts;
    void* entry = tesk::studioModuleEntry(kStudioModule, kStudioEntry, "studio");
    if (!entry)
        return 1;
    return reinterpret_cast<int (*)(int, char**)>(entry)(argc, argv);
}

}  // namespace

int main(int argc, char* argv[])
{
    // A save or a copy past the process's file size limit fails with its message
    // instead of ending the studio with its unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
    // The commands (--write-page, --publish, --check, --resave), --help, --version
    // and refused arguments are answered without a display and without the studio.
    if (tesk::isHeadlessCommand(argc, argv))
        return tesk::runHeadlessCommand(argc, argv);
    return runStudio(argc, argv);
}
