/*
 * Tests ProjectDocument's main object, plug-in insertion and name checks, lookup by name, teardown
 * with live plug-in actions, and the host service appendWizardAction. The fixture builds a
 * document on the fake studio's ports in SetUp and requires its main object to have loaded. It
 * then registers a ChangeRecorder so tests can check whether an operation notified observers.
 */
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/host/HostServices.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/DocumentObserver.h"
#include "tests/support/FakeProjectFiles.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

using Answer = MessagePort::Answer;


// Copies every change notification in arrival order, so tests can check both that nothing was sent
// and what was sent.
struct ChangeRecorder : DocumentObserver {
    void documentChanged(const DocumentChange& change) override { changes.push_back(change); }
    std::vector<DocumentChange> changes;
};

class ProjectDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = std::make_unique<ProjectDocument>(studio.ports());
        // ASSERT in SetUp stops the test early, since every test here uses the main object.
        ASSERT_TRUE(doc->mainObjectLoaded());
        doc->addObserver(&views);
    }

    test::FakeStudio studio;
    std::unique_ptr<ProjectDocument> doc;
    ChangeRecorder views;
};

TEST_F(ProjectDocumentTest, TheMainObjectIsTheStudiosOwnPlugIn)
{
    ObjectRecord& main = doc->mainObject();
    EXPECT_TRUE(main.isMain());
    EXPECT_EQ(main.pageIndex(), 0);
    EXPECT_EQ(main.name(), "Fake");
    EXPECT_EQ(main.context(), static_cast<ObjectContext*>(doc.get()));
    // Fourteen event graphs, so indices 0 to 13 are valid; the tests below use 0 as PageEnter and
    // 13 as the last.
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
    // The ports point at an empty folder, so the studio plug-in cannot be found, and the single
    // locate prompt is answered with Cancel.
    ProjectDocument orphan(lonely.ports(elsewhere.folder() + "/"));
    EXPECT_FALSE(orphan.mainObjectLoaded());
    EXPECT_FALSE(orphan.newDocument());
    // One prompt in total over construction and newDocument. Its text names the plug-in path built
    // from the given folder.
    ASSERT_EQ(lonely.messages.shown.size(), 1u);
    EXPECT_EQ(lonely.messages.shown[0].text, "Unable to load Ovix file \"" + elsewhere.folder() +
                                                 "/Tesk.ovix\". Do you wish to try and find this file yourself?");
    elsewhere.write(test::emptyProject());
    // Even a valid empty project cannot be opened without a loaded main object.
    EXPECT_FALSE(orphan.open(elsewhere.path()));
}

TEST_F(ProjectDocumentTest, InsertingBindsTheObjectUnderItsDefaultName)
{
    ObjectRecord* inserted = doc->insertObject("Fake.ovix");
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->name(), "InsertedOvix");
    EXPECT_EQ(inserted->pluginPath(), "Fake.ovix");
    EXPECT_FALSE(inserted->isMain());
    EXPECT_EQ(inserted->context(), static_cast<ObjectContext*>(doc.get()));
    // The first inserted object takes page index 1 after the main object's 0. Inserting sends no
    // notification and leaves the modified flag clear.
    EXPECT_EQ(inserted->pageIndex(), 1);
    EXPECT_TRUE(views.changes.empty());
    EXPECT_FALSE(doc->isModified());
}

TEST_F(ProjectDocumentTest, PlugInsThatCannotBeBoundAreNotInserted)
{
    // insertObject fails quietly for plug-ins that cannot be bound. The message-showing path is
    // insertObjectCommand.
    EXPECT_EQ(doc->insertObject("CheckZero.ovix"), nullptr);
    EXPECT_EQ(doc->insertObject("NoCheck.ovix"), nullptr);
    EXPECT_TRUE(studio.messages.shown.empty());
    EXPECT_TRUE(doc->insertedObjects().empty());
}

TEST_F(ProjectDocumentTest, TheInsertCommandChecksTheFileThePlugInAndTheName)
{
    // A bare plug-in name and the full fake path are both accepted. A missing file or an empty
    // name is rejected with a message.
    EXPECT_TRUE(doc->checkPluginFile("Fake.ovix"));
    EXPECT_TRUE(doc->checkPluginFile(test::fakePlugin("Fake.ovix")));
    EXPECT_FALSE(doc->checkPluginFile("Gone.ovix"));
    EXPECT_FALSE(doc->checkPluginFile(""));

    EXPECT_EQ(doc->insertObjectCommand("CheckZero.ovix"), nullptr);
    ObjectRecord* inserted = doc->insertObjectCommand("Fake.ovix");
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->className(), "Fake");
    // A name is refused when it matches the main object's name or an inserted object's name, or
    // when it contains '|'.
    EXPECT_FALSE(doc->acceptObjectName("Fake"));
    EXPECT_FALSE(doc->acceptObjectName("InsertedOvix"));
    EXPECT_TRUE(doc->acceptObjectName("Other"));
    EXPECT_FALSE(doc->acceptObjectName("Ot|her"));

    // The messages come in call order. The missing file is quoted by its full path, while the
    // empty name is quoted as empty.
    EXPECT_EQ(studio.messages.texts(),
              (std::vector<std::string>{"The Ovix file '" + test::fakePlugin("Gone.ovix") + "' was not found!",
                                        "The Ovix file '' was not found!",
                                        "Unable to load 'CheckZero.ovix'. \nIt is not a Ovix file!",
                                        "Another referenced Ovix already has the name 'Fake'.",
                                        "Another referenced Ovix already has the name 'InsertedOvix'.",
                                        "The name 'Ot|her' cannot be used: '|' separates the names of the Ovixs "
                                        "on an HTML page."}));
}

TEST_F(ProjectDocumentTest, FindByNameTriesTheMainObjectFirstThenTheArrayOrder)
{
    ObjectRecord* first = doc->insertObject("Fake.ovix");
    ObjectRecord* second = doc->insertObject("Fake.ovix");
    first->setName("Same");
    second->setName("Same");
    // With duplicate names the earlier inserted object wins. Matching is case-sensitive, so "same"
    // finds nothing.
    EXPECT_EQ(doc->findObjectByName("Same"), first);
    EXPECT_EQ(doc->findObjectByName("same"), nullptr);
    second->setName("Fake");
    // The main object is tried before inserted objects, so it wins even against a later object
    // with the same name.
    EXPECT_EQ(doc->findObjectByName("Fake"), &doc->mainObject());
    EXPECT_EQ(doc->findObjectByName(""), nullptr);
}

TEST_F(ProjectDocumentTest, ClosingWithActionsOfInsertedObjectsDestroysThemBeforeTheirPlugIns)
{
    ObjectRecord* inserted = doc->insertObject("Fake.ovix");
    // Actions owned by the inserted object sit in the main object's first and last event graphs,
    // and the plug-in reports both as live.
    doc->mainObject().eventGraph(0)->CreateAction(inserted, 20, 0, 100);
    doc->mainObject().eventGraph(13)->CreateAction(inserted, 21, 0, 100);
    EXPECT_EQ(test::fakeLiveActions("Fake.ovix"), 2);
    doc.reset();  // under the sanitizers, a call into an unloaded plug-in would fail here
}

TEST_F(ProjectDocumentTest, AppendWizardActionEdgeCases)
{
    const OvixHostServices& services = hostServices();
    ObjectRecord* main = &doc->mainObject();
    ActionGraph* pageEnter = main->eventGraph(0);
    pageEnter->CreateAction(main, 20, 0, 100);

    // Event -1 returns 1 and marks the document modified, after which PageEnter counts 2.
    EXPECT_EQ(services.appendWizardAction(main, -1, 20, nullptr, 0), 1);
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(pageEnter->count(), 2);

    // Nothing was appended to this event yet.
    EXPECT_EQ(services.appendWizardAction(main, 0, 20, nullptr, 0), 0);
    // Event 14 is one past the last graph index and also returns 0.
    EXPECT_EQ(services.appendWizardAction(main, 14, 20, nullptr, 1), 0);

    // ActionType::None on event 0 returns 1. It leaves PageEnter with a count of 1 and the main
    // object owning no actions.
    EXPECT_EQ(services.appendWizardAction(main, 0, ActionType::None, nullptr, 1), 1);
    EXPECT_EQ(pageEnter->count(), 1);
    EXPECT_EQ(main->referenceCount(), 0);
}

TEST_F(ProjectDocumentTest, AnInsertedObjectsWizardAppendsToTheMainObject)
{
    ObjectRecord* inserted = doc->insertObject("Fake.ovix");
    const OvixHostServices& services = hostServices();
    int32_t nine = 9;
    // The init argument is an array of pointers to values, here a single int32 that the created
    // action shows as "Value 9".
    const void* init[] = {&nine};
    // Calls made for an inserted object append to the main object's graph for that event, not to
    // the inserted object's own graph, whose count stays at 1.
    ASSERT_EQ(services.appendWizardAction(inserted, 13, ActionType::None, nullptr, 1), 1);
    ASSERT_EQ(services.appendWizardAction(inserted, 13, 22, init, 0), 1);
    ActionGraph* tick = doc->mainObject().eventGraph(13);
    ASSERT_EQ(tick->count(), 2);
    EXPECT_EQ(tick->at(1)->owner(), &doc->mainObject());
    EXPECT_EQ(tick->at(1)->Describe(), "Value 9");
    EXPECT_EQ(inserted->eventGraph(13)->count(), 1);
}

}  // namespace
}  // namespace tesk
