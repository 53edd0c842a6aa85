#pragma once

#include <string>

namespace tesk {

// The few file operations of publishing, behind a port so that tests can make a
// copy fail. LocalFileSystem (studio/core/publish) is the real one.
class FileSystemPort {
public:
    virtual ~FileSystemPort() = default;

    virtual bool fileExists(const std::string& path) const = 0;
    virtual bool directoryExists(const std::string& path) const = 0;
    // Creates one folder (its parent must exist); false when that fails.
    virtual bool createDirectory(const std::string& path) = 0;
    // Whether both paths name one existing file (through links or other spellings).
    virtual bool sameFile(const std::string& first, const std::string& second) const = 0;
    // Copies source to target, replacing target; false when that fails. A failed
    // copy leaves an existing target as it was.
    virtual bool copyFile(const std::string& source, const std::string& target) = 0;
};

}  // namespace tesk
