#include "studio/core/publish/LocalFileSystem.h"

#include "studio/core/publish/FileCopy.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace tesk {

namespace fs = std::filesystem;

namespace {

constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// A new file of our own beside the target. A file left there by an interrupted
// copy is removed first; O_EXCL and O_NOFOLLOW keep a link placed there from
// sending the bytes elsewhere.
int createTemporary(const std::string& temporary)
{
    int to = ::open(temporary.c_str(), kNewFileFlags, 0600);
    if (to < 0 && errno == EEXIST && ::unlink(temporary.c_str()) == 0)
        to = ::open(temporary.c_str(), kNewFileFlags, 0600);
    return to;
}

// Fills the new file to with the source's bytes and permissions and closes it.
bool fillAndClose(int from, const struct stat& source, int to)
{
    bool written = ::fchmod(to, source.st_mode & 07777) == 0 &&
                   copyFileData(from, to, static_cast<std::uint64_t>(source.st_size));
    // A file system that writes late reports its failures when the file is closed.
    return ::close(to) == 0 && written;
}

// Copies the open regular file from into a new file beside target and renames it
// over target, so that what held the name stays whole until the copy is.
bool copyThroughTemporary(int from, const struct stat& source, const std::string& target)
{
    const std::string temporary = target + ".tesk-copy";
    const int to = createTemporary(temporary);
    if (to < 0)
        return false;
    if (fillAndClose(from, source, to) && ::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

// A name that nothing holds yet (the usual case when publishing into a new
// folder) is written in place: there is nothing to keep whole, and a failed copy
// removes the file it made. Any other name goes through a temporary file.
bool copyToName(int from, const struct stat& source, const std::string& target)
{
    const int to = ::open(target.c_str(), kNewFileFlags, 0600);
    if (to < 0)
        return errno == EEXIST && copyThroughTemporary(from, source, target);
    if (fillAndClose(from, source, to))
        return true;
    ::unlink(target.c_str());
    return false;
}

}  // namespace

bool LocalFileSystem::fileExists(const std::string& path) const
{
    std::error_code error;
    return !path.empty() && fs::exists(fs::path(path), error);
}

bool LocalFileSystem::directoryExists(const std::string& path) const
{
    std::error_code error;
    return !path.empty() && fs::is_directory(fs::path(path), error);
}

bool LocalFileSystem::createDirectory(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::create_directory(fs::path(path), error) && !error;
}

bool LocalFileSystem::sameFile(const std::string& first, const std::string& second) const
{
    struct stat one {};
    struct stat other {};
    return !first.empty() && !second.empty() && ::stat(first.c_str(), &one) == 0 &&
           ::stat(second.c_str(), &other) == 0 && one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool LocalFileSystem::copyFile(const std::string& source, const std::string& target)
{
    // Without blocking, so that a FIFO is refused rather than waited on.
    const int from = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (from < 0)
        return false;
    struct stat status {};
    bool copied = ::fstat(from, &status) == 0 && S_ISREG(status.st_mode) && copyToName(from, status, target);
    ::close(from);
    return copied;
}

}  // namespace tesk
