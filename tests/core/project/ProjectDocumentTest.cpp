#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/host/HostServices.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/DocumentObserver.h"
#include "tests/core/project/ProjectFixture.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

using Answer = MessagePort::Answer;

const char* const kRemoveRefused =
    "One or more actions make reference to this Ovix.  You must \nremove such references before removing this Ovix.";
const char* const kWizardQuestion =
    "Running the Wizard may destroy actions that you have manually edited! Are you sure you wish to do this?";

struct HintRecorder : DocumentObserver {
    void documentChanged(int hint, ObjectRecord* record) override { hints.push_back({hint, record}); }
    std::vector<int> numbers() const
    {
        std::vector<int> result;
        for (const auto& h : hints)
            result.push_back(h.first);
        return result;
    }
    std::vector<std::pair<int, ObjectRecord*>> hints;
};

class ProjectDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = std::make_unique<ProjectDocument>(studio.ports());
        ASSERT_TRUE(doc->mainObjectLoaded());
        doc->addObserver(&views);
    }

    test::FakeStudio studio;
    std::unique_ptr<ProjectDocument> doc;
    HintRecorder views;
};

TEST_F(ProjectDocumentTest, TheMainObjectIsTheStudiosOwnPlugIn)
{
    ObjectRecord& main = doc->mainObject();
    EXPECT_TRUE(main.isMain());
    EXPECT_EQ(main.pageIndex(), 0);
    EXPECT_EQ(main.name(), "Fake");
    EXPECT_EQ(main.document(), doc.get());
    EXPECT_EQ(main.graphCount(), 14);
    EXPECT_EQ(doc->fileSchema(), 1);
    EXPECT_FALSE(doc->wizardEdited());
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(doc->htmlPagePath().empty());
    EXPECT_TRUE(doc->lastPublishFolder().empty());
}

TEST_F(ProjectDocumentTest, WithoutTheStudiosPlugInNewAndOpenFail)
{
    test::TempFile elsewhere;
    test::FakeStudio lonely;
    lonely.messages.answerNext(Answer::Cancel);
    ProjectDocument orphan(lonely.ports(elsewhere.folder() + "/"));
    EXPECT_FALSE(orphan.mainObjectLoaded());
    EXPECT_FALSE(orphan.newDocument());
    ASSERT_EQ(lonely.messages.shown.size(), 1u);
    EXPECT_EQ(lonely.messages.shown[0].text, "Unable to load Ovix file \"" + elsewhere.folder() +
                                                 "/Tesk.ovix\". Do you wish to try and find this file yourself?");
    elsewhere.write(test::emptyProject());
    EXPECT_FALSE(orphan.open(elsewhere.path()));
}

TEST_F(ProjectDocumentTest, InsertingBindsTheObjectUnderItsDefaultName)
{
    ObjectRecord* inserted = doc->insertObject("Fake.ovix");
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->name(), "InsertedOvix");
    EXPECT_EQ(inserted->pluginPath(), "Fake.ovix");
    EXPECT_FALSE(inserted->isMain());
    EXPECT_EQ(inserted->document(), doc.get());
    EXPECT_TRUE(views.hints.empty());

    doc->announceInsertedObject(inserted);
    EXPECT_TRUE(doc->isModified());
    ASSERT_EQ(views.hints.size(), 1u);
    EXPECT_EQ(views.hints[0], std::make_pair(Hint::ObjectAdded, inserted));
}

TEST_F(ProjectDocumentTest, PlugInsThatCannotBeBoundAreNotInserted)
{
    EXPECT_EQ(doc->insertObject("CheckZero.ovix"), nullptr);
    EXPECT_EQ(doc->insertObject("NoCheck.ovix"), nullptr);
    EXPECT_TRUE(studio.messages.shown.empty());
    EXPECT_TRUE(doc->insertedObjects().empty());
}

TEST_F(ProjectDocumentTest, TheInsertCommandChecksTheFileThePlugInAndTheName)
{
    EXPECT_TRUE(doc->checkPluginFile("Fake.ovix"));
    EXPECT_TRUE(doc->checkPluginFile(test::fakePlugin("Fake.ovix")));
    EXPECT_FALSE(doc->checkPluginFile("Gone.ovix"));
    EXPECT_FALSE(doc->checkPluginFile(""));

    EXPECT_EQ(doc->insertObjectCommand("CheckZero.ovix"), nullptr);
    ObjectRecord* inserted = doc->insertObjectCommand("Fake.ovix");
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->className(), "Fake");
    EXPECT_FALSE(doc->acceptObjectName("Fake"));
    EXPECT_FALSE(doc->acceptObjectName("InsertedOvix"));
    EXPECT_TRUE(doc->acceptObjectName("Other"));

    EXPECT_EQ(studio.messages.texts(),
              (std::vector<std::string>{"The Ovix file '" + test::fakePlugin("Gone.ovix") + "' was not found!",
                                        "The Ovix file '' was not found!",
                                        "Unable to load 'CheckZero.ovix'. \nIt is not a Ovix file!",
                                        "Another referenced Ovix already has the name 'Fake'.",
                                        "Another referenced Ovix already has the name 'InsertedOvix'."}));
}

TEST_F(ProjectDocumentTest, FindByNameTriesTheMainObjectFirstThenTheArrayOrder)
{
    ObjectRecord* first = doc->insertObject("Fake.ovix");
    ObjectRecord* second = doc->insertObject("Fake.ovix");
    first->setName("Same");
    second->setName("Same");
    EXPECT_EQ(doc->findObjectByName("Same"), first);
    EXPECT_EQ(doc->findObjectByName("same"), nullptr);
    second->setName("Fake");
    EXPECT_EQ(doc->findObjectByName("Fake"), &doc->mainObject());
    EXPECT_EQ(doc->findObjectByName(""), nullptr);
}

TEST_F(ProjectDocumentTest, AnObjectInUseCannotBeRemovedUntilItsActionIsDeleted)
{
    ObjectRecord* inserted = doc->insertObject("Fake.ovix");
    ActionGraph* pageEnter = doc->mainObject().eventGraph(0);
    Action* uses = pageEnter->CreateAction(inserted, 21, 0, 100);
    views.hints.clear();

    EXPECT_EQ(doc->removeObject(inserted), 0);
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{kRemoveRefused});
    EXPECT_EQ(studio.messages.shown[0].icon, MessagePort::Icon::Stop);
    EXPECT_EQ(doc->insertedObjects().size(), 1u);

    pageEnter->RemoveAction(uses);
    doc->setModified(false);
    views.hints.clear();
    EXPECT_EQ(doc->removeObject(inserted), 1);
    EXPECT_TRUE(doc->insertedObjects().empty());
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(views.hints, (std::vector<std::pair<int, ObjectRecord*>>{{Hint::ObjectRemoving, inserted}}));
}

TEST_F(ProjectDocumentTest, RemovalIsRefusedSilentlyForNegativeCountsAndStrangers)
{
    ObjectRecord* inserted = doc->insertObject("Fake.ovix");
    inserted->setReferenceCount(-1);
    EXPECT_EQ(doc->removeObject(inserted), 0);
    EXPECT_EQ(doc->removeObject(&doc->mainObject()), 0);
    EXPECT_TRUE(studio.messages.shown.empty());
}

TEST_F(ProjectDocumentTest, ClosingWithActionsOfInsertedObjectsDestroysThemBeforeTheirPlugIns)
{
    ObjectRecord* inserted = doc->insertObject("Fake.ovix");
    doc->mainObject().eventGraph(0)->CreateAction(inserted, 20, 0, 100);
    doc->mainObject().eventGraph(13)->CreateAction(inserted, 21, 0, 100);
    EXPECT_EQ(test::fakeLiveActions("Fake.ovix"), 2);
    doc.reset();  // under the sanitizers, a call into an unloaded plug-in would fail here
}

TEST_F(ProjectDocumentTest, GraphEditsTellTheViews)
{
    ActionGraph* graph = doc->mainObject().eventGraph(0);
    Action* a = graph->CreateAction(&doc->mainObject(), 20, 0, 100);
    EXPECT_FALSE(doc->isModified());
    graph->RemoveAction(a);
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(views.numbers(), (std::vector<int>{Hint::ActionCreated, Hint::ActionRemoved}));

    doc->setModified(false);
    graph->CreateAction(&doc->mainObject(), 21, 0, 100)->MoveTo(5, 5);
    EXPECT_TRUE(doc->isModified());
}

TEST_F(ProjectDocumentTest, ObjectPropertiesStoreTheirValues)
{
    doc->applyObjectProperties("Anim", "Ann", "Lee", "Varek", "A test", 300, 250);
    EXPECT_EQ(doc->mainObject().name(), "Anim");
    EXPECT_EQ(doc->firstName(), "Ann");
    EXPECT_EQ(doc->surname(), "Lee");
    EXPECT_EQ(doc->companyName(), "Varek");
    EXPECT_EQ(doc->description(), "A test");
    EXPECT_EQ(doc->mainObject().size(), (Size{300, 250}));
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(views.numbers(), std::vector<int>{Hint::PropertiesChanged});
}

TEST_F(ProjectDocumentTest, SettingTheWizardEditedFlagMarksTheDocumentModified)
{
    doc->setWizardEdited(0);
    EXPECT_FALSE(doc->isModified());
    doc->setWizardEdited(1);
    EXPECT_TRUE(doc->wizardEdited());
    EXPECT_TRUE(doc->isModified());
}

TEST_F(ProjectDocumentTest, TheWizardBuildsAChainBelowTheStartAction)
{
    doc->runWizard();
    EXPECT_TRUE(studio.messages.shown.empty());
    // The restart creates a new start action, then two actions are appended.
    EXPECT_EQ(views.numbers(), (std::vector<int>{Hint::WizardStarting, Hint::ActionCreated, Hint::ActionCreated,
                                                 Hint::ActionCreated, Hint::WizardFinished}));
    EXPECT_EQ(studio.hints.hintWord("Playing"), 1);

    ActionGraph* pageEnter = doc->mainObject().eventGraph(0);
    ASSERT_EQ(pageEnter->count(), 3);
    Action* ping = pageEnter->at(1);
    Action* pong = pageEnter->at(2);
    // The clearing call moved the insertion point down once already.
    EXPECT_EQ(ping->position(), (Point{10, 170}));
    EXPECT_EQ(pong->position(), (Point{10, 250}));
    EXPECT_EQ(pageEnter->startAction()->next(), ping);
    EXPECT_EQ(ping->next(), pong);
    EXPECT_EQ(ping->Describe(), "Value 5");
    EXPECT_TRUE(doc->isModified());
}

TEST_F(ProjectDocumentTest, TheWizardAsksFirstWhenActionsWereEditedByHand)
{
    doc->setWizardEdited(1);
    studio.hints.words["Playing"] = 2;
    studio.messages.answerNext(Answer::No);
    doc->runWizard();
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{kWizardQuestion});
    EXPECT_EQ(studio.messages.shown[0].buttons, MessagePort::Buttons::YesNo);
    EXPECT_TRUE(views.hints.empty());
    EXPECT_TRUE(doc->wizardEdited());

    studio.messages.answerNext(Answer::Yes);
    doc->runWizard();
    EXPECT_FALSE(doc->wizardEdited());
    EXPECT_EQ(studio.hints.hintWord("Playing"), 2);
    EXPECT_EQ(doc->mainObject().eventGraph(0)->count(), 3);
}

TEST_F(ProjectDocumentTest, AppendWizardActionEdgeCases)
{
    const OvixHostServices& services = hostServices();
    ObjectRecord* main = &doc->mainObject();
    ActionGraph* pageEnter = main->eventGraph(0);
    pageEnter->CreateAction(main, 20, 0, 100);

    EXPECT_EQ(services.appendWizardAction(main, -1, 20, nullptr, 0), 1);
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(pageEnter->count(), 2);

    // Nothing was appended to this event yet.
    EXPECT_EQ(services.appendWizardAction(main, 0, 20, nullptr, 0), 0);
    EXPECT_EQ(services.appendWizardAction(main, 14, 20, nullptr, 1), 0);

    EXPECT_EQ(services.appendWizardAction(main, 0, ActionType::None, nullptr, 1), 1);
    EXPECT_EQ(pageEnter->count(), 1);
    EXPECT_EQ(main->referenceCount(), 0);
}

TEST_F(ProjectDocumentTest, AnInsertedObjectsWizardAppendsToTheMainObject)
{
    ObjectRecord* inserted = doc->insertObject("Fake.ovix");
    const OvixHostServices& services = hostServices();
    int32_t nine = 9;
    const void* init[] = {&nine};
    ASSERT_EQ(services.appendWizardAction(inserted, 13, ActionType::None, nullptr, 1), 1);
    ASSERT_EQ(services.appendWizardAction(inserted, 13, 22, init, 0), 1);
    ActionGraph* tick = doc->mainObject().eventGraph(13);
    ASSERT_EQ(tick->count(), 2);
    EXPECT_EQ(tick->at(1)->owner(), &doc->mainObject());
    EXPECT_EQ(tick->at(1)->Describe(), "Value 9");
    EXPECT_EQ(inserted->eventGraph(13)->count(), 1);
}

TEST_F(ProjectDocumentTest, PaletteDragFields)
{
    EXPECT_FALSE(doc->paletteDragging());
    doc->startPaletteDrag(&doc->mainObject(), 4);
    EXPECT_TRUE(doc->paletteDragging());
    EXPECT_EQ(doc->paletteDragOwner(), &doc->mainObject());
    EXPECT_EQ(doc->paletteDragType(), 4);
    doc->endPaletteDrag();
    EXPECT_FALSE(doc->paletteDragging());
}

}  // namespace
}  // namespace tesk
