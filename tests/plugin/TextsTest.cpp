// The applet text (through the fake studio's header and parameter encoding for
// the main object) and the info text of each action.
#include "tests/plugin/PluginFixture.h"

namespace tesk::test {
namespace {

using TextsTest = PluginFixture;

// An empty record makes the loop create a new action instead of loading one.
struct TextCase {
    const char* name;
    std::int32_t type;
    Bytes record;  // empty: a new action
    std::string generated;
    std::string info;
};

TEST_F(TextsTest, GeneratedAndInfoTexts)
{
    const std::string longPath = "C:\\projects\\anim\\pictures\\frame01.gif";
    // Worked header: frame control is 22 plus 35, character 57 "9", so "90~4|" is the header then
    // command 0 and frame 4. Background (20) gives "7", frames (21) "8", path control (24) ";",
    // border (25) "<". Out-of-range or unknown values are written as stored and leave their names
    // blank in the info text. The 37-character path (length 25) is shortened to drive, last folder
    // and file name; the 10-character name is shown whole.
    const TextCase cases[] = {
        // Headers for the main object: the type + 35 as one character.
        {"new path", 23, {}, ":0~500~0~1~5|", "Loop: 0 Duration: 500 Type: Random Steps: 5\r\n"},
        {"predefined path", 23,
         bytes("02 00 00 00  E8 03 00 00  01 00 00 00  02 00 00 00  03 00 00 00  04 00 00 00  00 00 00 00"),
         ":2~1000~1~2~3~4~0|", "Loop: 2 Duration: 1000 Type: Predefined Vertical: Center Horizontal: Right\r\n"},
        {"predefined path, values out of range", 23,
         bytes("00 00 00 00  F4 01 00 00  00 00 00 00  02 00 00 00  05 00 00 00  FF FF FF FF  01 00 00 00"),
         ":0~500~0~2~5~-1~1|", "Loop: 0 Duration: 500 Type: Predefined Vertical: Horizontal: \r\n"},
        {"coordinates path", 23,
         bytes("00 00 00 00  F4 01 00 00  00 00 00 00  03 00 00 00  02 00 00 00"
               "0A 00 00 00  14 00 00 00  1E 00 00 00  28 00 00 00"),
         ":0~500~0~3~10~20~30~40|",
         "Loop: 0 Duration: 500 Type: Coordinates\r\n(X = 10, Y = 20)\r\n(X = 30, Y = 40)\r\n"},
        // Without points the record still ends: the path type is its last parameter.
        {"coordinates path without points", 23,
         bytes("00 00 00 00  F4 01 00 00  00 00 00 00  03 00 00 00  00 00 00 00"), ":0~500~0~3|",
         "Loop: 0 Duration: 500 Type: Coordinates\r\n"},
        {"unknown path type", 23, bytes("00 00 00 00  F4 01 00 00  00 00 00 00  09 00 00 00"), ":0~500~0~9|",
         "Loop: 0 Duration: 500 "},
        // Expressions go to the studio unchanged; it escapes the separators.
        {"single position path", 23,
         bytes("00 00 00 00  F4 01 00 00  00 00 00 00  04 00 00 00  05 '{x}|1' 03 'a~b'"),
         ":0~500~0~4~{x}\\|1~a\\~b|", "Loop: 0 Duration: 500 Type: Single\r\nX: {x}|1\r\nY: a~b\r\n"},
        {"frame control restart", 22, bytes("00 00 00 00  04 00 00 00  64 00 00 00"), "90~4|",
         "Command: Restart Frame Num: 4"},
        {"frame control duration", 22, bytes("01 00 00 00  04 00 00 00  FA 00 00 00"), "91~250|",
         "Command: Duration Duration: 250"},
        {"new frame control", 22, {}, "92|", "Command: Pause"},
        {"frame control resume", 22, bytes("03 00 00 00  00 00 00 00  64 00 00 00"), "93|", "Command: Resume"},
        {"frame control, unknown command", 22, bytes("07 00 00 00  00 00 00 00  64 00 00 00"), "97|", ""},
        {"path control restart", 24, bytes("00 00 00 00  02 00 00 00  F4 01 00 00"), ";0~2|",
         "Command: Restart Step Num: 2"},
        {"path control duration", 24, bytes("01 00 00 00  00 00 00 00  FA 00 00 00"), ";1~250|",
         "Command: Duration Duration: 250"},
        {"new path control", 24, {}, ";2|", "Command: Pause"},
        {"path control resume", 24, bytes("03 00 00 00  00 00 00 00  F4 01 00 00"), ";3|", "Command: Resume"},
        {"new border", 25, {}, "<150~150~150~2~15~0|", "Style: Bump Width: 0"},
        {"border", 25, bytes("05 00 00 00  03 00 00 00  33 22 11 00  07 00 00 00"), "<51~34~17~3~5~7|",
         "Style: Dip Width: 7"},
        {"border, unknown style", 25, bytes("0F 00 00 00  09 00 00 00  00 00 00 00  01 00 00 00"), "<0~0~0~9~15~1|",
         "Style:  Width: 1"},
        // Fit is shown only together with an image; no image writes index -1.
        {"background without image", 20, bytes("01 00 00 00  01 02 03 00  00"), "71~1~2~3~-1|", "Color: (1,2,3) "},
        {"background with image", 20, bytes("01 00 00 00  01 02 03 00  25") + text(longPath), "71~1~2~3~0|",
         "Color: (1,2,3) Image: \"C:\\...\\pictures\\frame01.gif\" Fit"},
        {"background with short image name", 20, bytes("00 00 00 00  FF 80 00 00  0A 'C:\\a\\b.gif'"),
         "70~255~128~0~0|", "Color: (255,128,0) Image: \"C:\\a\\b.gif\" "},
        // A sequence without frames writes no text at all.
        {"new frames", 21, {}, "", "Loop: 0 Duration: 100 Partial\r\n"},
        {"frames", 21,
         bytes("02 00 00 00  78 00 00 00  00 00 00 00  02 00 00 00  25") + text(longPath)
             + bytes("00 00  0A 'C:\\a\\b.gif' 00 0D 'http://x.com/'"),
         "82~120~0~1~0~0~~1~0~http://x.com/|",
         "Loop: 2 Duration: 120 \r\nC:\\...\\pictures\\frame01.gif\r\nC:\\a\\b.gif\r\n"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An ASSERT inside the loop ends the whole test at the first action that could not be
        // made.
        OvixActionHandle action = c.record.empty() ? create(c.type) : load(c.type, c.record);
        ASSERT_NE(action, nullptr);
        // Preparing the object each time resets its image list, so each case's first image gets
        // index 0.
        ovix().ResourcePrepare(object);
        ovix().ActionResourcePrepare(action);
        EXPECT_EQ(generate(action), c.generated);
        EXPECT_EQ(info(action), c.info);
    }
}

TEST_F(TextsTest, FramesWithoutAResourcePassWriteNothing)
{
    // Before any resource pass the frames have no image indexes, and nothing is written.
    OvixActionHandle frames = load(21, bytes("00 00 00 00  64 00 00 00  01 00 00 00  01 00 00 00  06 '/a.gif' 00 00"));
    EXPECT_EQ(generate(frames), "");
    resourcePass();
    // After the pass: "8" header, then loop 0 and duration 100 followed by the frame's fields.
    EXPECT_EQ(generate(frames), "80~100~1~1~0~0~|");
}

}  // namespace
}  // namespace tesk::test
