#pragma once

#include "studio/core/ports/FileSystemPort.h"

namespace tesk {

// The file system of the machine.
class LocalFileSystem : public FileSystemPort {
public:
    bool fileExists(const std::string& path) const override;
    bool directoryExists(const std::string& path) const override;
    bool createDirectory(const std::string& path) override;
    // Copies into a new file beside the target and renames it over the target, so
    // a failed copy leaves the target as it was, and copying a file onto itself
    // keeps its contents.
    bool copyFile(const std::string& source, const std::string& target) override;
};

}  // namespace tesk
