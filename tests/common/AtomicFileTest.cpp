// Saving through symbolic links, refusing special files, and clearing what
// interrupted saves left behind; reading refuses anything but a regular file
// without blocking.
#include "common/archive/ArchiveError.h"
#include "common/archive/AtomicFile.h"
#include "common/archive/ByteStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesk::test {
namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh folder made by mkdtemp and removed afterwards.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tesk-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The full path of a name inside the test folder.
    std::string file(const std::string& name) const { return (fs::path(folder) / name).string(); }

    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Lists entries whose names start with ".tesk-save-"; rfind with position 0 is a starts-with
    // test.
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind(".tesk-save-", 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    }

    std::string folder;
};

TEST_F(AtomicFileTest, SavingOverALinkReplacesItsTargetAndKeepsTheLink)
{
    fs::create_directory(file("real"));
    const std::string target = file("real/project.tsk");
    writeFileAtomically(target, std::string("old"));
    // link2.tsk points at link.tsk, which points at real/project.tsk: a chain of two relative
    // links.
    fs::create_symlink("real/project.tsk", file("link.tsk"));
    fs::create_symlink("link.tsk", file("link2.tsk"));

    // Saving through the outer link must keep both links as links and put the new contents in the
    // file at the end of the chain, with no temporary left over.
    writeFileAtomically(file("link2.tsk"), std::string("new"));
    EXPECT_TRUE(fs::is_symlink(file("link.tsk")));
    EXPECT_TRUE(fs::is_symlink(file("link2.tsk")));
    EXPECT_EQ(contents(target), "new");
    EXPECT_TRUE(leftovers().empty());

    // A dangling link: the file is created where the link points.
    fs::create_symlink("real/fresh.tsk", file("dangling.tsk"));
    // A link to a file that does not exist yet: the file appears at the link's target and the link
    // stays.
    writeFileAtomically(file("dangling.tsk"), std::string("fresh"));
    EXPECT_TRUE(fs::is_symlink(file("dangling.tsk")));
    EXPECT_EQ(contents(file("real/fresh.tsk")), "fresh");
}

TEST_F(AtomicFileTest, AWriteLeftToTheSystemToFlushStillReplacesTheWholeFile)
{
    const std::string page = file("page.html");
    writeFileAtomically(page, std::string("an old page, longer than the new one"));
    ::chmod(page.c_str(), 0640);
    fs::create_symlink("page.html", file("link.html"));

    // The deferred save is expected to keep the links and to leave the 0640 mode set beforehand on
    // the replaced file, though the new text is shorter than the old.
    writeFileAtomically(file("link.html"), std::string("new"), Durability::Deferred);
    EXPECT_TRUE(fs::is_symlink(file("link.html")));
    EXPECT_EQ(contents(page), "new");
    struct stat info {};
    ASSERT_EQ(::stat(page.c_str(), &info), 0);
    // Masking with 07777 keeps the permission bits and drops the file type.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_TRUE(leftovers().empty());
    // A missing folder fails in deferred mode as well.
    EXPECT_THROW(writeFileAtomically(file("missing/page.html"), std::string("x"), Durability::Deferred), ArchiveError);
}

TEST_F(AtomicFileTest, SpecialFilesAreRefusedAsOutputAndKept)
{
    const std::string fifo = file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(file("folder"));
    fs::create_symlink("pipe", file("link-to-pipe"));
    // A FIFO, a folder, a link to the FIFO and a device are each refused with ArchiveError.
    for (const std::string& path : {fifo, file("folder"), file("link-to-pipe"), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(writeFileAtomically(path, std::string("x")), ArchiveError);
    }
    // The refused paths are still what they were, and no temporary was left beside them.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(file("folder")));
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(AtomicFileTest, TemporariesOfInterruptedSavesGoAtTheNextSave)
{
    // The expected outcome: the unlocked name with six characters after the prefix is removed; the
    // longer name and the locked one stay.
    std::ofstream(file(".tesk-save-abc123")) << "half a project";
    std::ofstream(file(".tesk-save-keepme-too-long")) << "not one of ours";
    std::ofstream(file("notes.txt")) << "other";
    // A save still running in another process holds its temporary locked.
    std::ofstream(file(".tesk-save-inuse1")) << "being written";
    // flock takes an exclusive lock even on a descriptor opened read-only.
    const int held = ::open(file(".tesk-save-inuse1").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // flock locks belong to the open file description: a second one in this
    // process contends like another process.

    writeFileAtomically(file("project.tsk"), std::string("data"));
    // The save itself still succeeds while the cleanup leaves the locked and foreign files.
    EXPECT_EQ(contents(file("project.tsk")), "data");
    EXPECT_FALSE(fs::exists(file(".tesk-save-abc123")));
    EXPECT_TRUE(fs::exists(file(".tesk-save-inuse1")));
    EXPECT_TRUE(fs::exists(file(".tesk-save-keepme-too-long")));
    EXPECT_TRUE(fs::exists(file("notes.txt")));
    ::close(held);
}

TEST_F(AtomicFileTest, ReadingRefusesWhatIsNotARegularFileAtOnce)
{
    const std::string fifo = file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(file("folder"));
    // A FIFO without a writer would block an ordinary open for ever.
    for (const std::string& path : {fifo, file("folder"), std::string("/dev/zero"), file("missing")}) {
        SCOPED_TRACE(path);
        // A FIFO with no writer, a folder, a device and a missing path must each throw from the
        // read-mode constructor; if the open of the FIFO blocked, the test would hang rather than
        // fail.
        EXPECT_THROW(FileStream(path, FileStream::Mode::Read), ArchiveError);
    }
}

}  // namespace
}  // namespace tesk::test
