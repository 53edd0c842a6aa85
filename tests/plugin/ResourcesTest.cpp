// The resource pass: the object's image list, the studio's audio list, the
// class file and the "Images" parameter.
#include "tests/plugin/PluginFixture.h"

namespace tesk::test {
namespace {

using ResourcesTest = PluginFixture;

// A type 20 record whose image name has a single length byte, so only short names fit; every
// caller here uses short ones.
Bytes backgroundRecord(const std::string& image)
{
    return bytes("00 00 00 00  00 00 00 00") + Bytes{static_cast<std::uint8_t>(image.size())} + text(image);
}

TEST_F(ResourcesTest, AfterPrepareOnlyTheClassFileBesideTheStudioIsListed)
{
    // With no actions, index 0 is the class file and both 1 and -1 are out of range.
    ovix().ResourcePrepare(object);
    EXPECT_EQ(ovix().ResourceTotal(object), 1);
    EXPECT_EQ(textOf(ovix().ResourceGet(object, 0)), exeFolder() + "Tesk.class");
    EXPECT_EQ(ovix().ResourceGet(object, 1), nullptr);
    EXPECT_EQ(ovix().ResourceGet(object, -1), nullptr);
    // The class file is not part of Images, so the value is empty here.
    EXPECT_EQ(textOf(ovix().ResourceGenerate(object, 0)), "<PARAM NAME=Images VALUE=\"\">\r\n");
}

TEST_F(ResourcesTest, SameFileIsListedOnceAndNamesDifferingInCaseTwice)
{
    OvixActionHandle first = load(20, backgroundRecord("/pics/a.gif"));
    OvixActionHandle second = load(20, backgroundRecord("/pics/a.gif"));
    OvixActionHandle upper = load(20, backgroundRecord("/pics/A.gif"));
    OvixActionHandle none = create(20);
    resourcePass();

    // Three entries: the class file, a.gif and A.gif. Names are matched exactly, so only the
    // repeated lower-case name is merged.
    EXPECT_EQ(ovix().ResourceTotal(object), 3);
    EXPECT_EQ(textOf(ovix().ResourceGet(object, 1)), "/pics/a.gif");
    EXPECT_EQ(textOf(ovix().ResourceGet(object, 2)), "/pics/A.gif");
    // The last field is the image's index among the images, not counting the class file; without
    // an image it is -1 beside the default colour 192 192 192.
    EXPECT_EQ(generate(first), "70~0~0~0~0|");
    EXPECT_EQ(generate(second), "70~0~0~0~0|");
    EXPECT_EQ(generate(upper), "70~0~0~0~1|");
    EXPECT_EQ(generate(none), "70~192~192~192~-1|");
}

TEST_F(ResourcesTest, ImagesParameterHasFullPathsForAPreviewAndFileNamesOtherwise)
{
    load(20, backgroundRecord("C:\\pics\\x.gif"));
    load(20, backgroundRecord("/site/img/y.jpg"));
    resourcePass();
    // Argument 0 keeps the text after the last slash or backslash; 1 keeps the whole path. Both
    // list images in load order, joined by "|".
    EXPECT_EQ(textOf(ovix().ResourceGenerate(object, 0)), "<PARAM NAME=Images VALUE=\"x.gif|y.jpg\">\r\n");
    EXPECT_EQ(textOf(ovix().ResourceGenerate(object, 1)),
              "<PARAM NAME=Images VALUE=\"C:\\pics\\x.gif|/site/img/y.jpg\">\r\n");
}

TEST_F(ResourcesTest, RelativeNamesReferToTheStudioFolder)
{
    // The ".." is resolved, so the entry becomes exeFolder() + "bg.gif".
    load(20, backgroundRecord("pics/../bg.gif"));
    load(21, bytes("00 00 00 00  64 00 00 00  01 00 00 00  01 00 00 00  05 'f.gif' 04 'a.au' 00"));
    resourcePass();
    EXPECT_EQ(textOf(ovix().ResourceGet(object, 1)), exeFolder() + "bg.gif");
    EXPECT_EQ(textOf(ovix().ResourceGet(object, 2)), exeFolder() + "f.gif");
    // Audio goes to the host's list, never to the object's resource list.
    EXPECT_EQ(host.audio, std::vector<std::string>{exeFolder() + "a.au"});
}

TEST_F(ResourcesTest, FramesShareImageEntriesAndWriteAudioIndexPlusOne)
{
    // Three frames, the second with audio; the first and third show one image.
    OvixActionHandle frames = load(21, bytes("00 00 00 00  64 00 00 00  01 00 00 00  03 00 00 00"
                                             "06 '/f.gif' 00 00"
                                             "06 '/g.gif' 05 '/a.au' 00"
                                             "06 '/f.gif' 00 08 'http://x'"));
    // Preparing directly instead of through resourcePass keeps this prefilled entry, so /a.au
    // becomes index 1 and is written as 2.
    host.audio = {"/other.au"};
    ovix().ResourcePrepare(object);
    ovix().ActionResourcePrepare(frames);
    // The class file, /f.gif once for two frames, and /g.gif.
    EXPECT_EQ(ovix().ResourceTotal(object), 3);
    EXPECT_EQ(host.audio, (std::vector<std::string>{"/other.au", "/a.au"}));
    EXPECT_EQ(generate(frames), "80~100~1~1~0~0~~1~2~~0~0~http://x|");

    // A new pass starts the studio's list again: the audio is index 0, written as 1.
    resourcePass();
    EXPECT_EQ(generate(frames), "80~100~1~1~0~0~~1~1~~0~0~http://x|");
}

TEST_F(ResourcesTest, ListedEntriesStayValidUntilTheNextPrepare)
{
    load(20, backgroundRecord("/pics/a.gif"));
    resourcePass();
    // The raw pointer is kept while 40 more images are added; 42 is the class file, a.gif and the
    // 40 new names.
    const char* entry = ovix().ResourceGet(object, 1);
    for (int i = 0; i < 40; ++i)
        ovix().ActionResourcePrepare(load(20, backgroundRecord("/pics/b" + std::to_string(i) + ".gif")));
    // ResourceGenerate must not move the entries either.
    ovix().ResourceGenerate(object, 1);
    EXPECT_EQ(ovix().ResourceTotal(object), 42);
    EXPECT_STREQ(entry, "/pics/a.gif");
}

}  // namespace
}  // namespace tesk::test
