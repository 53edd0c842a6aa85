#include "studio/core/host/PluginLibrary.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tesk {

namespace {

bool readAt(int fd, void* into, std::size_t size, off_t offset)
{
    return ::pread(fd, into, size, offset) == static_cast<ssize_t>(size);
}

// Whether the open file is a whole shared library of this machine's word size:
// a regular file, and every segment the loader maps lies within it.
bool segmentsLieWithin(int fd)
{
    struct stat status {};
    ElfW(Ehdr) header {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || !readAt(fd, &header, sizeof header, 0)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_phentsize != sizeof(ElfW(Phdr))
        || header.e_phnum == 0)
        return false;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (std::uint64_t(header.e_phoff) + std::uint64_t(header.e_phnum) * sizeof(ElfW(Phdr)) > size)
        return false;
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!readAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)), static_cast<off_t>(header.e_phoff)))
        return false;
    return std::none_of(segments.begin(), segments.end(), [size](const ElfW(Phdr)& segment) {
        return segment.p_type == PT_LOAD && (segment.p_offset > size || segment.p_filesz > size - segment.p_offset);
    });
}

// A pipe would block the loader, and a cut file would fault when its missing
// pages are touched, taking the process down: both are refused before loading.
bool isWholeLibrary(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool whole = segmentsLieWithin(fd);
    ::close(fd);
    return whole;
}

// Under the address sanitizer's leak check a module stays mapped after it is
// closed: a plug-in that brings in libraries of its own (Tesk.ovix brings Qt into
// a program that has none) would otherwise take them along when it goes, and
// their global data would be reported as leaked.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKeepMapped = RTLD_NODELETE;
#else
constexpr int kKeepMapped = 0;
#endif

}  // namespace

PluginLibrary::~PluginLibrary()
{
    unload();
}

bool PluginLibrary::load(const std::string& path)
{
    unload();
    if (path.empty() || !isWholeLibrary(path))
        return false;
    // RTLD_LOCAL keeps the exports of two plug-ins apart: both define OvixCheck & co.
    m_handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | kKeepMapped);
    return m_handle != nullptr;
}

void PluginLibrary::unload()
{
    if (m_handle) {
        ::dlclose(m_handle);
        m_handle = nullptr;
    }
}

void* PluginLibrary::symbol(const char* name) const
{
    return m_handle ? ::dlsym(m_handle, name) : nullptr;
}

}  // namespace tesk
