/*
 * Tests ObjectRecord, which loads a plug-in library for an object and builds one action graph per
 * event. It merges the studio's action and event types with the plug-in's into one catalogue,
 * keeps the object's reference count and audio resources, and gathers resources over all actions.
 * A fake studio supplies the message, file and picker ports and scripts the user's answers. Test
 * libraries from the plug-in folder exercise loading, rebinding, failure paths and cleanup.
 */
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/host/PluginLibrary.h"
#include "tests/support/FakeStudio.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace tesk {
namespace {

using Answer = MessagePort::Answer;

class ObjectRecordTest : public ::testing::Test {
protected:
    // Binds a fresh record with EXPECT rather than ASSERT, so a failed bind is reported but the
    // record is still returned.
    std::unique_ptr<ObjectRecord> bound(const std::string& file, bool isMain = true)
    {
        auto record = std::make_unique<ObjectRecord>(studio.ports());
        EXPECT_EQ(record->bind(nullptr, file, isMain), 1);
        return record;
    }

    test::FakeStudio studio;
};

TEST_F(ObjectRecordTest, BindingNamesTheObjectAfterItsClassAndMakesOneGraphPerEvent)
{
    auto record = bound("Tesk.ovix");
    // The name and description come from the plug-in, Fake, not from the file name Tesk.ovix.
    EXPECT_EQ(record->name(), "Fake");
    EXPECT_EQ(record->description(), "Fake Ovix");
    EXPECT_EQ(record->size(), (Size{120, 80}));
    ASSERT_EQ(record->graphCount(), 14);
    for (int event = 0; event < 14; ++event) {
        ActionGraph* graph = record->eventGraph(event);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->eventIndex(), event);
        ASSERT_EQ(graph->count(), 1);
        // Each of the 14 graphs starts with just its start action, at (10, 10).
        EXPECT_EQ(graph->startAction()->position(), (Point{10, 10}));
    }
    EXPECT_EQ(record->eventGraph(14), nullptr);
    EXPECT_EQ(record->referenceCount(), 0);
    EXPECT_TRUE(studio.messages.shown.empty());
}

TEST_F(ObjectRecordTest, SystemVariablesHaveTheirSlotsValuesAndDescriptions)
{
    // The record is never bound, so the system variables come from the constructor alone.
    ObjectRecord record(studio.ports());
    struct Expected {
        int slot;
        const char* name;
        int category;
        const char* value;
        const char* description;
    };
    const Expected expected[] = {
        {0, "timer", 3, "0",
         "Description:\r\nSet when a Timer event has executed. You may use this variable to determine which timer "
         "has elapsed."},
        {1, "mouseX", 3, "0",
         "Description:\r\nSet before any mouse events are called. You may use this variable to determine the x "
         "position of the mouse when a mouse event occurred."},
        {2, "mouseY", 3, "0",
         "Description:\r\nSet before any mouse events are called. You may use this variable to determine the y "
         "position of the mouse when a mouse event occurred."},
        {3, "key", 3, "0",
         "Description:\r\nSet before a Key event is executed. You may use this variable to determine what key was "
         "pressed by the user. The key holds an ASCII representation of the key."},
        {4, "event", 3, "0",
         "Description:\r\nSet before a User Event is called. You may use this variable to determine the user event "
         "number of the event that has been called."},
        {5, "mouseButton", 3, "0",
         "Description:\r\nSet before any mouse events are called. You may use this variable to determine the which "
         "of the mouse buttons were clicked. Note that there can be different buttons depending on the platform. "
         "When mouseButton is 0, the left most mouse button was pressed, 1 when the middle button was pressed and 2 "
         "when the right most button was pressed."},
        {40, "PI", 2, "3.141593", "Description:\r\nThe value of PI."},
    };
    for (const Expected& e : expected) {
        const VariableSlot* slot = record.engine().Variable(e.slot, 2);
        ASSERT_NE(slot, nullptr) << e.name;
        EXPECT_EQ(slot->name, e.name);
        EXPECT_EQ(slot->category, e.category) << e.name;
        EXPECT_EQ(slot->value, e.value) << e.name;
        EXPECT_EQ(slot->help, e.description) << e.name;
        EXPECT_EQ(slot->lock, 0) << e.name;
    }
    // Seven system slots are in use, 0 to 5 and 40; the user table and table 1 stay empty.
    EXPECT_EQ(record.engine().UsedSlotCount(2), 7);
    EXPECT_EQ(record.engine().UsedSlotCount(0), 0);
    EXPECT_EQ(record.engine().UsedSlotCount(1), 0);
}

// The studio runs under the user's locale, which may write a decimal comma.
TEST_F(ObjectRecordTest, PiReadsWithADecimalPointUnderAnyLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
            switched = true;
            break;
        }
    }
    if (!switched) {
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ObjectRecord record(studio.ports());
    // The locale is restored right after construction, where PI is formatted, so no ASSERT below
    // can return early and leave the comma locale in place.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_NE(record.engine().Variable(40, 2), nullptr);
    EXPECT_EQ(record.engine().Variable(40, 2)->value, "3.141593");
}

TEST_F(ObjectRecordTest, LibrariesThatAreNotPlugInsAreRefusedWithoutAMessage)
{
    for (const char* file : {"NoCheck.ovix", "CheckZero.ovix"}) {
        ObjectRecord record(studio.ports());
        // These libraries are not plug-ins, so bind answers 0 and, unlike a missing file, asks the
        // user nothing.
        EXPECT_EQ(record.bind(nullptr, file, false), 0) << file;
        EXPECT_FALSE(record.isBound());
        EXPECT_EQ(record.graphCount(), 0);
    }
    EXPECT_TRUE(studio.messages.shown.empty());
}

// A cut library would fault when the loader touched its missing pages, and a pipe
// would block it: both are refused before they are loaded.
TEST_F(ObjectRecordTest, CutLibrariesAndPipesAreRefusedBeforeLoading)
{
    test::TempFolder folder;
    std::ifstream whole(test::fakePlugin("Fake.ovix"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // This size check makes sure the 3000-byte copy really lacks part of the library.
    ASSERT_GT(bytes.size(), 4096u);
    const std::string cut = folder.file("Cut.ovix");
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, 3000);  // headers whole, segments cut
    const std::string pipe = folder.file("Pipe.ovix");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The cut file, the pipe and the folder itself are each refused, while the whole file still
    // loads.
    for (const std::string& file : {cut, pipe, folder.path()}) {
        PluginLibrary library;
        EXPECT_FALSE(library.load(file)) << file;
    }
    PluginLibrary library;
    EXPECT_TRUE(library.load(test::fakePlugin("Fake.ovix")));
}

TEST_F(ObjectRecordTest, AMissingPlugInCanBeLocatedByTheUser)
{
    ObjectRecord record(studio.ports());
    // The scripted user answers Ok to the question, then the file chooser returns the path of
    // Fake.ovix.
    studio.messages.answerNext(Answer::Ok);
    studio.files.script.push_back(test::fakePlugin("Fake.ovix"));
    record.setPluginPath("Lost.ovix");

    ASSERT_EQ(record.bind(nullptr, "Lost.ovix", false), 1);

    ASSERT_EQ(studio.messages.shown.size(), 1u);
    // The question names the missing file as fakePlugin resolves it.
    EXPECT_EQ(studio.messages.shown[0].text, "Unable to load Ovix file \"" + test::fakePlugin("Lost.ovix") +
                                                 "\". Do you wish to try and find this file yourself?");
    EXPECT_EQ(studio.messages.shown[0].icon, MessagePort::Icon::Stop);
    EXPECT_EQ(studio.messages.shown[0].buttons, MessagePort::Buttons::OkCancel);
    ASSERT_EQ(studio.files.requests.size(), 1u);
    EXPECT_EQ(studio.files.requests[0].defaultExtension, "ovix");
    EXPECT_EQ(studio.files.requests[0].initialPath, "Lost.ovix");
    EXPECT_EQ(studio.files.requests[0].filter, "Ovix Files (*.ovix)|*.ovix|All Files (*.*)|*.*||");
    EXPECT_TRUE(studio.files.requests[0].mustExist);
    // The chosen library is loaded, but the record keeps the path it was given.
    EXPECT_EQ(record.pluginPath(), "Lost.ovix");
    EXPECT_EQ(record.name(), "Fake");
}

TEST_F(ObjectRecordTest, TheSearchForAMissingPlugInRepeatsUntilItLoadsOrIsCancelled)
{
    {
        // Cancel in the question.
        ObjectRecord record(studio.ports());
        studio.messages.answerNext(Answer::Cancel);
        EXPECT_EQ(record.bind(nullptr, "Lost.ovix", false), 0);
        // Cancelling the question ends the search before any file chooser opens.
        EXPECT_TRUE(studio.files.requests.empty());
    }
    {
        // A chosen file that does not load asks again, naming the chosen file; then
        // the chooser is cancelled.
        ObjectRecord record(studio.ports());
        studio.messages.shown.clear();
        studio.messages.answerNext(Answer::Ok);
        studio.messages.answerNext(Answer::Ok);
        studio.files.script.push_back(std::string("/nowhere/Other.ovix"));
        // After the second Ok the script holds no further path, so the chooser is cancelled and
        // bind answers 0.
        EXPECT_EQ(record.bind(nullptr, "Lost.ovix", false), 0);
        ASSERT_EQ(studio.messages.shown.size(), 2u);
        EXPECT_NE(studio.messages.shown[1].text.find("\"/nowhere/Other.ovix\""), std::string::npos);
        // The next question and the next chooser both start from the file that failed.
        EXPECT_EQ(studio.files.requests.back().initialPath, "/nowhere/Other.ovix");
    }
}

TEST_F(ObjectRecordTest, TheCatalogueMergesTheStudioTypesWithThePlugIns)
{
    auto record = bound("Tesk.ovix");
    struct ActionCase {
        int code;
        const char* name;
        int exported;
    };
    // Codes 2 to 12 are the studio's types and 20 to 22 the plug-in's; exported is the export flag
    // the record reports for each.
    const ActionCase actions[] = {
        {2, "Condition", 0}, {3, "Internet", 0}, {4, "Timer", 0}, {5, "Assign", 0},  {6, "Pause", 0},
        {7, "Event", 1},     {8, "Audio", 0},    {9, "Output", 0}, {10, "Visible", 1}, {11, "Stop", 1},
        {12, "Cursor", 1},   {20, "Ping", 0},    {21, "Pong", 1},  {22, "Count", 1},
    };
    for (const ActionCase& c : actions) {
        EXPECT_EQ(record->actionName(c.code), c.name) << c.code;
        EXPECT_EQ(record->actionExport(c.code), c.exported) << c.code;
        EXPECT_TRUE(record->actionImage(c.code).has_value()) << c.code;
    }
    EXPECT_EQ(record->actionDescription(5), "Assign an expression or URL contents to a variable");
    EXPECT_EQ(record->actionDescription(20), "A fake action");
    EXPECT_EQ(record->actionName(0), "");
    EXPECT_FALSE(record->actionImage(19).has_value());
    // Code 0 has no name and code 19 no image; actionTotal is 23, one more than the highest code,
    // 22.
    EXPECT_EQ(record->actionTotal(), 23);

    const char* const events[] = {"PageEnter", "PageLoaded", "PageExit",      "MouseDown", "MouseMove",
                                  "MouseUp",   "MouseEnter", "MouseExit",     "MouseDrag", "MouseDblClick",
                                  "Key",       "Timer",      "UserEvent",     "Tick"};
    for (int number = 0; number < 14; ++number) {
        EXPECT_EQ(record->eventName(number), events[number]);
        EXPECT_TRUE(record->eventImage(number).has_value()) << number;
    }
    EXPECT_EQ(record->eventDescription(5), "A mouse button has been released (clicked)");
    // Events 0 to 12 have the studio's descriptions; event 13, Tick, is described by the plug-in.
    EXPECT_EQ(record->eventDescription(13), "The fake ticked");
    EXPECT_EQ(record->eventTotal(), 14);
    ASSERT_TRUE(record->image().has_value());
    EXPECT_EQ(record->image()->pixels[0], 0xFF00FF00u);
}

TEST_F(ObjectRecordTest, StudioImagesTellTheTypesApart)
{
    auto record = bound("Tesk.ovix");
    // Each pair of studio action images, codes 2 to 12, must differ in their pixels.
    for (int a = 2; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            EXPECT_NE(record->actionImage(a)->pixels, record->actionImage(b)->pixels) << a << " " << b;
}

TEST_F(ObjectRecordTest, AnUnboundRecordAnswersNothing)
{
    ObjectRecord record(studio.ports());
    EXPECT_EQ(record.actionTotal(), 0);
    EXPECT_EQ(record.eventTotal(), 0);
    EXPECT_EQ(record.className(), "");
    EXPECT_EQ(record.actionName(20), "");
    // Without a plug-in only the studio's own types answer; plug-in codes, the totals, the wizard
    // and the audio parameter give empty or zero.
    EXPECT_EQ(record.actionName(3), "Internet");
    EXPECT_EQ(record.eventName(0), "PageEnter");
    EXPECT_EQ(record.runWizard(), 0);
    EXPECT_EQ(record.audioParameter(true), "");
}

TEST_F(ObjectRecordTest, BindingAgainReleasesThePreviousPlugInFirst)
{
    auto record = bound("Tesk.ovix");
    // A plug-in action created before rebinding must be gone afterwards.
    record->eventGraph(0)->CreateAction(record.get(), 20, 10, 100);
    ASSERT_EQ(record->bind(nullptr, "Fake.ovix", false), 1);
    // Only the start action is left, the count is back to 0, and isMain now follows the new bind,
    // which passed false.
    EXPECT_EQ(record->eventGraph(0)->count(), 1);
    EXPECT_EQ(record->referenceCount(), 0);
    EXPECT_FALSE(record->isMain());
}

TEST_F(ObjectRecordTest, AudioResourcesKeepOneEntryPerPathAndStartAgainEachPass)
{
    auto record = bound("Tesk.ovix");
    record->prepareResources();
    EXPECT_EQ(record->addAudioResource("C:\\sounds\\a.au"), 0);
    EXPECT_EQ(record->addAudioResource("/sounds/b.au"), 1);
    EXPECT_EQ(record->addAudioResource("C:\\sounds\\a.au"), 0);
    // Paths are compared exactly, so a change of case makes a new entry.
    EXPECT_EQ(record->addAudioResource("C:\\sounds\\A.au"), 2);
    EXPECT_EQ(record->audioResources().size(), 3u);
    record->prepareResources();
    // prepareResources empties the list, so b.au now gets index 0.
    EXPECT_EQ(record->addAudioResource("/sounds/b.au"), 0);
}

TEST_F(ObjectRecordTest, TheAudioParameterNamesFilesForAPageAndFullPathsForAPreview)
{
    auto record = bound("Tesk.ovix");
    record->prepareResources();
    record->addAudioResource("C:\\sounds\\a.au");
    record->addAudioResource("/home/me/b.au");
    // For a page each entry is cut to the file name after its last slash or backslash, and the
    // names are joined by |. The plug-in's own line follows, with VALUE 0 for a page and 1 for a
    // preview.
    EXPECT_EQ(record->audioParameter(false),
              "<PARAM NAME=Audio VALUE=\"a.au|b.au\">\r\n<PARAM NAME=Fake VALUE=\"0\">\r\n");
    // The list was emptied: only the plug-in's own lines follow.
    EXPECT_EQ(record->audioParameter(true), "<PARAM NAME=Fake VALUE=\"1\">\r\n");

    record->prepareResources();
    record->addAudioResource("C:\\sounds\\a.au");
    // For a preview each entry keeps its full path.
    EXPECT_EQ(record->audioParameter(true),
              "<PARAM NAME=Audio VALUE=\"C:\\sounds\\a.au\">\r\n<PARAM NAME=Fake VALUE=\"1\">\r\n");
}

TEST_F(ObjectRecordTest, CollectingResourcesRunsAPassOverEveryAction)
{
    auto record = bound("Tesk.ovix");
    int three = 3;
    int four = 4;
    // Init data for CreateAction: a pointer to the int each action is given.
    const void* initThree[] = {&three};
    const void* initFour[] = {&four};
    ActionGraph* pageEnter = record->eventGraph(0);
    ActionGraph* tick = record->eventGraph(13);
    pageEnter->CreateAction(record.get(), 22, 10, 100, initThree);
    tick->CreateAction(record.get(), 22, 10, 100, initFour);
    pageEnter->CreateAction(record.get(), 22, 10, 200, initThree);
    // This entry is dropped, because collecting starts a new pass.
    record->addAudioResource("left over from an earlier pass");

    std::vector<std::string> list{"first"};
    record->collectResources(list);
    // Entries already in the list stay first. Then come the audio list, where the two actions made
    // with 3 share one entry, then the plug-in's class file, and last one image per action in
    // graph order, with duplicates kept.
    EXPECT_EQ(list, (std::vector<std::string>{"first", "sounds/3.au", "sounds/4.au", "fake.class", "fake3.gif",
                                              "fake3.gif", "fake4.gif"}));
}

TEST_F(ObjectRecordTest, ReferenceCountsFollowTheActionsOfTheObject)
{
    auto record = bound("Tesk.ovix");
    ActionGraph* graph = record->eventGraph(0);
    Action* a = graph->CreateAction(record.get(), 20, 10, 100);
    // A studio Assign action counts as well, so two actions give 2.
    graph->CreateAction(record.get(), 5, 10, 200);
    EXPECT_EQ(record->referenceCount(), 2);
    // Asking for a start action returns the existing one and leaves the count unchanged.
    EXPECT_EQ(graph->CreateAction(record.get(), ActionType::Start, 0, 0), graph->startAction());
    EXPECT_EQ(record->referenceCount(), 2);
    graph->RemoveAction(a);
    // Removing an action lowers the count.
    EXPECT_EQ(record->referenceCount(), 1);

    // A negative count is left alone.
    record->setReferenceCount(-1);
    // Creating an action does not raise a negative count.
    graph->CreateAction(record.get(), 21, 10, 300);
    EXPECT_EQ(record->referenceCount(), -1);
}

TEST_F(ObjectRecordTest, DestroyingTheRecordDestroysEveryPlugInAction)
{
    // Keep the library loaded past the record's own unloading to look at its count.
    void* keep = ::dlopen(test::fakePlugin("Tesk.ovix").c_str(), RTLD_NOW);
    ASSERT_NE(keep, nullptr);
    auto record = bound("Tesk.ovix");
    record->eventGraph(0)->CreateAction(record.get(), 20, 10, 100);
    Action* pong = record->eventGraph(13)->CreateAction(record.get(), 21, 10, 100);
    record->eventGraph(13)->CreateAction(record.get(), 3, 10, 200);
    // Only plug-in actions are counted; the Internet action with code 3 is not.
    EXPECT_EQ(test::fakeLiveActions("Tesk.ovix"), 2);
    record->eventGraph(13)->RemoveAction(pong);
    EXPECT_EQ(test::fakeLiveActions("Tesk.ovix"), 1);
    // destroy unbinds the record, drops its graphs and destroys the last plug-in action.
    record->destroy();
    EXPECT_FALSE(record->isBound());
    EXPECT_EQ(record->graphCount(), 0);
    EXPECT_EQ(test::fakeLiveActions("Tesk.ovix"), 0);
    ::dlclose(keep);
}

TEST_F(ObjectRecordTest, APlugInWithoutActionExportsMakesActionsThatAnswerNothing)
{
    auto record = bound("Bare.ovix", false);
    ActionGraph* graph = record->eventGraph(0);
    Action* action = graph->CreateAction(record.get(), 20, 10, 100);
    // Bare.ovix exports no action functions, so the action has no plug-in handle and each call
    // answers empty or zero without failing.
    EXPECT_EQ(action->pluginHandle(), nullptr);
    EXPECT_EQ(action->EditProperties(), 0);
    EXPECT_EQ(action->GenerateText(), "");
    EXPECT_EQ(action->Describe(), "");
    action->PrepareResources();
    graph->RemoveAction(action);
}

}  // namespace
}  // namespace tesk
