#pragma once

#include "studio/core/ports/FileSystemPort.h"

namespace tesk {

// The file system of the machine.
class LocalFileSystem : public FileSystemPort {
public:
    bool fileExists(const std::string& path) const override;
    bool directoryExists(const std::string& path) const override;
    bool createDirectory(const std::string& path) override;
    bool sameFile(const std::string& first, const std::string& second) const override;
    // Copies onto a name that nothing holds directly; onto a taken name through a
    // new file beside it, renamed over it, so that a failed copy leaves the target
    // as it was and copying a file onto itself keeps its contents. A failed copy
    // leaves nothing behind either way.
    bool copyFile(const std::string& source, const std::string& target) override;
};

}  // namespace tesk
