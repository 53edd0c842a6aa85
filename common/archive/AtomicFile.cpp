#include "common/archive/AtomicFile.h"

#include "common/archive/ArchiveError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesk {

namespace {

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

bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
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

}  // namespace

void writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::string temp = folderOf(path) + "/.tesk-save-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        fail(path, errno);
    bool ok = ::fchmod(fd, modeFor(path)) == 0 && writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0)
        return;
    if (ok)
        error = errno;
    ::unlink(temp.c_str());
    fail(path, error ? error : EIO);
}

void writeFileAtomically(const std::string& path, const std::string& text)
{
    writeFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace tesk
