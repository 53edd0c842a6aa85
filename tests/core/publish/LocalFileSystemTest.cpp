#include "studio/core/publish/LocalFileSystem.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tesk::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t permissionsOf(const std::string& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// A copy lands under its name with the source's bytes and permissions, whether
// the name is new, taken by a file, or taken by a link (the link itself is
// replaced, its target is left alone), and nothing else is left in the folder.
TEST(LocalFileSystemTest, ACopyReplacesWhatHoldsItsNameAndLeavesNothingBeside)
{
    enum class Before { Nothing, File, Link };
    for (const Before before : {Before::Nothing, Before::File, Before::Link}) {
        TempFolder source;
        TempFolder published;
        const std::string from = source.write("sound.au", std::string(70000, 'a') + "end");
        ::chmod(from.c_str(), 0640);
        const std::string elsewhere = source.write("elsewhere", "keep");
        const std::string target = published.file("sound.au");
        if (before == Before::File)
            published.write("sound.au", "old contents that are longer");
        if (before == Before::Link)
            fs::create_symlink(elsewhere, target);

        LocalFileSystem files;
        ASSERT_TRUE(files.copyFile(from, target)) << static_cast<int>(before);
        EXPECT_FALSE(fs::is_symlink(target));
        EXPECT_EQ(readFile(target), std::string(70000, 'a') + "end");
        EXPECT_EQ(permissionsOf(target), 0640u);
        EXPECT_EQ(namesIn(published.path()), std::vector<std::string>{"sound.au"});
        EXPECT_EQ(readFile(elsewhere), "keep");
    }
}

// A source that cannot be copied leaves the target's name as it was.
TEST(LocalFileSystemTest, AFailedCopyLeavesTheFolderAsItWas)
{
    TempFolder published;
    LocalFileSystem files;
    EXPECT_FALSE(files.copyFile(published.file("missing.au"), published.file("new.au")));
    EXPECT_FALSE(files.copyFile(published.path(), published.file("new.au")));  // a folder
    EXPECT_TRUE(namesIn(published.path()).empty());
}

}  // namespace
}  // namespace tesk::test
