#include "studio/core/publish/FileCopy.h"

#include <cerrno>
#include <sys/sendfile.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace tesk {

namespace {

// The most one call of the kernel is asked to move: sendfile and copy_file_range
// move at most about 2 GiB a call anyway.
constexpr std::uint64_t kChunk = std::uint64_t(1) << 30;
constexpr std::size_t kBufferSize = std::size_t(1) << 17;

enum class Result { Done, Unsupported, Failed };

// Errors that say the method is not offered for these files (an old kernel, two
// file systems, a file system without it), not that the copy failed.
bool unsupported(int error)
{
    return error == ENOSYS || error == EXDEV || error == EOPNOTSUPP || error == EINVAL || error == ENOTSUP ||
           error == EBADF || error == EPERM || error == ETXTBSY;
}

// Moves bytes with one kernel call until size bytes are copied or the source
// ends. A method that fails before the first byte on an unsupported error hands
// the whole copy on; one that copies nothing at the start hands it on too,
// because some file systems (those that generate their contents) answer 0 where
// a read would give bytes.
template <typename Call>
Result copyInKernel(std::uint64_t& copied, std::uint64_t size, Call call)
{
    while (copied < size) {
        const ssize_t moved = call(static_cast<std::size_t>(std::min(size - copied, kChunk)));
        if (moved < 0) {
            if (errno == EINTR)
                continue;
            return copied == 0 && unsupported(errno) ? Result::Unsupported : Result::Failed;
        }
        if (moved == 0)
            return copied == 0 ? Result::Unsupported : Result::Done;
        copied += static_cast<std::uint64_t>(moved);
    }
    return Result::Done;
}

bool writeAll(int to, const char* bytes, std::size_t count)
{
    while (count > 0) {
        const ssize_t written = ::write(to, bytes, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool copyThroughBuffer(int from, int to, std::uint64_t size)
{
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(std::max<std::uint64_t>(size, 1), kBufferSize)));
    std::uint64_t copied = 0;
    while (copied < size) {
        const ssize_t read = ::read(from, buffer.data(), static_cast<std::size_t>(std::min<std::uint64_t>(size - copied, buffer.size())));
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (read == 0)
            return true;
        if (!writeAll(to, buffer.data(), static_cast<std::size_t>(read)))
            return false;
        copied += static_cast<std::uint64_t>(read);
    }
    return true;
}

}  // namespace

bool copyFileData(int from, int to, std::uint64_t size, CopyMethod first)
{
    std::uint64_t copied = 0;
    if (first == CopyMethod::CopyFileRange) {
        const Result result = copyInKernel(copied, size, [&](std::size_t count) {
            return ::copy_file_range(from, nullptr, to, nullptr, count, 0);
        });
        if (result != Result::Unsupported)
            return result == Result::Done;
        first = CopyMethod::SendFile;
    }
    if (first == CopyMethod::SendFile) {
        const Result result = copyInKernel(copied, size, [&](std::size_t count) {
            return ::sendfile(to, from, nullptr, count);
        });
        if (result != Result::Unsupported)
            return result == Result::Done;
    }
    return copyThroughBuffer(from, to, size);
}

}  // namespace tesk
