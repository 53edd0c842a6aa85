// The actions that the wizard's OK appends to "PageEnter" through the studio.
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/FramesAction.h"
#include "plugins/animation/model/WizardActions.h"
#include "tests/plugin/FakeArchive.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace tesk::test {
namespace {

using animation::AnimationObject;

// A studio whose AppendWizardAction creates each action from its init record at
// once, as the real one does, and keeps its record.
struct WizardStudio {
    // One call to the studio's AppendWizardAction as the fake saw it.
    struct Append {
        std::int32_t event;
        std::int32_t type;
        std::int32_t restart;
        // Stays empty for types below 20, which create no action.
        std::string record;  // hex of the created action's record
        // Stays -1 unless the created action is a FramesAction.
        std::int32_t statusUrl = -1;  // of a created Frames action
    };

    // The callback is installed before the object is built; the object gets this as host context,
    // so the callback can cast back and the studio must stay where it was constructed.
    WizardStudio()
    {
        services.appendWizardAction = [](void* host, std::int32_t event, std::int32_t type, const void* init,
                                         std::int32_t restart) -> std::int32_t {
            auto& studio = *static_cast<WizardStudio*>(host);
            Append append{event, type, restart, {}};
            // Negative types such as -100 are only recorded.
            if (type >= 20) {
                // The unique_ptr frees the created action once its record is taken; the fake keeps
                // only the hex.
                std::unique_ptr<sdk::PluginActionBase> action(studio.object->actionCreate(type, init));
                FakeArchive archive;
                // An empty archive stores, so this captures the record exactly as it would be
                // saved.
                action->serialize(archive.handle());
                append.record = hex(archive.written());
                if (auto* frames = dynamic_cast<animation::FramesAction*>(action.get()))
                    append.statusUrl = frames->statusUrl;
            }
            studio.appends.push_back(append);
            // Every append is reported as successful.
            return 1;
        };
        object = std::make_unique<AnimationObject>(this, &services);
    }

    OvixHostServices services{};
    std::unique_ptr<AnimationObject> object;
    std::vector<Append> appends;
};

TEST(WizardActionsTest, NewObjectOnlyClearsPageEnter)
{
    WizardStudio studio;
    // Default settings append only two -100 entries, for event 0 with restart 1 and for event -1,
    // and set the size.
    animation::buildWizardActions(*studio.object, 200, 200);
    ASSERT_EQ(studio.appends.size(), 2u);
    EXPECT_EQ(studio.appends[0].event, 0);
    EXPECT_EQ(studio.appends[0].type, -100);
    EXPECT_EQ(studio.appends[0].restart, 1);
    EXPECT_EQ(studio.appends[1].event, -1);
    EXPECT_EQ(studio.appends[1].type, -100);
    EXPECT_EQ(studio.object->sizeGet().width, 200);
    EXPECT_EQ(studio.object->sizeGet().height, 200);
}

TEST(WizardActionsTest, ABorderWidthAloneAppendsOneBorderThatRestartsTheGraph)
{
    WizardStudio studio;
    // The record differs from a new border's only in its last int, width 3.
    studio.object->settings().borderWidth = 3;
    animation::buildWizardActions(*studio.object, 320, 240);
    ASSERT_EQ(studio.appends.size(), 2u);
    EXPECT_EQ(studio.appends[0].type, 25);
    EXPECT_EQ(studio.appends[0].restart, 1);
    EXPECT_EQ(studio.appends[0].record, hex(bytes("0F 00 00 00  02 00 00 00  96 96 96 00  03 00 00 00")));
    EXPECT_EQ(studio.appends[1].event, -1);
    EXPECT_EQ(studio.object->sizeGet().width, 320);
}

TEST(WizardActionsTest, EverythingIsAppendedInOrderBackgroundBorderFramesPath)
{
    WizardStudio studio;
    animation::WizardSettings& s = studio.object->settings();
    s.backgroundFit = 1;
    s.borderWidth = 2;
    s.frameDuration = 80;
    s.frameImages = {"a.gif"};
    s.frameAudio = {""};
    s.frameUrls = {"u"};
    s.pathType = 1;
    s.randomSteps = 12;
    s.stepDuration = 250;
    animation::buildWizardActions(*studio.object, 200, 200);

    ASSERT_EQ(studio.appends.size(), 5u);
    // The first four appends are background, border, frames and path, and only the first restarts;
    // the fifth is not checked here.
    const std::int32_t types[] = {20, 25, 21, 23};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(studio.appends[i].event, 0);
        EXPECT_EQ(studio.appends[i].type, types[i]);
        EXPECT_EQ(studio.appends[i].restart, i == 0 ? 1 : 0);
    }
    EXPECT_EQ(studio.appends[0].record, hex(bytes("01 00 00 00  C0 C0 C0 00  00")));
    EXPECT_EQ(studio.appends[2].record,
              hex(bytes("00 00 00 00  50 00 00 00  01 00 00 00  01 00 00 00  05 'a.gif' 00 01 'u'")));
    // A frame with a URL gives the Frames action statusUrl 1.
    EXPECT_EQ(studio.appends[2].statusUrl, 1);
    // Random steps 12 (0C) and step duration 250 (FA 00).
    EXPECT_EQ(studio.appends[3].record,
              hex(bytes("00 00 00 00  FA 00 00 00  00 00 00 00  01 00 00 00  0C 00 00 00")));
}

TEST(WizardActionsTest, UserDefinedPathCarriesItsPoints)
{
    WizardStudio studio;
    animation::WizardSettings& s = studio.object->settings();
    s.pathType = 3;
    // The X and Y lists pair up by index into the points (1,2) and (3,4), written x then y.
    s.pathX = {1, 3};
    s.pathY = {2, 4};
    animation::buildWizardActions(*studio.object, 200, 200);
    ASSERT_EQ(studio.appends.size(), 2u);
    EXPECT_EQ(studio.appends[0].record,
              hex(bytes("00 00 00 00  F4 01 00 00  00 00 00 00  03 00 00 00  02 00 00 00"
                        "01 00 00 00  02 00 00 00  03 00 00 00  04 00 00 00")));
}

}  // namespace
}  // namespace tesk::test
