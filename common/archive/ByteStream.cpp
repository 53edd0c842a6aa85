/*
 * Implements the two streams under Archive. Each exposes its buffered unread bytes through
 * m_fetchedNext and m_fetchedEnd, which ByteStream::readFetched consumes without a virtual call.
 * For MemoryStream every unread byte of its vector is fetched. FileStream refills a 64 KiB buffer
 * as it reads. Each stream's position and remaining are derived from those pointers.
 */
#include "common/archive/ByteStream.h"

#include "common/archive/ArchiveError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesk {

std::size_t MemoryStream::read(void* data, std::size_t size)
{
    const std::size_t count = std::min<std::size_t>(size, static_cast<std::size_t>(remaining()));
    // An empty vector may give null pointers, so memcpy is skipped when there is nothing to copy.
    if (count > 0)
        std::memcpy(data, m_fetchedNext, count);
    m_fetchedNext += count;
    return count;
}

void MemoryStream::write(const void* data, std::size_t size)
{
    // Appending may move the bytes: the unread ones are found again by position.
    const std::size_t at = position();
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    // The insert may reallocate the vector, so the fetched pointers are rebuilt at the same
    // offset; the appended bytes become readable from that point.
    fetchFrom(at);
}

std::vector<std::uint8_t> MemoryStream::takeBytes()
{
    std::vector<std::uint8_t> taken = std::move(m_bytes);
    m_bytes.clear();
    // Leaves the stream empty, with remaining() at zero, rather than pointing into the moved-away
    // buffer.
    fetchFrom(0);
    return taken;
}

void MemoryStream::fetchFrom(std::size_t position)
{
    m_fetchedNext = m_bytes.data() + position;
    m_fetchedEnd = m_bytes.data() + m_bytes.size();
}

FileStream::FileStream(const std::string& path, Mode mode) : m_path(path)
{
    if (mode == Mode::Read)
        openForReading();
    else
        m_file = std::fopen(path.c_str(), "wb");
    // openForReading leaves m_file null on every refusal, so this one check covers both modes.
    if (!m_file)
        throw ArchiveError(ArchiveError::Kind::Generic, "cannot open " + path);
}

// Opened without blocking, so a FIFO without a writer or a device cannot hold the
// caller; only regular files are read.
void FileStream::openForReading()
{
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    // The file is now known to be regular, so blocking mode is restored for the reads that follow.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    m_file = ::fdopen(fd, "rb");
    if (!m_file) {
        ::close(fd);
        return;
    }
    // remaining() is measured against this size; a negative st_size counts as zero.
    m_size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

FileStream::~FileStream()
{
    if (m_file)
        std::fclose(m_file);
}

namespace {

constexpr std::size_t kReadBufferSize = 64 * 1024;

}  // namespace

std::size_t FileStream::read(void* data, std::size_t size)
{
    auto* out = static_cast<std::uint8_t*>(data);
    std::size_t count = 0;
    while (count < size) {
        if (m_fetchedNext == m_fetchedEnd) {
            // Large reads go straight to the caller's memory.
            if (size - count >= kReadBufferSize) {
                // Taken only when the buffer is empty and at least 64 KiB are still wanted; a
                // short fread returns the short total.
                const std::size_t direct = std::fread(out + count, 1, size - count, m_file);
                m_filePosition += direct;
                return count + direct;
            }
            m_buffer.resize(kReadBufferSize);
            const std::size_t fetched = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
            m_filePosition += fetched;
            m_fetchedNext = m_buffer.data();
            m_fetchedEnd = m_fetchedNext + fetched;
            // Zero means end of file or an error: the loop stops, and the caller sees a count
            // below size.
            if (fetched == 0)
                break;
        }
        const std::size_t step = std::min(size - count, static_cast<std::size_t>(m_fetchedEnd - m_fetchedNext));
        std::memcpy(out + count, m_fetchedNext, step);
        m_fetchedNext += step;
        count += step;
    }
    return count;
}

void FileStream::write(const void* data, std::size_t size)
{
    if (std::fwrite(data, 1, size, m_file) != size)
        throw ArchiveError(ArchiveError::Kind::WriteFailed, "cannot write " + m_path);
    m_filePosition += size;
    m_size = std::max(m_size, m_filePosition);
}

std::uint64_t FileStream::position() const
{
    // Bytes fetched but unread are subtracted. After one full fetch and 100 bytes read, that is
    // 65536 − 65436 = 100.
    return m_filePosition - static_cast<std::uint64_t>(m_fetchedEnd - m_fetchedNext);
}

std::uint64_t FileStream::remaining() const
{
    const std::uint64_t at = position();
    return m_size > at ? m_size - at : 0;
}

void FileStream::close()
{
    if (!m_file)
        return;
    bool failed = std::fflush(m_file) != 0 || std::ferror(m_file) != 0;
    // fclose runs even when the flush failed, and m_file is cleared so the destructor does not
    // close the file a second time.
    failed = std::fclose(m_file) != 0 || failed;
    m_file = nullptr;
    if (failed)
        throw ArchiveError(ArchiveError::Kind::WriteFailed, "cannot write " + m_path);
}

}  // namespace tesk
