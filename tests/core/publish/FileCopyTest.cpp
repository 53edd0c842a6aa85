#include "studio/core/publish/FileCopy.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <thread>

namespace tesk::test {
namespace {

// Bytes in which a skipped, repeated or misplaced block shows.
std::string numberedBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

struct Case {
    CopyMethod method;
    std::size_t size;
};

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    static const char* const methods[] = {"CopyFileRange", "SendFile", "ReadWrite"};
    return methods[static_cast<int>(info.param.method)] + std::to_string(info.param.size);
}

class FileCopyTest : public ::testing::TestWithParam<Case> {};

TEST_P(FileCopyTest, EveryMethodCopiesTheBytesExactly)
{
    TempFolder folder;
    const std::string bytes = numberedBytes(GetParam().size);
    const int from = ::open(folder.write("source", bytes).c_str(), O_RDONLY);
    const int to = ::open(folder.file("copy").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    // A size past the end, as of a file that shrank after it was measured, copies up to the end.
    EXPECT_TRUE(copyFileData(from, to, bytes.size() + 10, GetParam().method));
    ::close(from);
    ::close(to);
    EXPECT_EQ(readFile(folder.file("copy")), bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileCopyTest,
                         ::testing::Values(Case{CopyMethod::CopyFileRange, 0}, Case{CopyMethod::CopyFileRange, 300001},
                                           Case{CopyMethod::SendFile, 1}, Case{CopyMethod::SendFile, 300001},
                                           Case{CopyMethod::ReadWrite, 1}, Case{CopyMethod::ReadWrite, 300001}),
                         caseName);

// Neither copy_file_range nor sendfile reads from a pipe: the copy goes on through
// the buffer, in several rounds, and still gives every byte in order.
TEST(FileCopyFallback, ASourceTheKernelCannotCopyGoesThroughTheBuffer)
{
    TempFolder folder;
    const std::string bytes = numberedBytes(300001);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::thread writer([&] {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(pipeEnds[1], bytes.data() + done, bytes.size() - done);
            if (written <= 0)
                break;
            done += static_cast<std::size_t>(written);
        }
        ::close(pipeEnds[1]);
    });
    const int to = ::open(folder.file("copy").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    EXPECT_TRUE(copyFileData(pipeEnds[0], to, bytes.size()));
    writer.join();
    ::close(pipeEnds[0]);
    ::close(to);
    EXPECT_EQ(readFile(folder.file("copy")), bytes);
}

}  // namespace
}  // namespace tesk::test
