// Actions created from the init records that the wizard passes through the
// studio's AppendWizardAction back into ActionCreate.
#include "plugins/animation/model/InitRecords.h"
#include "tests/plugin/PluginFixture.h"

namespace tesk::test {
namespace {

using animation::BackgroundInit;
using animation::BorderInit;
using animation::Colour;
using animation::FramesInit;
using animation::PathInit;

using InitRecordsTest = PluginFixture;

TEST_F(InitRecordsTest, BackgroundAndBorderTakeTheirFieldsFromTheRecord)
{
    const std::int32_t fit = 1;
    const Colour colour = 0x00030201;
    const BackgroundInit background{&fit, &colour, "bg.gif"};
    // Stored little-endian: fit 1, then the colour 0x00030201 as bytes 01 02 03 00, then the name
    // after its length byte 06.
    EXPECT_EQ(hex(store(create(20, &background))), hex(bytes("01 00 00 00  01 02 03 00  06 'bg.gif'")));

    const std::int32_t style = 1, edges = 15, width = 3;
    const Colour grey = 0x00969696;
    const BorderInit border{&style, &edges, &grey, &width};
    // The border record stores the edges before the style: 0F for 15, then style 1, the grey
    // colour and width 3.
    EXPECT_EQ(hex(store(create(25, &border))), hex(bytes("0F 00 00 00  01 00 00 00  96 96 96 00  03 00 00 00")));
}

TEST_F(InitRecordsTest, FramesCopyTheListsAndStatusUrlIsOneAgainAfterLoading)
{
    const std::int32_t loops = 0, duration = 150, partial = 1, statusUrl = 0;
    const std::vector<std::string> images = {"/f.gif", "/g.gif"};
    const std::vector<std::string> audio = {"", ""};
    const std::vector<std::string> urls = {"", "http://x"};
    const FramesInit init{&loops, &duration, &partial, &statusUrl, &images, &audio, &urls};
    OvixActionHandle frames = create(21, &init);
    resourcePass();
    // Type 21's header is '8', so the text then reads loops 0, duration 150, partial 1 and status
    // URL 0 before the frames.
    EXPECT_EQ(generate(frames), "80~150~1~0~0~0~~1~0~http://x|");

    const Bytes record = store(frames);
    // Loops, duration, partial and the frame count 2, then each frame's image, audio and URL as
    // length-prefixed strings; there is no status URL field.
    EXPECT_EQ(hex(record), hex(bytes("00 00 00 00  96 00 00 00  01 00 00 00  02 00 00 00"
                                     "06 '/f.gif' 00 00  06 '/g.gif' 00 08 'http://x'")));
    // Loading the record back into the same action turns the status URL on again.
    FakeArchive archive(record);
    ovix().ActionSerialize(frames, archive.handle());
    ASSERT_FALSE(archive.failed());
    resourcePass();
    EXPECT_EQ(generate(frames), "80~150~1~1~0~0~~1~0~http://x|");
}

TEST_F(InitRecordsTest, PathTakesTheFieldsOfItsType)
{
    const std::int32_t loops = 0, duration = 400, fromLast = 0;
    const std::int32_t random = 1, steps = 9;
    const PathInit randomPath{&loops, &duration, &fromLast, &random, {&steps, nullptr, nullptr}};
    // Type 23's header is ':'; after loops, duration and from-last come the path type and only the
    // fields of that type, here the step count 9.
    EXPECT_EQ(generate(create(23, &randomPath)), ":0~400~0~1~9|");

    const std::int32_t predefined = 2, vertical = 0, horizontal = 4, reverse = 0;
    const PathInit predefinedPath{&loops, &duration, &fromLast, &predefined, {&vertical, &horizontal, &reverse}};
    // A predefined path writes vertical, horizontal and reverse.
    EXPECT_EQ(generate(create(23, &predefinedPath)), ":0~400~0~2~0~4~0|");

    const std::int32_t coordinates = 3;
    const std::vector<std::int32_t> x = {10, 30}, y = {20, 40};
    const PathInit userPath{&loops, &duration, &fromLast, &coordinates, {&x, &y, nullptr}};
    // A coordinates path writes the points as x and y pairs: 10~20, then 30~40.
    EXPECT_EQ(generate(create(23, &userPath)), ":0~400~0~3~10~20~30~40|");
}

TEST_F(InitRecordsTest, ControlActionsIgnoreARecordAndTakeTheirDefaults)
{
    // Without a record, frame control writes its header '9' and path control ';', each followed by
    // 2.
    EXPECT_EQ(generate(create(22, nullptr)), "92|");
    EXPECT_EQ(generate(create(24, nullptr)), ";2|");
}

}  // namespace
}  // namespace tesk::test
