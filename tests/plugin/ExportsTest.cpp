// The catalogue and object exports of Tesk.ovix, driven through the C boundary.
#include "tests/plugin/PluginFixture.h"

#include <cstring>

namespace tesk::test {
namespace {

using ExportsTest = PluginFixture;

// OvixCheck takes no object and answers 1; the class, description and studio version are read from
// the fixture's object.
TEST_F(ExportsTest, IdentifiesItselfAsThePlugInOfClassTesk)
{
    EXPECT_EQ(ovix().OvixCheck(), 1);
    EXPECT_STREQ(ovix().OvixClass(object), "Tesk");
    EXPECT_STREQ(ovix().OvixDescription(object), "Tesk Ovix");
    EXPECT_EQ(ovix().StudioVersion(object), 2);
}

TEST_F(ExportsTest, TotalsCoverTheStudioTypesAndTheTwoEventsAndSixActions)
{
    // Both totals count from type 0: actions are the studio's 0 to 19 plus the plug-in's 20 to 25,
    // and events are the studio's 0 to 12 plus 13 and 14.
    EXPECT_EQ(ovix().ActionTotal(object), 26);
    EXPECT_EQ(ovix().EventTotal(object), 15);
}

TEST_F(ExportsTest, StudioTypesHaveNoNameDescriptionOrImage)
{
    // Types below the plug-in's own ranges belong to the studio, so the plug-in answers null for
    // their texts and pictures.
    for (std::int32_t type = 0; type < 20; ++type) {
        EXPECT_EQ(ovix().ActionName(object, type), nullptr) << type;
        EXPECT_EQ(ovix().ActionDescription(object, type), nullptr) << type;
        EXPECT_EQ(ovix().ActionImage(object, type), nullptr) << type;
    }
    for (std::int32_t type = 0; type < 13; ++type) {
        EXPECT_EQ(ovix().EventName(object, type), nullptr) << type;
        EXPECT_EQ(ovix().EventDescription(object, type), nullptr) << type;
        EXPECT_EQ(ovix().EventImage(object, type), nullptr) << type;
    }
    // A negative type, or one at or past the action total of 26, has no name and creates no
    // action.
    for (std::int32_t type : {-1, 26, 1000}) {
        EXPECT_EQ(ovix().ActionName(object, type), nullptr) << type;
        EXPECT_EQ(ovix().ActionCreate(object, type, nullptr), nullptr) << type;
    }
    // 15 equals the event total, one past the last event type.
    EXPECT_EQ(ovix().EventName(object, 15), nullptr);
}

// One row per plug-in action type: its expected name, description and ActionExport answer.
struct CatalogueCase {
    std::int32_t type;
    const char* name;
    const char* description;
    std::int32_t exported;
};

TEST_F(ExportsTest, ActionCatalogue)
{
    const CatalogueCase cases[] = {
        {20, "Background", "Change the background image or properties", 0},
        {21, "Frames", "Set the frame images and start playing", 0},
        {22, "Frame Control", "Control the frames", 1},
        {23, "Path", "Set the path and start moving", 1},
        {24, "Path Control", "Control the path", 1},
        {25, "Border", "Change the border displayed", 1},
    };
    for (const CatalogueCase& c : cases) {
        EXPECT_EQ(textOf(ovix().ActionName(object, c.type)), c.name);
        EXPECT_EQ(textOf(ovix().ActionDescription(object, c.type)), c.description);
        // Background and Frames answer 0 here, so they are the only types kept off inserted
        // objects.
        EXPECT_EQ(ovix().ActionExport(object, c.type), c.exported) << c.type;
    }
    // Every other type, a studio one included, is offered for inserted objects.
    for (std::int32_t type : {0, 7, 19, 26, -5})
        EXPECT_EQ(ovix().ActionExport(object, type), 1) << type;
}

TEST_F(ExportsTest, EventCatalogue)
{
    EXPECT_EQ(textOf(ovix().EventName(object, 13)), "FrameSequence");
    EXPECT_EQ(textOf(ovix().EventDescription(object, 13)), "A frame sequence has completed");
    EXPECT_EQ(textOf(ovix().EventName(object, 14)), "PathSequence");
    EXPECT_EQ(textOf(ovix().EventDescription(object, 14)), "A path sequence has completed");
}

TEST_F(ExportsTest, TextResultsShareTheObjectsScratchText)
{
    const char* first = ovix().ActionName(object, 20);
    const char* second = ovix().ActionName(object, 21);
    // Both names come back at one address because each text export rewrites the object's single
    // scratch buffer, so first now reads the later name.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "Frames");

    // An action writes its texts into its owner's scratch text too.
    OvixActionHandle border = create(25);
    const char* info = ovix().ActionInfo(border);
    ovix().EventName(object, 14);
    // info is not a copy: the later EventName call overwrites the buffer it points into.
    EXPECT_STREQ(info, "PathSequence");
}

TEST_F(ExportsTest, EveryImageIsANewSixteenBySixteenBitmapOwnedByTheCaller)
{
    // The object's picture, the six action pictures and the two event pictures, nine in all.
    std::vector<OvixBitmap*> images = {ovix().OvixImage(object)};
    for (std::int32_t type = 20; type <= 25; ++type)
        images.push_back(ovix().ActionImage(object, type));
    for (std::int32_t type = 13; type <= 14; ++type)
        images.push_back(ovix().EventImage(object, type));
    for (OvixBitmap* image : images) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 16);
        EXPECT_EQ(image->height, 16);
    }
    // Each call hands out its own copy, and the pictures differ from one another.
    OvixBitmap* again = ovix().OvixImage(object);
    // A second call returns a different allocation with the same pixels, released at once since
    // the caller owns it.
    EXPECT_NE(again, images[0]);
    EXPECT_EQ(std::memcmp(again->pixels, images[0]->pixels, sizeof again->pixels), 0);
    ovixBitmapRelease(again);
    // Pairwise check: no two of the nine pictures have the same pixels.
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(std::memcmp(images[i]->pixels, images[j]->pixels, sizeof images[i]->pixels), 0) << i << j;
    for (OvixBitmap* image : images)
        ovixBitmapRelease(image);
}

TEST_F(ExportsTest, NewObjectIsTwoHundredSquareAndKeepsTheSizeItIsGiven)
{
    OvixSize size = ovix().OvixSizeGet(object);
    EXPECT_EQ(size.width, 200);
    EXPECT_EQ(size.height, 200);
    // The size is kept as given, even when it is not square.
    ovix().OvixSizeSet(object, 320, 48);
    size = ovix().OvixSizeGet(object);
    EXPECT_EQ(size.width, 320);
    EXPECT_EQ(size.height, 48);
}

TEST_F(ExportsTest, WithoutDialogsEditingChangesNothingAndTheWizardIsCancelled)
{
    // For each plug-in type, editing answers 0 and the stored record stays byte for byte the same.
    for (std::int32_t type = 20; type <= 25; ++type) {
        OvixActionHandle action = create(type);
        ASSERT_NE(action, nullptr) << type;
        const Bytes before = store(action);
        EXPECT_EQ(ovix().ActionEdit(action), 0) << type;
        EXPECT_EQ(store(action), before) << type;
    }
    const Bytes before = storeObject();
    // The wizard answers 0, the object's record is unchanged and the host is asked to append no
    // actions.
    EXPECT_EQ(ovix().OvixWizard(object), 0);
    EXPECT_EQ(storeObject(), before);
    EXPECT_TRUE(host.appends.empty());
}

TEST_F(ExportsTest, ExportsThatDoNothingAcceptTheirArguments)
{
    // These calls only have to return; the width of 200 read afterwards shows the object's size
    // was not touched.
    ovix().OvixWindowSet(object, 7);
    ovix().OvixDraw(object, 7);
    ovix().OvixInitialise(object);
    ovix().OvixPlay(object);
    ovix().OvixStop(object);
    ovix().OvixStopActivity(object);
    ovix().EventExecute(object, 13);
    ovix().ResourceLoad(object);
    ovix().ResourceUnload(object);
    ovix().ActionExecute(create(22));
    EXPECT_EQ(ovix().OvixSizeGet(object).width, 200);
}

TEST_F(ExportsTest, NullHandlesAreRefusedQuietly)
{
    // Destroying null does nothing, lookups and creation give null, and editing gives 0.
    ovix().OvixDestroy(nullptr);
    ovix().ActionDestroy(nullptr);
    EXPECT_EQ(ovix().ActionCreate(nullptr, 20, nullptr), nullptr);
    EXPECT_EQ(ovix().ActionName(nullptr, 20), nullptr);
    EXPECT_EQ(ovix().ActionGenerate(nullptr), nullptr);
    EXPECT_EQ(ovix().ActionEdit(nullptr), 0);
    FakeArchive archive(Bytes{});
    // With a null action the serialize export marks the archive failed, so the refusal shows
    // through the archive's error.
    ovix().ActionSerialize(nullptr, archive.handle());
    EXPECT_TRUE(archive.failed());
}

}  // namespace
}  // namespace tesk::test
