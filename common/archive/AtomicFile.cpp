#include "common/archive/AtomicFile.h"

#include "common/archive/ArchiveError.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesk {

namespace {

// Temporary files of a save are named ".tesk-save-" + six characters of mkstemp
// and are locked while they are written: one that nobody holds locked was left by
// a save that never finished.
const char* const kTempPrefix = ".tesk-save-";
constexpr std::size_t kTempNameLength = 11 + 6;
constexpr int kMaxLinks = 40;

std::string folderOf(const std::string& path)
{
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

[[noreturn]] void fail(const std::string& path, int error)
{
    throw ArchiveError(ArchiveError::Kind::WriteFailed, path + ": " + std::strerror(error));
}

mode_t modeFor(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return info.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a save of path replaces: path itself, or the final target of the
// symbolic links it names (which need not exist yet), so that a save through a
// link keeps the link and changes its target.
std::string saveTarget(const std::string& path)
{
    std::string current = path;
    for (int depth = 0; depth < kMaxLinks; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), buffer, sizeof buffer - 1);
        if (length <= 0)
            fail(path, errno);
        std::string target(buffer, static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : folderOf(current) + "/" + target;
    }
    fail(path, ELOOP);
}

// Removes the temporary files that interrupted saves left in folder.
void removeStaleTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::size_t prefixLength = std::strlen(kTempPrefix);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != kTempNameLength || name.compare(0, prefixLength, kTempPrefix) != 0)
            continue;
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (fd < 0)
            continue;
        struct stat info {};
        // Only a regular file that no running save holds locked.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

bool writeAll(int fd, const void* bytes, std::size_t size)
{
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void writeBytesAtomically(const std::string& path, const void* bytes, std::size_t size, Durability durability)
{
    const bool synced = durability == Durability::Synced;
    const std::string target = saveTarget(path);
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        throw ArchiveError(ArchiveError::Kind::WriteFailed, path + ": not a regular file");
    const std::string folder = folderOf(target);
    removeStaleTemporaries(folder);

    // Another save in the folder that clears stale temporaries may take a new one
    // in the moment before it is locked; the rename then finds it gone, and the
    // write is made again.
    constexpr int kAttempts = 3;
    int error = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string temp = folder + "/" + kTempPrefix + "XXXXXX";
        int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0)
            fail(path, errno);
        bool ok = ::flock(fd, LOCK_EX) == 0 && ::fchmod(fd, modeFor(target)) == 0
                  && writeAll(fd, bytes, size) && (!synced || ::fsync(fd) == 0);
        error = errno;
        if (ok && ::rename(temp.c_str(), target.c_str()) == 0) {
            ::close(fd);
            if (synced)
                syncFolder(folder);
            return;
        }
        if (ok)
            error = errno;
        ::unlink(temp.c_str());
        ::close(fd);
        if (!ok || error != ENOENT)
            break;
    }
    fail(path, error ? error : EIO);
}

}  // namespace

void writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, Durability durability)
{
    writeBytesAtomically(path, bytes.data(), bytes.size(), durability);
}

void writeFileAtomically(const std::string& path, const std::string& text, Durability durability)
{
    writeBytesAtomically(path, text.data(), text.size(), durability);
}

}  // namespace tesk
