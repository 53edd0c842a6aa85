/*
 * Tests path helpers that take both backslash paths with drive letters and slash paths:
 * ResolvePathIn places a name in a folder, ResolvePath uses the studio's own folder, JoinPath
 * builds folder, relative folder and file into one path, FileTitle keeps the last name,
 * AbbreviatePath shortens long paths, and IntToText formats an int. Each table row gives the
 * inputs and the exact text expected.
 */
#include "common/path/PathRoutines.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace tesk {
namespace {

struct ResolveCase {
    const char* folder;
    const char* name;
    const char* expected;
};

TEST(ResolvePath, WorkedCasesWithDriveLettersAndLinuxPaths)
{
    // Names with a drive, a leading separator, a server share or a leading slash are kept as
    // given; an empty name stays empty; a lone "\" gives the folder itself. "." and ".." are
    // collapsed, so sounds\..\pics\.\a.gif becomes pics\a.gif, and ".." cannot climb above the
    // root: /opt/studio/ with ../../../a.au gives /a.au. A folder without a trailing slash gets
    // one.
    const ResolveCase cases[] = {
        {"C:\\Studio\\", "Tesk.ovix", "C:\\Studio\\Tesk.ovix"},
        {"C:\\Studio\\", "C:\\x.ovix", "C:\\x.ovix"},
        {"C:\\Studio\\", "\\x.ovix", "\\x.ovix"},
        {"C:\\Studio\\", "", ""},
        {"C:\\Studio\\", "a", "C:\\Studio\\a"},
        {"C:\\Studio\\", "\\", "C:\\Studio\\"},
        {"C:\\Studio\\", "sound.au", "C:\\Studio\\sound.au"},
        {"C:\\Studio\\", "C:sound.au", "C:sound.au"},
        {"C:\\Studio\\", "\\\\server\\share\\a.au", "\\\\server\\share\\a.au"},
        {"C:\\Studio\\", "sounds\\..\\pics\\.\\a.gif", "C:\\Studio\\pics\\a.gif"},
        {"C:\\Studio\\", "../a.gif", "C:\\a.gif"},
        {"/opt/studio/", "Tesk.ovix", "/opt/studio/Tesk.ovix"},
        {"/opt/studio/", "/x.ovix", "/x.ovix"},
        {"/opt/studio/", "", ""},
        {"/opt/studio/", "a", "/opt/studio/a"},
        {"/opt/studio/", "sounds/a.au", "/opt/studio/sounds/a.au"},
        {"/opt/studio/", "../../../a.au", "/a.au"},
        {"/opt/studio", "a.au", "/opt/studio/a.au"},
    };
    for (const ResolveCase& c : cases)
        EXPECT_EQ(ResolvePathIn(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
}

TEST(ResolvePath, RelativeNamesUseTheExecutableFolder)
{
    // StudioFolder is expected to be an existing folder ending in '/', and relative names resolve
    // inside it.
    const std::string folder = StudioFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(::access(folder.c_str(), F_OK), 0);
    EXPECT_EQ(ResolvePath("sound.au"), folder + "sound.au");
}

struct JoinCase {
    const char* folder;
    const char* relative;
    const char* file;
    const char* expected;
};

TEST(JoinPath, CombinesFolderRelativeFolderAndFile)
{
    // A relative part beginning with a separator is dropped, so \classes gives C:\site\x.au;
    // spaces around the folder and the relative part are trimmed; the separator used follows the
    // folder's own style.
    const JoinCase cases[] = {
        {"C:\\site", "classes", "x.au", "C:\\site\\classes\\x.au"},
        {"C:\\site", "\\classes", "x.au", "C:\\site\\x.au"},
        {"C:\\site\\  ", "", "x.au", "C:\\site\\x.au"},
        {"C:\\site", "  classes  ", "x.au", "C:\\site\\classes\\x.au"},
        {"/srv/site", "classes", "x.au", "/srv/site/classes/x.au"},
        {"/srv/site/", "/classes", "x.au", "/srv/site/x.au"},
        {"/srv/site", "", "x.au", "/srv/site/x.au"},
    };
    for (const JoinCase& c : cases)
        EXPECT_EQ(JoinPath(c.folder, c.relative, c.file), c.expected) << c.folder << " | " << c.relative;
}

TEST(FileTitle, DropsDriveAndDirectory)
{
    // The title is what follows the last separator or the drive colon; a path ending in a
    // separator has an empty title.
    EXPECT_EQ(FileTitle("C:\\a\\b\\file.txt"), "file.txt");
    EXPECT_EQ(FileTitle("/home/me/pics/frame01.gif"), "frame01.gif");
    EXPECT_EQ(FileTitle("C:file.txt"), "file.txt");
    EXPECT_EQ(FileTitle("file.txt"), "file.txt");
    EXPECT_EQ(FileTitle("C:\\a\\"), "");
}

struct AbbreviateCase {
    const char* path;
    int limit;
    const char* expected;
};

TEST(AbbreviatePath, ShortensLongPathsToTheLastFolder)
{
    // "C:\a\b\c\file.txt" is 17 characters, so a limit of 17 keeps it and 10 shortens it; 0 always
    // shortens. A shortened path keeps the root, "...", the last folder and the file, and may
    // still be over the limit: 20 gives 27 characters for the pictures path. A path with no
    // folder, or only a root, is kept even at 0.
    const AbbreviateCase cases[] = {
        {"C:\\a\\b\\c\\file.txt", 0, "C:\\...\\c\\file.txt"},
        {"C:\\a\\b\\c\\file.txt", 10, "C:\\...\\c\\file.txt"},
        {"C:\\a\\b\\c\\file.txt", 17, "C:\\a\\b\\c\\file.txt"},
        {"C:\\projects\\anim\\pictures\\frame01.gif", 20, "C:\\...\\pictures\\frame01.gif"},
        {"C:\\a\\b.gif", 20, "C:\\a\\b.gif"},
        {"C:\\a\\b.gif", 0, "C:\\...\\a\\b.gif"},
        {"/home/me/projects/pictures/frame01.gif", 20, "/.../pictures/frame01.gif"},
        {"/home/a.gif", 0, "/.../home/a.gif"},
        {"frame01.gif", 0, "frame01.gif"},
        {"C:\\frame01.gif", 0, "C:\\frame01.gif"},
    };
    for (const AbbreviateCase& c : cases)
        EXPECT_EQ(AbbreviatePath(c.path, c.limit), c.expected) << c.path << " limit " << c.limit;
}

TEST(IntToText, FormatsLikePercentI)
{
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-42), "-42");
    // The largest int, to show no digits are lost.
    EXPECT_EQ(IntToText(2147483647), "2147483647");
}

}  // namespace
}  // namespace tesk
