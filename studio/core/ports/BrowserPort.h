#pragma once

#include <string>

namespace tesk {

// Starts a web browser on a page. The class path is set in the started
// browser's environment only (CLASSPATH); the studio's own environment is left
// as it is.
class BrowserPort {
public:
    virtual ~BrowserPort() = default;

    // Runs command (a program, possibly followed by its own arguments) with
    // location as one more argument, in workingFolder. False when it cannot be started.
    virtual bool startProgram(const std::string& command, const std::string& location,
                              const std::string& workingFolder, const std::string& classPath) = 0;

    // Opens the file with the desktop's default handler. False when that fails.
    virtual bool openWithDefaultHandler(const std::string& path, const std::string& workingFolder,
                                        const std::string& classPath) = 0;
};

}  // namespace tesk
