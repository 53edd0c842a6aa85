#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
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
};

// A stream over a byte vector: reading starts at the front, writing appends.
class MemoryStream : public ByteStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    std::size_t read(void* data, std::size_t size) override;
    void write(const void* data, std::size_t size) override;
    std::uint64_t remaining() const override { return m_bytes.size() - m_position; }

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::vector<std::uint8_t> takeBytes() { return std::move(m_bytes); }
    std::size_t position() const { return m_position; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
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
    std::size_t readThroughBuffer(void* data, std::size_t size);

    std::FILE* m_file = nullptr;
    // Reading goes through a buffer of its own: a record is read a field at a time,
    // and one call into the C library per field costs more than the field.
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_bufferStart = 0;
    std::size_t m_bufferEnd = 0;
    std::string m_path;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0;
};

}  // namespace tesk
