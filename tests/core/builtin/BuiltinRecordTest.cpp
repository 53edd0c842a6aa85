// Project-file records and initial-value records of the built-in actions.
#include "common/archive/Archive.h"
#include "common/archive/ByteStream.h"
#include "studio/core/actions/ActionTypes.h"
#include "studio/core/actions/builtin/AssignAction.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/actions/builtin/CursorAction.h"
#include "studio/core/actions/builtin/EventAction.h"
#include "studio/core/actions/builtin/InternetAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/PauseAction.h"
#include "studio/core/actions/builtin/StopAction.h"
#include "studio/core/actions/builtin/TimerAction.h"
#include "studio/core/actions/builtin/VisibleAction.h"
#include "tests/support/Bytes.h"
#include "tests/support/TestPluginProject.h"

#include <functional>

namespace tesk::test {
namespace {

using test::operator+;
using BuiltinRecordTest = TestPluginProject;

// Schema 1, no comment, position (0, 0), no next action, owned by the main object.
const Bytes kBaseRecord = bytes("01 00  00 00 00 00  00 00 00 00  FF FF FF FF  00 00 00 00");

// Serializes the action through a storing Archive into an in-memory stream and returns every byte
// written, so a test compares the whole record, base part included.
Bytes store(Action& action)
{
    MemoryStream stream;
    Archive archive(stream, Archive::Mode::Store);
    action.Serialize(archive);
    return stream.bytes();
}

// Reads the record into an existing action, then expects no bytes left in the archive, so a reader
// that stops short of the record's end fails the test just as one that reads too far would.
void load(Action& action, const Bytes& record)
{
    MemoryStream stream(record);
    Archive archive(stream, Archive::Mode::Load);
    action.Serialize(archive);
    EXPECT_EQ(archive.remaining(), 0u);
}

// One row of the table below: the action type to add, a callback that sets fields through the
// concrete class, and the bytes those fields must add after kBaseRecord.
struct RecordCase {
    int typeCode;
    std::function<void(Action&)> fill;
    Bytes fields;
};

TEST_F(BuiltinRecordTest, FieldsFollowTheBaseRecord)
{
    // Texts are stored as a one-byte length and then the characters ("04 '_top'"), and the numbers
    // set here as four bytes with the low byte first: the timer's 655 is 0x028F, so "8F 02 00 00";
    // the pause's 25 is 0x19 and the cursor's 13 is 0x0D.
    const RecordCase cases[] = {
        {ActionType::Internet, [](Action& a) {
             auto& internet = dynamic_cast<InternetAction&>(a);
             internet.setUrl("u");
             internet.setTargetFrame("_top");
         }, bytes("01 'u' 04 '_top'")},
        {ActionType::Timer, [](Action& a) {
             auto& timer = dynamic_cast<TimerAction&>(a);
             timer.setTimerId(3);
             timer.setDuration(655);
         }, bytes("03 00 00 00  8F 02 00 00")},
        {ActionType::Assign, [](Action& a) {
             auto& assign = dynamic_cast<AssignAction&>(a);
             assign.setVariable("x");
             assign.setSource(AssignAction::FromUrl);
             assign.setUrl("http");
         }, bytes("01 'x'  01 00 00 00  00  04 'http'")},
        {ActionType::Pause, [](Action& a) { dynamic_cast<PauseAction&>(a).setDuration(25); }, bytes("19 00 00 00")},
        {ActionType::Event, [](Action& a) { dynamic_cast<EventAction&>(a).setEventNumber(7); }, bytes("07 00 00 00")},
        {ActionType::Audio, [](Action& a) {
             auto& audio = dynamic_cast<AudioAction&>(a);
             audio.setRepeat(1);
             audio.setFile("a.au");
         }, bytes("01 00 00 00  00 00 00 00  04 'a.au'")},
        {ActionType::Output, [](Action& a) {
             auto& output = dynamic_cast<OutputAction&>(a);
             // The output record's second number holds the destination, where PopupBox shows as 2;
             // the first number stays 0.
             output.setDestination(OutputAction::PopupBox);
             output.setText("Hi");
         }, bytes("00 00 00 00  02 00 00 00  02 'Hi'")},
        {ActionType::Visible, [](Action& a) { dynamic_cast<VisibleAction&>(a).setVisible(0); }, bytes("00 00 00 00")},
        {ActionType::Stop, [](Action&) {}, Bytes{}},
        {ActionType::Cursor, [](Action& a) { dynamic_cast<CursorAction&>(a).setCursor(13); }, bytes("0D 00 00 00")},
    };
    // Each case adds fresh actions to the same project; SCOPED_TRACE names the type code of a
    // failing case.
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.typeCode);
        Action& written = add(c.typeCode);
        c.fill(written);
        const Bytes expected = kBaseRecord + c.fields;
        EXPECT_EQ(hex(store(written)), hex(expected));

        // The second action is loaded from the expected bytes rather than the stored ones, so the
        // reader is held to the layout itself; the round trip is judged by page text and
        // description, not by bytes.
        Action& read = add(c.typeCode);
        load(read, expected);
        EXPECT_EQ(read.GenerateText(), written.GenerateText());
        EXPECT_EQ(read.Describe(), written.Describe());
    }
}

// New actions with nothing set: an empty URL with frame "_self", a Visible value of 1, an Output
// of zeros and an empty text, an Assign of empty texts around a zero source, and an Audio action
// whose audio index is -1.
TEST_F(BuiltinRecordTest, DefaultsOfNewActions)
{
    EXPECT_EQ(hex(store(add(ActionType::Internet))), hex(kBaseRecord + bytes("00 05 '_self'")));
    EXPECT_EQ(hex(store(add(ActionType::Visible))), hex(kBaseRecord + bytes("01 00 00 00")));
    EXPECT_EQ(hex(store(add(ActionType::Output))), hex(kBaseRecord + bytes("00 00 00 00  00 00 00 00  00")));
    EXPECT_EQ(hex(store(add(ActionType::Assign))), hex(kBaseRecord + bytes("00  00 00 00 00  00  00")));
    EXPECT_EQ(add<AudioAction>(ActionType::Audio).audioIndex(), -1);
}

TEST_F(BuiltinRecordTest, RecordsThatEndEarlyAreRefused)
{
    // The timer record is cut off two bytes into its duration; Serialize must throw ArchiveError
    // instead of returning with a partial value.
    Action& timer = add(ActionType::Timer);
    MemoryStream stream(kBaseRecord + bytes("03 00 00 00  8F 02"));
    Archive archive(stream, Archive::Mode::Load);
    EXPECT_THROW(timer.Serialize(archive), ArchiveError);
}

TEST_F(BuiltinRecordTest, InitialValueRecordsFillTheFields)
{
    // Each InitRecord lists values in order and the action built from it is checked through its
    // page text; for the Internet action that is "&", the URL, "~", the frame and the closing "|".
    InitRecord internet;
    internet.text("http://x.example/").text("_blank");
    EXPECT_EQ(add(ActionType::Internet, &internet).GenerateText(), "&http://x.example/~_blank|");

    InitRecord timer;
    // Durations count tenths of a second and the page counts milliseconds: number(10) becomes 1000
    // here, and the pause's 5 below becomes 500.
    timer.number(2).number(10);
    EXPECT_EQ(add(ActionType::Timer, &timer).GenerateText(), "'2~1000|");

    // The variable must exist before the Assign action reads its initial values; the page then
    // shows it as 0, and the fourth text leaves no trace in the page.
    addUserVariable("v");
    InitRecord assign;
    assign.text("v").number(0).text("2 * 3").text("ignored");
    EXPECT_EQ(add(ActionType::Assign, &assign).GenerateText(), "(0~0~_2_-_3_|");

    InitRecord pause;
    pause.number(5);
    EXPECT_EQ(add(ActionType::Pause, &pause).GenerateText(), ")500|");

    InitRecord event;
    event.number(11);
    EXPECT_EQ(add(ActionType::Event, &event).GenerateText(), "*11|");

    InitRecord visible;
    visible.number(0);
    EXPECT_EQ(add(ActionType::Visible, &visible).GenerateText(), "-0|");

    InitRecord cursor;
    cursor.number(12);
    EXPECT_EQ(add(ActionType::Cursor, &cursor).GenerateText(), "/12|");

    InitRecord output;
    output.number(1).text("Go");
    auto& out = add<OutputAction>(ActionType::Output, &output);
    EXPECT_EQ(out.GenerateText(), ",1~Go|");
    // The destination 1 from the initial record lands in the same second number that PopupBox
    // filled in the table above.
    EXPECT_EQ(hex(store(out)), hex(kBaseRecord + bytes("00 00 00 00  01 00 00 00  02 'Go'")));

    InitRecord audio;
    // For Audio the values are the repeat, the stop setting and the file, read back through the
    // getters rather than the page text.
    audio.number(1).number(1).text("/s/x.au");
    auto& sound = add<AudioAction>(ActionType::Audio, &audio);
    EXPECT_EQ(sound.repeat(), 1);
    EXPECT_EQ(sound.stop(), AudioAction::Stop);
    EXPECT_EQ(sound.file(), "/s/x.au");
}

TEST_F(BuiltinRecordTest, TargetFrameNumbersOfOldRecords)
{
    // Numbers 0 to 3 pick a frame; anything outside that range, above or below, falls back to
    // "_self".
    EXPECT_EQ(InternetAction::targetFrameOfNumber(0), "_self");
    EXPECT_EQ(InternetAction::targetFrameOfNumber(1), "_parent");
    EXPECT_EQ(InternetAction::targetFrameOfNumber(2), "_top");
    EXPECT_EQ(InternetAction::targetFrameOfNumber(3), "_blank");
    EXPECT_EQ(InternetAction::targetFrameOfNumber(4), "_self");
    EXPECT_EQ(InternetAction::targetFrameOfNumber(-1), "_self");
}

// A whole project file without schemas: no schema byte anywhere, and the Internet
// action's target frame stored as a number.
TEST_F(BuiltinRecordTest, InternetOfASchemaZeroFileReadsTheTargetNumber)
{
    // The start-action record that the loop below appends once for each empty event entry.
    const Bytes emptyStart = bytes("00  0A 00 00 00  0A 00 00 00  FF FF FF FF  00 00 00 00");
    Bytes file = bytes("00 00 00 00  00  00  00 00 00 00  00 00 00 00")   // summary, no marker, page, flag, N
        + bytes("04 'Anim'  00 00 00 00  C8 00 00 00  78 00 00 00  00 00 00 00")
        + bytes("02 00 00 00  FF FF  00  0A 00 00 00  0A 00 00 00  01 00 00 00  00 00 00 00")
        + bytes("03 00  00  14 00 00 00  50 00 00 00  FF FF FF FF  00 00 00 00  03 'u.h'  02 00 00 00");
    // Events 1 to 14 each get an entry holding only a start action, and the file ends there;
    // remaining() below shows the reader consumed exactly these bytes.
    for (int event = 1; event < 15; ++event)
        file = file + bytes("01 00 00 00  FF FF") + emptyStart;

    MemoryStream stream(file);
    Archive archive(stream, Archive::Mode::Load);
    document->serialize(archive);
    EXPECT_EQ(archive.remaining(), 0u);
    EXPECT_EQ(document->fileSchema(), 0);
    // Only the start action and the Internet action exist, so graph index 1 is the action read
    // from the record.
    ASSERT_EQ(graph().count(), 2);
    auto* internet = dynamic_cast<InternetAction*>(graph().at(1));
    ASSERT_NE(internet, nullptr);
    EXPECT_EQ(internet->url(), "u.h");
    // The stored frame number 2 comes back as "_top", the same mapping that targetFrameOfNumber
    // gives, and the position bytes 0x14 and 0x50 are the 20 and 80 checked below.
    EXPECT_EQ(internet->targetFrame(), "_top");
    EXPECT_EQ(start().next(), internet);
    EXPECT_EQ(internet->position(), (Point{20, 80}));
}

}  // namespace
}  // namespace tesk::test
