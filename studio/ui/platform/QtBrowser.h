#pragma once

#include "studio/core/ports/BrowserPort.h"

#include <QStringList>

namespace tesk {

// Starts the browser as a detached process whose environment alone carries the
// class path, or opens the page with the desktop's default handler.
class QtBrowser : public BrowserPort {
public:
    bool startProgram(const std::string& command, const std::string& location, const std::string& workingFolder,
                      const std::string& classPath) override;
    bool openWithDefaultHandler(const std::string& path, const std::string& workingFolder,
                                const std::string& classPath) override;

    // The program and its own arguments: the whole setting when it names an
    // existing file (so a path with spaces needs no quoting), else the setting
    // split as a shell would split it.
    static QStringList splitCommand(const QString& command);
};

}  // namespace tesk
