#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace tesk {

// A sequential byte stream under an Archive.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    // Reads up to size bytes; returns how many were read.
    virtual std::size_t read(void* data, std::size_t size) = 0;
    // Writes all bytes or throws ArchiveError(WriteFailed).
    virtual void write(const void* data, std::size_t size) = 0;
    // Bytes left to read from the current position.
    virtual std::uint64_t remaining() const = 0;

    // Reads size bytes from those the stream has already fetched, when it holds
    // them all; false (and nothing read) otherwise. A record is read a field at a
    // time, and most fields are a few bytes that lie in the stream's buffer.
    bool readFetched(void* data, std::size_t size)
    {
        if (static_cast<std::size_t>(m_fetchedEnd - m_fetchedNext) < size)
            return false;
        std::memcpy(data, m_fetchedNext, size);
        m_fetchedNext += size;
        return true;
    }

protected:
    // The bytes fetched and not yet read, which readFetched takes from; a stream
    // without such a buffer leaves them empty.
    const std::uint8_t* m_fetchedNext = nullptr;
    const std::uint8_t* m_fetchedEnd = nullptr;
};

// A stream over a byte vector: reading starts at the front, writing appends. All
// the bytes not yet read are the fetched bytes.
class MemoryStream : public ByteStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) { fetchFrom(0); }
    // The fetched bytes point into this stream's own buffer.
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::size_t read(void* data, std::size_t size) override;
    void write(const void* data, std::size_t size) override;
    std::uint64_t remaining() const override { return static_cast<std::uint64_t>(m_fetchedEnd - m_fetchedNext); }

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::vector<std::uint8_t> takeBytes();
    std::size_t position() const { return m_bytes.size() - static_cast<std::size_t>(remaining()); }

private:
    void fetchFrom(std::size_t position);

    std::vector<std::uint8_t> m_bytes;
};

// A stream over a file opened for reading or for writing.
class FileStream : public ByteStream {
public:
    enum class Mode { Read, Write };

    // Throws ArchiveError(Generic) when the file cannot be opened; for reading,
    // also when it is not a regular file (a folder, a FIFO, a device).
    FileStream(const std::string& path, Mode mode);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    std::size_t read(void* data, std::size_t size) override;
    void write(const void* data, std::size_t size) override;
    std::uint64_t remaining() const override;

    // Flushes and closes; throws ArchiveError(WriteFailed) when the data did not reach the disk.
    void close();

private:
    void openForReading();
    std::uint64_t position() const;

    std::FILE* m_file = nullptr;
    // Reading goes through a buffer of its own (the fetched bytes): a record is
    // read a field at a time, and one call into the C library per field costs
    // more than the field.
    std::vector<std::uint8_t> m_buffer;
    std::string m_path;
    std::uint64_t m_size = 0;
    // Bytes taken from the file or given to it; the fetched bytes not yet read
    // are still to be subtracted for the position.
    std::uint64_t m_filePosition = 0;
};

}  // namespace tesk
