// The publish list of a project, and "Copy Locally" on a document.
#include "studio/core/actions/ActionTypes.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/ports/FolderChooserPort.h"
#include "studio/core/publish/LocalFileSystem.h"
#include "studio/core/publish/PublishList.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPluginProject.h"

namespace tesk::test {
namespace {

class PublishListTest : public TestPluginProject {
protected:
    // Every test starts with the script runtime off, so the class files are listed.
    PublishListTest() { settings.writeInt("Options", "ScriptRuntime", 0); }
};

TEST_F(PublishListTest, RuntimeClassesPromotionImageThenTheObjectsResources)
{
    InitRecord picture;
    // The two empty texts add nothing to the list.
    picture.text("/art/a.gif").text("/snd/frame.au").text("");
    Action& first = add(kPicture, &picture);
    auto& sound = add<AudioAction>(ActionType::Audio);
    sound.setFile("/snd/bell.au");
    InitRecord again;
    again.text("/art/a.gif").text("").text("");
    add(kPicture, &again, 3);
    // The actions are listed even though only one of them is chained to the start.
    chain({&start(), &first});  // links do not matter: every action counts

    const std::string studio = "/opt/tesk/";
    // Studio files come first: the runtime classes, then tesk.gif. The resources follow, and
    // /art/a.gif, used by two pictures, appears only once.
    EXPECT_EQ(publishList(*document, settings, studio),
              (std::vector<std::string>{"/opt/tesk/Ovix.class", "/opt/tesk/OvixMessage.class", "/opt/tesk/tesk.gif",
                                        "/snd/frame.au", "/snd/bell.au", std::string(TESK_TEST_STUDIO) + "Tesk.class",
                                        "/art/a.gif"}));

    settings.writeInt("Options", "PromotionButton", 0);
    // Without the trailing slash the paths still come out as "/opt/tesk/…". With PromotionButton
    // off, tesk.gif drops out, so frame.au moves up to index 2.
    const std::vector<std::string> list = publishList(*document, settings, "/opt/tesk");
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[1], "/opt/tesk/OvixMessage.class");
    EXPECT_EQ(list[2], "/snd/frame.au");
}

// Pages that load the script runtime need it in place of the three class files.
TEST_F(PublishListTest, TheScriptRuntimeTakesThePlaceOfTheClassFiles)
{
    // Overrides the fixture's default of 0 for this test only.
    settings.writeInt("Options", "ScriptRuntime", 1);
    InitRecord picture;
    picture.text("/art/a.gif").text("").text("");
    Action& first = add(kPicture, &picture);
    chain({&start(), &first});
    EXPECT_EQ(publishList(*document, settings, "/opt/tesk/"),
              (std::vector<std::string>{"/opt/tesk/tesk.js", "/opt/tesk/tesk.gif", "/art/a.gif"}));
}

TEST_F(PublishListTest, InsertedObjectsAddNothing)
{
    ObjectRecord* other = document->insertObject(std::string(TESK_TEST_STUDIO) + "Tesk.ovix");
    ASSERT_NE(other, nullptr);
    auto& sound = add<AudioAction>(ActionType::Audio, nullptr, kPageEnter, other);
    sound.setFile("/snd/other.au");
    // The inserted object's sound is absent, so the list keeps the size it has without that sound.
    EXPECT_EQ(publishList(*document, settings, "/s/").size(), 4u);
}

// Records the folder the chooser is started in and returns the set folder; an empty optional acts
// as a cancelled choice.
class GivenFolder : public FolderChooserPort {
public:
    std::optional<std::string> chooseFolder(const std::string&, const std::string& initial) override
    {
        initialFolder = initial;
        return folder;
    }
    std::optional<std::string> folder;
    std::string initialFolder;
};

TEST_F(PublishListTest, ACopyKeepsItsFolderForTheNextOne)
{
    TempFolder target;
    GivenFolder folders;
    LocalFileSystem files;
    PublishPorts ports{messages, folders, files, nullptr};

    document->setLastPublishFolder("/before");
    folders.folder.reset();
    // A cancelled choice starts from the stored folder and leaves it unchanged.
    publishDocument(*document, "", {}, ports);
    EXPECT_EQ(folders.initialFolder, "/before");
    EXPECT_EQ(document->lastPublishFolder(), "/before");

    folders.folder = target.path();
    EXPECT_EQ(publishDocument(*document, "", {}, ports).status, CopyOutcome::Status::Complete);
    EXPECT_EQ(document->lastPublishFolder(), target.path());
    // Storing the chosen folder does not mark the document as modified.
    EXPECT_FALSE(document->isModified());
}

}  // namespace
}  // namespace tesk::test
