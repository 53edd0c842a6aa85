/*
 * Decides whether a plug-in path named by a project may be loaded. A path that resolves inside the
 * studio folder passes, and any other existing file needs a Yes from the user. Both sides go
 * through realpath, so symbolic links and ".." segments are compared by their real targets.
 */
#include "studio/core/host/PluginTrust.h"

#include "common/path/PathRoutines.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/ports/StudioPorts.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace tesk::plugin_trust {

const char* const kOutsideQuestion =
    "The project names the Ovix file \"%1\", which lies outside the studio folder. "
    "Loading it runs its code. Do you trust this file and wish to load it?";

namespace {

bool resolved(const std::string& path, std::string& result)
{
    char buffer[PATH_MAX];
    if (path.empty() || !::realpath(path.c_str(), buffer))
        return false;
    result = buffer;
    return true;
}

std::string withPath(const std::string& pattern, const std::string& path)
{
    std::string text = pattern;
    const std::string::size_type at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, path);
    return text;
}

}  // namespace

bool isInsideFolder(const std::string& folder, const std::string& path)
{
    std::string realFolder;
    std::string realPath;
    if (!resolved(folder, realFolder) || !resolved(path, realPath))
        return false;
    // The trailing slash keeps a sibling folder from matching: "/studio2/x.ovix" does not start
    // with "/studio/".
    if (realFolder.back() != '/')
        realFolder.push_back('/');
    return realPath.compare(0, realFolder.size(), realFolder) == 0;
}

bool confirmProjectPlugin(const StudioPorts& ports, const std::string& path)
{
    const std::string folder = ports.studioFolder.empty() ? StudioFolder() : ports.studioFolder;
    const std::string full = ResolvePathIn(folder, path);
    struct stat info {};
    // A path that resolves to nothing, or to no existing file, is let through here.
    if (full.empty() || ::stat(full.c_str(), &info) != 0)
        return true;
    if (isInsideFolder(folder, full))
        return true;
    // With no message port to ask, an outside file is refused.
    if (!ports.messages)
        return false;
    std::string shown = full;
    resolved(full, shown);
    // The question defaults to No.
    const MessagePort::Answer answer = ports.messages->ask(withPath(kOutsideQuestion, shown),
                                                           MessagePort::Icon::Question, MessagePort::Buttons::YesNo,
                                                           MessagePort::Answer::No);
    return answer == MessagePort::Answer::Yes;
}

}  // namespace tesk::plugin_trust
