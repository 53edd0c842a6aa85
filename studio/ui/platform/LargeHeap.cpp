#include "studio/ui/platform/LargeHeap.h"

// First, for the C library's own macros (__GLIBC__) that the rest is chosen by.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tesk {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && defined(MADV_HUGEPAGE)

namespace {

// A limit on the process's data or address space counts the address space a
// step takes, used or not: under one, the heap keeps growing as it needs.
bool addressSpaceUnlimited()
{
    for (const int resource : {RLIMIT_DATA, RLIMIT_AS}) {
        struct rlimit limit {};
        if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY)
            return false;
    }
    return true;
}

}  // namespace

void prepareLargeHeap()
{
    // Address space only: a page is used when it is first touched.
    constexpr std::size_t kStep = std::size_t(128) << 20;
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    if (!addressSpaceUnlimited())
        return;
    // The heap grows by kStep at once and is not trimmed in between; buffers up
    // to two huge pages come from it as well, rather than from maps of their own
    // that would be faulted in again each time.
    if (::mallopt(M_TOP_PAD, static_cast<int>(kStep)) == 0 ||
        ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStep)) == 0 ||
        ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHugePage) * 2) == 0)
        return;
    const auto before = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    // More than the top of the heap holds: the heap grows by a step. Through a
    // volatile pointer, which the compiler may not leave out with the free.
    void* volatile probe = std::malloc(kHugePage);
    std::free(probe);
    const auto after = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const std::uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = after & ~(kHugePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

#else

void prepareLargeHeap() {}

#endif

}  // namespace tesk
