#pragma once

#include <string>

namespace tesk {

struct StudioPorts;

// A plug-in library runs its constructors the moment it is loaded, so a project
// file must not make the studio load just any library. Libraries inside the
// studio folder are trusted; for any other one the user is asked first. Symbolic
// links and ".." are resolved before the folders are compared.
namespace plugin_trust {

// The question, with %1 for the library's resolved path (a pattern for the
// command line's answer rules).
extern const char* const kOutsideQuestion;

// True when path, with every link and ".." resolved, lies inside folder (also
// resolved). False when either cannot be resolved.
bool isInsideFolder(const std::string& folder, const std::string& path);

// Whether the plug-in a project names by path may be loaded: true inside the
// studio folder or for a file that does not exist (nothing can run; binding then
// offers to look for it); otherwise the user's answer to kOutsideQuestion, No by
// default.
bool confirmProjectPlugin(const StudioPorts& ports, const std::string& path);

}  // namespace plugin_trust
}  // namespace tesk
