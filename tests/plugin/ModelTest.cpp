// What the records do to the model's state that the exports do not show.
#include "plugins/animation/model/AnimationEditor.h"
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/BackgroundAction.h"
#include "plugins/animation/model/FramesAction.h"
#include "plugins/animation/model/PathAction.h"
#include "tests/plugin/FakeArchive.h"
#include "tests/plugin/FakeHost.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tesk::test {
namespace {

using animation::AnimationObject;
using animation::PathAction;

TEST(ModelTest, ObjectKeepsThePathFieldsOfTypesThatAreNotStored)
{
    FakeHost host;
    AnimationObject object(host.context(), host.services());
    // The same head and tail surround each record; only the path type and its own fields differ
    // between the three loads.
    const Bytes head = bytes("01 00 00 00  64 00 00 00  00 00 00 00  F4 01 00 00");
    const Bytes tail = bytes("C0 C0 C0 00  00 00 00 00  00  02 00 00 00  00 00 00 00  96 96 96 00");
    FakeArchive user(head + bytes("03 00 00 00  01 00 00 00  05 00 00 00  06 00 00 00") + tail);
    object.serialize(user.handle());
    FakeArchive predefined(head + bytes("02 00 00 00  04 00 00 00  01 00 00 00  00 00 00 00") + tail);
    object.serialize(predefined.handle());
    FakeArchive random(head + bytes("01 00 00 00  09 00 00 00") + tail);
    object.serialize(random.handle());
    ASSERT_FALSE(user.failed() || predefined.failed() || random.failed());

    const animation::WizardSettings& s = object.settings();
    // The last load's type and steps win, while vertical 4 and horizontal 1 remain from the
    // predefined load because a random path record carries neither.
    EXPECT_EQ(s.pathType, 1);
    EXPECT_EQ(s.randomSteps, 9);
    EXPECT_EQ(s.vertical, 4);
    EXPECT_EQ(s.horizontal, 1);
    EXPECT_EQ(s.reverse, 0);
    EXPECT_TRUE(s.pathX.empty());  // the point lists are emptied by every load
    EXPECT_TRUE(s.pathY.empty());
}

TEST(ModelTest, PathOfTypeSingleLeavesThePointListsEmpty)
{
    FakeHost host;
    AnimationObject object(host.context(), host.services());
    PathAction path(object);
    FakeArchive coordinates(bytes("00 00 00 00  F4 01 00 00  00 00 00 00  03 00 00 00  01 00 00 00"
                                  "0A 00 00 00  14 00 00 00"));
    // The coordinates record holds one point, 10 and 20, so the lists are filled before the next
    // load.
    path.serialize(coordinates.handle());
    ASSERT_EQ(path.pointX.size(), 1u);
    // Type 4 reads the two texts "x" and "y" in place of a point list, and the load empties the
    // lists that the first record filled.
    FakeArchive single(bytes("00 00 00 00  F4 01 00 00  00 00 00 00  04 00 00 00  01 'x' 01 'y'"));
    path.serialize(single.handle());
    EXPECT_EQ(path.pathType, 4);
    EXPECT_TRUE(path.pointX.empty());
    EXPECT_TRUE(path.pointY.empty());
    EXPECT_EQ(path.xText, "x");
}

// A record far longer than the buffer its numbers gather in reaches the text whole,
// the widest numbers included.
TEST(ModelTest, ALongCoordinatesPathWritesEveryPoint)
{
    FakeHost host;
    AnimationObject object(host.context(), host.services());
    PathAction path(object);
    path.loops = 2;
    path.pathType = PathAction::kCoordinates;
    // ':' is type 23's header, then loops 2, the default duration 500 and from-last 0.
    std::string expected = ":2~500~0~" + std::to_string(PathAction::kCoordinates) + "~";
    constexpr int kPoints = 40;
    for (int i = 0; i < kPoints; ++i) {
        // Odd points take the smallest x and points not divisible by 3 take the largest y, eleven
        // and ten characters, so the text far outgrows any short buffer.
        const std::int32_t x = i % 2 ? std::numeric_limits<std::int32_t>::min() : i;
        const std::int32_t y = i % 3 ? std::numeric_limits<std::int32_t>::max() : -i;
        path.pointX.push_back(x);
        path.pointY.push_back(y);
        expected += std::to_string(x) + "~" + std::to_string(y) + (i + 1 == kPoints ? "|" : "~");
    }
    EXPECT_EQ(std::string(path.generate()), expected);
}

// Indices of an earlier pass for frames that are gone since: no frame is left to
// carry the last flag, so the sequence writes nothing rather than an open text.
TEST(ModelTest, FramesWithIndicesButNoFramesLeftWriteNothing)
{
    FakeHost host;
    AnimationObject object(host.context(), host.services());
    animation::FramesAction frames(object);
    frames.images = {"/a.gif"};
    frames.audio = {""};
    frames.urls = {""};
    // After the resource pass one frame writes its full sequence, ending with the last flag.
    frames.resourcePrepare();
    EXPECT_EQ(std::string(frames.generate()), "80~100~1~1~0~0~|");
    frames.images.clear();
    frames.audio.clear();
    frames.urls.clear();
    // Only the earlier pass's indices remain once the lists are cleared.
    EXPECT_EQ(std::string(frames.generate()), "");
}

// The dialogs plug in through AnimationEditor; the model only forwards.
class RecordingEditor : public animation::AnimationEditor {
public:
    std::int32_t editBackground(animation::BackgroundAction& action) override
    {
        // Setting fit shows the call reached the very action being edited.
        action.fit = 1;
        return 1;
    }
    std::int32_t editBorder(animation::BorderAction&) override { return 1; }
    std::int32_t editFrames(animation::FramesAction&) override { return 1; }
    std::int32_t editFrameControl(animation::FrameControlAction&) override { return 1; }
    std::int32_t editPath(animation::PathAction&) override { return 1; }
    std::int32_t editPathControl(animation::PathControlAction&) override { return 1; }
    std::int32_t runWizard(AnimationObject& object) override
    {
        // Resizing shows the wizard was handed the object it was started from.
        object.sizeSet(50, 60);
        return 1;
    }
};

TEST(ModelTest, EditAndWizardGoToTheEditorTheObjectWasMadeWith)
{
    RecordingEditor editor;
    // No host is given: editing and the wizard reach the editor without it.
    AnimationObject object(nullptr, nullptr, &editor);
    animation::BackgroundAction background(object);
    EXPECT_EQ(background.edit(), 1);
    EXPECT_EQ(background.fit, 1);
    EXPECT_EQ(object.wizard(), 1);
    EXPECT_EQ(object.sizeGet().width, 50);
}

TEST(ModelTest, RelativeNamesResolveAgainstTheStudioFolder)
{
    AnimationObject object(nullptr, nullptr);
    // The folder ends in a backslash, so a relative name is appended as is.
    object.setStudioFolder("C:\\Tesk\\");
    EXPECT_EQ(object.resolvePath("sound.au"), "C:\\Tesk\\sound.au");
    // A name with a drive letter, a name starting with two backslashes, and an empty name all come
    // back unchanged.
    EXPECT_EQ(object.resolvePath("C:sound.au"), "C:sound.au");
    EXPECT_EQ(object.resolvePath("\\\\server\\x.gif"), "\\\\server\\x.gif");
    EXPECT_EQ(object.resolvePath(""), "");
}

}  // namespace
}  // namespace tesk::test
