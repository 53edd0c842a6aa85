/*
 * Tests the project file layout through ProjectDocument. It checks byte-exact saves of new and
 * edited documents, reading every field back, upgrading files that lack a schema marker, page
 * indices of inserted objects, reference counts rebuilt from actions, and condition targets.
 * document() makes a document on which newDocument has run. opened() writes bytes and opens them
 * into such a document, and saved() saves to a fresh temporary file and returns its bytes. Byte
 * comparisons go through hex so that a mismatch prints a readable dump.
 */
#include "common/archive/Archive.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/DocumentObserver.h"
#include "tests/support/FakeProjectFiles.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

using test::bytes;
using test::Bytes;
using test::counted;
using test::dword;
using test::hex;
using test::operator+;

class ProjectFileTest : public ::testing::Test {
protected:
    std::unique_ptr<ProjectDocument> document()
    {
        auto doc = std::make_unique<ProjectDocument>(studio.ports());
        EXPECT_TRUE(doc->newDocument());
        return doc;
    }

    std::unique_ptr<ProjectDocument> opened(const Bytes& content)
    {
        file.write(content);
        auto doc = document();
        // The hex dump of the input is streamed into the failure so the file that would not open
        // is visible.
        EXPECT_TRUE(doc->open(file.path())) << hex(content);
        return doc;
    }

    Bytes saved(ProjectDocument& doc)
    {
        // Each call uses its own temporary file, so repeated saves in one test do not overwrite
        // one another.
        test::TempFile out;
        EXPECT_TRUE(doc.save(out.path()));
        return out.read();
    }

    test::FakeStudio studio;
    test::TempFile file;
};

TEST_F(ProjectFileTest, ANewEmptyProjectIsSavedAsTheLayoutSays)
{
    // A document straight from newDocument saves to exactly the bytes of emptyProject. After the
    // save the modified flag is clear.
    auto doc = document();
    EXPECT_EQ(hex(saved(*doc)), hex(test::emptyProject()));
    EXPECT_FALSE(doc->isModified());
}

TEST_F(ProjectFileTest, SummaryPageAndObjectFieldsAreWrittenInOrder)
{
    auto doc = document();
    doc->setFirstName("Ann");
    doc->setSurname("Lee");
    doc->setCompanyName("Varek");
    doc->setDescription(std::string(300, 'd'));
    doc->setHtmlPagePath("C:\\web\\page.html");
    doc->setWizardEdited(1);
    doc->mainObject().setName("Anim");
    doc->mainObject().setSize(200, 150);
    doc->mainObject().engine().AddVariable("score", "Points so far", 0, VariableSlot::User, -1, "0");
    doc->mainObject().engine().AddVariable("lives", "", 0, VariableSlot::User, -1, "3");
    // Removing score leaves lives and level. The expected bytes hold level before lives even
    // though lives was added first, and no initial values are written.
    doc->mainObject().engine().RemoveVariable("score");
    doc->mainObject().engine().AddVariable("level", "Current level", 0, VariableSlot::User, -1, "1");

    // The 300-byte description has a different length prefix from the short strings before it.
    const Bytes expected = bytes("03 'Ann' 03 'Lee' 05 'Varek' FF 2C 01") + Bytes(300, 'd') +
                           bytes("08 '*schema*' 01 10 'C:\\web\\page.html' 01 00 00 00 00 00 00 00") +
                           bytes("01 07 00 00 00 04 'fake' 04 'Anim' 00 00 00 00 C8 00 00 00 96 00 00 00") +
                           dword(2) + bytes("05 'level' 0D 'Current level' 05 'lives' 00") + test::emptyGraph() +
                           test::otherGraphs();
    EXPECT_EQ(hex(saved(*doc)), hex(expected));
}

TEST_F(ProjectFileTest, LoadingReadsEveryFieldBack)
{
    const Bytes content = bytes("03 'Ann' 03 'Lee' 05 'Varek' 01 'd' 08 '*schema*' 01 05 'p.htm' 01 00 00 00") +
                          dword(0) + bytes("01 09 00 00 00 03 'xyz' 04 'Anim' 00 00 00 00 C8 00 00 00 96 00 00 00") +
                          dword(1) + bytes("05 'speed' 04 'fast'") + test::emptyGraph() + test::otherGraphs();
    std::vector<ChangeKind> changes;
    // Stores only the kind of each change, through a pointer to the test's own vector.
    struct Recorder : DocumentObserver {
        std::vector<ChangeKind>* changes;
        void documentChanged(const DocumentChange& change) override { changes->push_back(change.kind); }
    } recorder;
    recorder.changes = &changes;
    file.write(content);
    auto doc = document();
    // The observer is added before open, so exactly one FileLoaded notification must arrive for
    // the whole load.
    doc->addObserver(&recorder);
    ASSERT_TRUE(doc->open(file.path()));

    EXPECT_EQ(doc->firstName(), "Ann");
    EXPECT_EQ(doc->surname(), "Lee");
    EXPECT_EQ(doc->companyName(), "Varek");
    EXPECT_EQ(doc->description(), "d");
    EXPECT_EQ(doc->htmlPagePath(), "p.htm");
    EXPECT_TRUE(doc->wizardEdited());
    EXPECT_EQ(doc->fileSchema(), 1);
    EXPECT_EQ(doc->mainObject().name(), "Anim");
    EXPECT_EQ(doc->mainObject().size(), (Size{200, 150}));
    const VariableSlot* speed = doc->mainObject().engine().FindVariable("speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->help, "fast");
    // The loaded variable has its help text but an empty value and the User category. Saving then
    // reproduces the input byte for byte.
    EXPECT_EQ(speed->value, "");
    EXPECT_EQ(speed->category, VariableSlot::User);
    EXPECT_EQ(changes, std::vector<ChangeKind>{ChangeKind::FileLoaded});
    EXPECT_EQ(hex(saved(*doc)), hex(content));
}

TEST_F(ProjectFileTest, AFileWithoutSchemaMarkerHasNoSchemaBytesAnywhere)
{
    // The header has no schema marker. The false arguments select the helpers' layouts without
    // schema bytes.
    const Bytes content = bytes("00 00 00 00 05 'other' 00 00 00 00 00 00 00 00 00") + test::mainRecordHead(1, false) +
                          dword(2) + bytes("FF FF") + test::startRecord(1, false) +
                          bytes("14 00 03 'old' 05 00 00 00 06 00 00 00 FF FF FF FF 00 00 00 00 2A 00 00 00") +
                          test::otherGraphs(false);
    auto doc = opened(content);
    // The document and every loaded record report schema 0, and the start action's next link still
    // resolves to the Ping.
    EXPECT_EQ(doc->fileSchema(), 0);
    EXPECT_EQ(doc->mainObject().loadedSchema(), 0);
    ActionGraph* pageEnter = doc->mainObject().eventGraph(0);
    ASSERT_EQ(pageEnter->count(), 2);
    EXPECT_EQ(pageEnter->startAction()->loadedSchema(), 0);
    Action* ping = pageEnter->at(1);
    EXPECT_EQ(ping->loadedSchema(), 0);
    EXPECT_EQ(ping->comment(), "old");
    EXPECT_EQ(ping->position(), (Point{5, 6}));
    EXPECT_EQ(ping->Describe(), "Value 42");
    EXPECT_EQ(pageEnter->startAction()->next(), ping);

    // Saved, it takes the current layout.
    const Bytes expected = test::fileHead({}, 0) + test::mainRecordHead(1) + dword(2) + bytes("FF FF") +
                           test::startRecord(1) +
                           bytes("14 00 01 03 'old' 05 00 00 00 06 00 00 00 FF FF FF FF 00 00 00 00 2A 00 00 00") +
                           test::otherGraphs();
    EXPECT_EQ(hex(saved(*doc)), hex(expected));
}

// Two inserted objects A and B of the fake plug-in; PageEnter runs a Count of B
// (page index 2) and then a Pong of the main object.
Bytes twoObjectsProject(std::int32_t storedReferenceCount)
{
    const Bytes objects = bytes("01 'A' 09 'Fake.ovix' 01 'B' 09 'Fake.ovix'");
    const Bytes pageEnter = dword(3) + bytes("FF FF") + test::startRecord(1) +
                            bytes("16 00 01 00 00 00 00 00 50 00 00 00 02 00 00 00 02 00 00 00 03 00 00 00") +
                            bytes("15 00 01 00 00 00 00 00 A0 00 00 00 FF FF FF FF 00 00 00 00 04 00 00 00");
    // The stored reference count goes into the main record head, so tests can vary it while
    // everything else stays the same.
    return test::fileHead(objects, 2) + test::mainRecordHead(storedReferenceCount) + pageEnter + test::otherGraphs();
}

TEST_F(ProjectFileTest, InsertedObjectsGetTheirNamesPathsAndPageIndices)
{
    auto doc = opened(twoObjectsProject(1));
    ASSERT_EQ(doc->insertedObjects().size(), 2u);
    ObjectRecord* a = doc->insertedObjects()[0].get();
    ObjectRecord* b = doc->insertedObjects()[1].get();
    EXPECT_EQ(a->name(), "A");
    EXPECT_EQ(b->name(), "B");
    EXPECT_EQ(a->pluginPath(), "Fake.ovix");
    // Inserted objects take page indices 1 and 2 in file order.
    EXPECT_EQ(a->pageIndex(), 1);
    EXPECT_EQ(b->pageIndex(), 2);
    EXPECT_FALSE(a->isMain());
    EXPECT_EQ(doc->findObjectByIndex(2), b);
    // findObjectByIndex finds inserted objects only: 0, the main object's index, and 3, past the
    // last object, both give null.
    EXPECT_EQ(doc->findObjectByIndex(0), nullptr);
    EXPECT_EQ(doc->findObjectByIndex(3), nullptr);
}

TEST_F(ProjectFileTest, AnActionOfAnInsertedObjectUsesThatObjectsPlugInAfterLoading)
{
    auto doc = opened(twoObjectsProject(1));
    ObjectRecord* b = doc->insertedObjects()[1].get();
    ActionGraph* pageEnter = doc->mainObject().eventGraph(0);
    Action* count = pageEnter->at(1);
    // After loading, the Count is bound to B, and its description comes from B's plug-in.
    EXPECT_EQ(count->owner(), b);
    EXPECT_EQ(count->Describe(), "Value 3");
    EXPECT_EQ(pageEnter->GenerateParam(), "<PARAM NAME=PageEnter VALUE=\"!%93|84\">\r\n");
}

TEST_F(ProjectFileTest, ReferenceCountsAfterLoadingAreTheActionsEachObjectOwns)
{
    // Stored counts that are zero, one, too large or negative are all ignored. Loaded counts are
    // the actions each object owns: the main object owns the Pong, A owns nothing, and B owns the
    // Count.
    for (std::int32_t stored : {0, 1, 5, -3}) {
        auto doc = opened(twoObjectsProject(stored));
        EXPECT_EQ(doc->mainObject().referenceCount(), 1) << stored;
        EXPECT_EQ(doc->insertedObjects()[0]->referenceCount(), 0);
        EXPECT_EQ(doc->insertedObjects()[1]->referenceCount(), 1);
        // Saving writes the true count, and saving again changes nothing.
        const Bytes once = saved(*doc);
        // Saving writes the rebuilt count, so every stored value produces the bytes of
        // twoObjectsProject(1). Reopening and saving again gives the same bytes.
        EXPECT_EQ(hex(once), hex(twoObjectsProject(1)));
        file.write(once);
        auto again = document();
        ASSERT_TRUE(again->open(file.path()));
        EXPECT_EQ(hex(saved(*again)), hex(once));
    }
}

TEST_F(ProjectFileTest, ActionsRecordTheirOwnersPageIndexAsSaved)
{
    auto doc = document();
    ObjectRecord* first = doc->insertObject("Fake.ovix");
    ObjectRecord* second = doc->insertObject("Fake.ovix");
    ASSERT_NE(second, nullptr);
    ActionGraph* pageEnter = doc->mainObject().eventGraph(0);
    Action* ping = pageEnter->CreateAction(second, 20, 0, 0);
    // Linking the start action to the Ping puts it in PageEnter's chain before saving.
    pageEnter->startAction()->setNext(ping);
    ASSERT_TRUE(doc->canRemoveObject(first));
    ASSERT_NE(doc->takeObject(first), nullptr);
    // Taking the first object renumbers the second from page index 2 to 1.
    EXPECT_EQ(second->pageIndex(), 1);

    const Bytes content = saved(*doc);
    const Bytes objects = bytes("0C 'InsertedOvix' 09 'Fake.ovix'");
    // The object list now holds only the second object, and the Ping record carries its owner's
    // current page index.
    const Bytes expected = test::fileHead(objects, 1) + test::mainRecordHead(0) + dword(2) + bytes("FF FF") +
                           test::startRecord(1) +
                           bytes("14 00 01 00 00 00 00 00 00 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00") +
                           test::otherGraphs();
    EXPECT_EQ(hex(content), hex(expected));
}

TEST_F(ProjectFileTest, ConditionsAndTheirTargetsSurviveARoundTrip)
{
    const Bytes pageEnter = dword(4) + bytes("FF FF") + test::startRecord(1) +
                            bytes("02 00 01 00 00 00 00 00 50 00 00 00 03 00 00 00 00 00 00 00") +
                            bytes("05 'x = 1' 02 00 00 00") +
                            bytes("14 00 01 00 C8 00 00 00 F0 00 00 00 FF FF FF FF 00 00 00 00 07 00 00 00") +
                            bytes("15 00 01 00 00 00 00 00 F0 00 00 00 01 00 00 00 00 00 00 00 08 00 00 00");
    // The main record declares one variable x, used by the condition text.
    const Bytes content = test::fileHead({}, 0) + bytes("01 07 00 00 00 04 'fake' 04 'Fake'") + dword(3) +
                          bytes("78 00 00 00 50 00 00 00") + dword(1) + bytes("01 'x' 00") + pageEnter +
                          test::otherGraphs();
    auto doc = opened(content);
    ActionGraph* graph = doc->mainObject().eventGraph(0);
    auto* branch = dynamic_cast<ConditionAction*>(graph->at(1));
    ASSERT_NE(branch, nullptr);
    // The condition's target, its next link and the last action's link back to the condition are
    // all rebuilt from indices on load. The file is then saved back unchanged.
    EXPECT_EQ(branch->conditionTarget(), graph->at(2));
    EXPECT_EQ(branch->next(), graph->at(3));
    EXPECT_EQ(graph->at(3)->next(), branch);
    EXPECT_EQ(graph->GenerateParam(), "<PARAM NAME=PageEnter VALUE=\"%e#%_1_~2|77|#88|$0\">\r\n");
    EXPECT_EQ(hex(saved(*doc)), hex(content));
}

}  // namespace
}  // namespace tesk
