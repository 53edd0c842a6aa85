// The commands' heap: after preparing it, the C library's heap is advised for
// huge pages (the kernel marks such a mapping "hg"), and allocating goes on as
// before.
#include "studio/ui/platform/LargeHeap.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tesk::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerHeap = true;
#else
constexpr bool kSanitizerHeap = false;
#endif

bool hugePagesOffered()
{
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return !text.empty() && text.find("[never]") == std::string::npos;
}

// Whether a mapping of the heap carries the flag of MADV_HUGEPAGE.
bool heapAdvisedForHugePages()
{
    std::ifstream maps("/proc/self/smaps");
    bool inHeap = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.find(" [heap]") != std::string::npos)
            inHeap = true;
        else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17)
            inHeap = false;
        if (inHeap && line.rfind("VmFlags:", 0) == 0 && (line + " ").find(" hg ") != std::string::npos)
            return true;
    }
    return false;
}

TEST(LargeHeapTest, TheHeapIsAdvisedForHugePagesAndStillServes)
{
    if (kSanitizerHeap)
        GTEST_SKIP() << "the address sanitizer keeps its own heap";
    if (!hugePagesOffered())
        GTEST_SKIP() << "the kernel offers no transparent huge pages";
    prepareLargeHeap();
    EXPECT_TRUE(heapAdvisedForHugePages());

    std::vector<std::unique_ptr<std::string>> texts;
    for (int i = 0; i < 100000; ++i)
        texts.push_back(std::make_unique<std::string>(std::to_string(i) + " some text that is not short"));
    std::vector<char> buffer(3 << 20, 'x');
    EXPECT_EQ(*texts[99999], "99999 some text that is not short");
    EXPECT_EQ(buffer.back(), 'x');
}

}  // namespace
}  // namespace tesk::test
