#pragma once

#include <cstdint>

namespace tesk {

// How the bytes of a file are moved. Each method falls back to the next one when
// the kernel or the file systems do not offer it for the two files.
enum class CopyMethod {
    CopyFileRange,  // in the kernel, without a trip through user space (and shared
                    // blocks where the file system can do that)
    SendFile,       // in the kernel, through the page cache
    ReadWrite,      // through a buffer of ours; works with every pair of files
};

// Copies size bytes from the current offset of the open file from to the current
// offset of the open file to, starting with method first. A source that ends
// earlier is copied up to its end. False, with errno set, when a read or a write
// failed; a part of the bytes may then be written.
bool copyFileData(int from, int to, std::uint64_t size, CopyMethod first = CopyMethod::CopyFileRange);

}  // namespace tesk
