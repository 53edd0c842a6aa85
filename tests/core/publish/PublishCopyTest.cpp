// The copy of "Copy Locally" in temporary folders, every question answered by script.
#include "studio/core/ports/FolderChooserPort.h"
#include "studio/core/publish/LocalFileSystem.h"
#include "studio/core/publish/PublishCopy.h"
#include "studio/core/publish/PublishTexts.h"
#include "tests/support/ScriptedMessagePort.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace tesk::test {
namespace {

using Answer = MessagePort::Answer;
using Buttons = MessagePort::Buttons;
using Icon = MessagePort::Icon;

// Final message of a run in which every file was copied.
const char* const kSuccess = "The Publish operation was successful.  All files were copied.";
// Final message whenever a file was skipped, a question was aborted or cancelled, or the progress
// was cancelled.
const char* const kIncomplete =
    "The Publish operation did not copy all files.  The published project may not work correctly.";

// Records each question as "title|initial" and returns the scripted answer; an empty answer acts
// as a cancelled chooser.
class FakeFolderChooser : public FolderChooserPort {
public:
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& initial) override
    {
        asked.push_back(title + "|" + initial);
        return answer;
    }
    std::optional<std::string> answer;
    std::vector<std::string> asked;
};

// The real file system, with copies that fail while a target is listed.
class FailingFileSystem : public LocalFileSystem {
public:
    // Short-circuits, so a refused folder never reaches the real file system.
    bool createDirectory(const std::string& path) override
    {
        return !refuseFolders && LocalFileSystem::createDirectory(path);
    }
    // Counts every attempt, failed ones included. With failures = 1, the first attempt fails and
    // every later one copies for real, which is why a Retry leaves copies at 2.
    bool copyFile(const std::string& source, const std::string& target) override
    {
        ++copies;
        if (failures > 0) {
            --failures;
            return false;
        }
        return LocalFileSystem::copyFile(source, target);
    }
    int failures = 0;
    int copies = 0;
    bool refuseFolders = false;
};

// Records each shown line as "text@position" and turns cancelled() on once more lines have been
// shown than cancelAfter. With cancelAfter = 1, the first line (size 1) keeps going and the second
// (size 2 > 1) cancels.
class RecordingProgress : public CopyProgress {
public:
    void begin(int count) override { range = count; }
    void showFile(const std::string& text, int position) override
    {
        shown.push_back(text + "@" + std::to_string(position));
        if (cancelAfter >= 0 && static_cast<int>(shown.size()) > cancelAfter)
            cancel = true;
    }
    bool cancelled() const override { return cancel; }
    void end() override { ended = true; }

    // Stays -1 while begin() has not been called, which is how the cancelled-chooser test sees
    // that no copy started.
    int range = -1;
    int cancelAfter = -1;
    bool cancel = false;
    bool ended = false;
    std::vector<std::string> shown;
};

class PublishCopyTest : public ::testing::Test {
protected:
    // The chosen folder is target/site, which exists only after makeSite(). Tests that skip
    // makeSite() therefore get the "does not exist" question.
    PublishCopyTest() { folders.answer = target.path() + "site"; }

    // Gives "/last/folder" as the folder the chooser starts in, and passes the progress by
    // pointer, since copyLocally also accepts nullptr there.
    CopyOutcome copy(const std::string& page, const std::vector<std::string>& resources, bool inserted = false)
    {
        CopyRequest request{page, resources, inserted, "/last/folder"};
        PublishPorts ports{messages, folders, files, &progress};
        return copyLocally(request, ports);
    }
    std::string site(const std::string& name) const { return target.path() + "site/" + name; }
    void makeSite() const { std::filesystem::create_directory(target.path() + "site"); }

    TempFolder source;
    TempFolder target;
    ScriptedMessagePort messages;
    FakeFolderChooser folders;
    FailingFileSystem files;
    RecordingProgress progress;
};

TEST_F(PublishCopyTest, CopiesThePageFirstThenTheResources)
{
    makeSite();
    const std::string page = source.write("pages/index.html", "page");
    const std::string a = source.write("Ovix.class", "class a");
    const std::string b = source.write("sounds/bell.au", "bell");
    const CopyOutcome outcome = copy(page, {a, b});

    EXPECT_EQ(outcome.status, CopyOutcome::Status::Complete);
    EXPECT_EQ(outcome.folder, target.path() + "site");
    EXPECT_EQ(readFile(site("index.html")), "page");
    EXPECT_EQ(readFile(site("Ovix.class")), "class a");
    EXPECT_EQ(readFile(site("bell.au")), "bell");
    EXPECT_EQ(folders.asked, std::vector<std::string>{"Publish to:|/last/folder"});
    // The range counts only the two resources; the page is shown before them at position -1, and
    // resources take positions 0 and 1.
    EXPECT_EQ(progress.range, 2);
    // Targets keep only the file name: pages/index.html and sounds/bell.au land directly in the
    // site folder.
    EXPECT_EQ(progress.shown, (std::vector<std::string>{"Copying file 'index.html' @-1", "Copying file 'Ovix.class' @0",
                                                        "Copying file 'bell.au' @1"}));
    EXPECT_TRUE(progress.ended);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kSuccess);
    EXPECT_EQ(messages.shown[0].icon, Icon::Information);
}

TEST_F(PublishCopyTest, ProjectsWithInsertedObjectsAreRemindedOfThem)
{
    makeSite();
    // The inserted flag alone appends the reminder to the success text, even with nothing to copy.
    copy("", {}, true);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"The Publish operation was successful.  All files were copied.  This Ovix "
                                       "contains links to other Ovixs on your page.  Don't forget to publish these "
                                       "Ovixs also!"});
}

TEST_F(PublishCopyTest, NothingSelectedAndNoPageIsASuccess)
{
    makeSite();
    EXPECT_EQ(copy("", {}).status, CopyOutcome::Status::Complete);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kSuccess});
    // With no page and no resources no line is shown, yet the run still counts as a success.
    EXPECT_TRUE(progress.shown.empty());
}

TEST_F(PublishCopyTest, CancelledChooserEndsTheCommand)
{
    folders.answer.reset();
    EXPECT_EQ(copy("", {source.write("a", "a")}).status, CopyOutcome::Status::NotStarted);
    EXPECT_TRUE(messages.shown.empty());
    // A cancelled chooser stops before any question or progress, and begin() is never called.
    EXPECT_EQ(progress.range, -1);
}

TEST_F(PublishCopyTest, MissingFolderIsCreatedOnYes)
{
    const std::string a = source.write("a.gif", "a");
    messages.answerNext(Answer::Yes);
    EXPECT_EQ(copy("", {a}).status, CopyOutcome::Status::Complete);
    EXPECT_EQ(readFile(site("a.gif")), "a");
    // On Yes there are two messages: the create question first, then the success text once the
    // copy is done.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Directory '" + target.path() + "site' does not exist. Do you wish to create it?");
    EXPECT_EQ(messages.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(messages.shown[1].text, kSuccess);
}

TEST_F(PublishCopyTest, MissingFolderDeclinedCopiesNothing)
{
    messages.answerNext(Answer::No);
    EXPECT_EQ(copy("", {source.write("a.gif", "a")}).status, CopyOutcome::Status::NotStarted);
    // Declining shows only the question, and the folder is not created.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(fileExists(target.path() + "site"));
}

TEST_F(PublishCopyTest, FolderThatCannotBeCreated)
{
    files.refuseFolders = true;
    messages.answerNext(Answer::Yes);
    EXPECT_EQ(copy("", {}).status, CopyOutcome::Status::NotStarted);
    ASSERT_EQ(messages.shown.size(), 2u);
    // The Yes answer is the first message; the failure to create the folder is the second, with an
    // exclamation icon.
    EXPECT_EQ(messages.shown[1].text, "Unable to create directory '" + target.path() + "site'!");
    EXPECT_EQ(messages.shown[1].icon, Icon::Exclamation);
}

TEST_F(PublishCopyTest, MissingSourcesByAnswer)
{
    makeSite();
    const std::string missing = source.file("gone.gif");
    const std::string present = source.write("here.gif", "here");
    // There are two spaces after "File", as the kFileMissing pattern requires;
    // PatternsMatchTheirInstances checks that one space does not match.
    const std::string question = "File  '" + missing + "' is missing!";

    // Ignore skips the missing file and copies the rest, but the run is Incomplete.
    messages.answerNext(Answer::Ignore);
    EXPECT_EQ(copy("", {missing, present}).status, CopyOutcome::Status::Incomplete);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{question, kIncomplete}));
    EXPECT_EQ(messages.shown[0].buttons, Buttons::AbortRetryIgnore);
    EXPECT_EQ(readFile(site("here.gif")), "here");

    std::filesystem::remove(site("here.gif"));
    messages.shown.clear();
    // Abort on the same question ends the whole run, so the file after the missing one is not
    // copied; the incomplete message still follows.
    messages.answerNext(Answer::Abort);
    EXPECT_EQ(copy("", {missing, present}).status, CopyOutcome::Status::Incomplete);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{question, kIncomplete}));
    EXPECT_FALSE(fileExists(site("here.gif")));
}

// A Retry after the file has turned up goes on as if it had been there.
class ArrivingFileMessages : public ScriptedMessagePort {
public:
    // Creates the file just before an Abort/Retry/Ignore question is answered, so that a Retry
    // finds it.
    Answer showMessage(const std::string& text, Icon icon, Buttons buttons) override
    {
        if (buttons == Buttons::AbortRetryIgnore && !arrival.empty())
            std::ofstream(arrival) << "late";
        return ScriptedMessagePort::showMessage(text, icon, buttons);
    }
    std::string arrival;
};

TEST_F(PublishCopyTest, RetryFindsAFileThatArrived)
{
    makeSite();
    ArrivingFileMessages arriving;
    arriving.arrival = source.file("late.gif");
    arriving.answerNext(Answer::Retry);
    CopyRequest request{"", {arriving.arrival}, false, ""};
    // No progress object: copyLocally must run without one.
    PublishPorts ports{arriving, folders, files, nullptr};
    EXPECT_EQ(copyLocally(request, ports).status, CopyOutcome::Status::Complete);
    EXPECT_EQ(readFile(site("late.gif")), "late");
    EXPECT_EQ(arriving.texts().back(), kSuccess);
}

TEST_F(PublishCopyTest, ExistingTargetsByAnswer)
{
    makeSite();
    const std::string a = source.write("a.gif", "new a");
    const std::string b = source.write("b.gif", "new b");
    target.write("site/a.gif", "old a");
    target.write("site/b.gif", "old b");
    const std::string askA = "File '" + site("a.gif") + "' already exists.  Do you wish to replace it?";

    // No keeps a.gif and Yes replaces b.gif. Since one target was declined, the run is Incomplete.
    messages.answerNext(Answer::No);
    messages.answerNext(Answer::Yes);
    EXPECT_EQ(copy("", {a, b}).status, CopyOutcome::Status::Incomplete);
    EXPECT_EQ(readFile(site("a.gif")), "old a");
    EXPECT_EQ(readFile(site("b.gif")), "new b");
    EXPECT_EQ(messages.shown.at(0).text, askA);
    EXPECT_EQ(messages.shown.at(0).buttons, Buttons::YesNoCancel);
    EXPECT_EQ(messages.shown.at(0).icon, Icon::Question);
    EXPECT_EQ(messages.texts().back(), kIncomplete);

    messages.shown.clear();
    target.write("site/b.gif", "old b");
    // Cancel at the first replace question ends the run, so b.gif is neither asked about nor
    // replaced.
    messages.answerNext(Answer::Cancel);
    EXPECT_EQ(copy("", {a, b}).status, CopyOutcome::Status::Incomplete);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{askA, kIncomplete}));
    EXPECT_EQ(readFile(site("b.gif")), "old b");
}

TEST_F(PublishCopyTest, SameNameFromTwoFoldersAsksToReplaceTheFirst)
{
    makeSite();
    const std::string first = source.write("one/x.gif", "first");
    const std::string second = source.write("two/x.gif", "second");
    messages.answerNext(Answer::Yes);
    // The second x.gif collides with the one copied earlier in the same run. A replacement agreed
    // to with Yes still leaves the run Complete.
    EXPECT_EQ(copy("", {first, second}).status, CopyOutcome::Status::Complete);
    EXPECT_EQ(messages.shown.at(0).text, "File '" + site("x.gif") + "' already exists.  Do you wish to replace it?");
    EXPECT_EQ(readFile(site("x.gif")), "second");
}

TEST_F(PublishCopyTest, FailedCopiesByAnswer)
{
    makeSite();
    const std::string a = source.write("a.gif", "a");
    const std::string b = source.write("b.gif", "b");
    const std::string failedA = "Unable to copy file '" + a + "' to '" + site("a.gif") + "'!";

    files.failures = 1;
    messages.answerNext(Answer::Retry);
    EXPECT_EQ(copy("", {a}).status, CopyOutcome::Status::Complete);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{failedA, kSuccess}));
    EXPECT_EQ(messages.shown[0].buttons, Buttons::AbortRetryIgnore);
    EXPECT_EQ(messages.shown[0].icon, Icon::Exclamation);
    EXPECT_EQ(files.copies, 2);

    // Each target is removed before the next round, so that round meets no replace question, only
    // the scripted copy failure.
    std::filesystem::remove(site("a.gif"));
    messages.shown.clear();
    files.failures = 1;
    // Ignore after a failed copy leaves a.gif absent but goes on to copy b.gif.
    messages.answerNext(Answer::Ignore);
    EXPECT_EQ(copy("", {a, b}).status, CopyOutcome::Status::Incomplete);
    EXPECT_FALSE(fileExists(site("a.gif")));
    EXPECT_EQ(readFile(site("b.gif")), "b");

    std::filesystem::remove(site("b.gif"));
    messages.shown.clear();
    files.failures = 1;
    // Abort after a.gif's failed copy ends the run before b.gif.
    messages.answerNext(Answer::Abort);
    EXPECT_EQ(copy("", {a, b}).status, CopyOutcome::Status::Incomplete);
    EXPECT_FALSE(fileExists(site("b.gif")));
}

TEST_F(PublishCopyTest, CancelStopsBeforeTheNextFile)
{
    makeSite();
    const std::string a = source.write("a.gif", "a");
    const std::string b = source.write("b.gif", "b");
    // The second line shown, b.gif's, turns on cancel, and the copy checks it before copying
    // b.gif; a.gif, already copied, stays.
    progress.cancelAfter = 1;
    EXPECT_EQ(copy("", {a, b}).status, CopyOutcome::Status::Incomplete);
    EXPECT_TRUE(fileExists(site("a.gif")));
    EXPECT_FALSE(fileExists(site("b.gif")));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kIncomplete});
}

TEST_F(PublishCopyTest, AFileAlreadyInTheFolderIsNeitherAskedAboutNorCopied)
{
    // A page written into the folder it is published to, and a resource kept there.
    makeSite();
    const std::string page = target.write("site/index.html", "page");
    const std::string same = target.write("site/same.gif", "same");
    std::filesystem::create_directory(source.path() + "elsewhere");
    const std::string link = source.path() + "elsewhere/same.gif";
    // The link lives in another folder but resolves to the published same.gif. The run compares
    // the files themselves, not their names, and so skips both.
    std::filesystem::create_symlink(same, link);
    EXPECT_EQ(copy(page, {same, link}).status, CopyOutcome::Status::Complete);
    EXPECT_EQ(readFile(page), "page");
    EXPECT_EQ(readFile(same), "same");
    // No copy is attempted and no replace question is asked, even though each target name is
    // taken.
    EXPECT_EQ(files.copies, 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kSuccess});
}

TEST(PublishTextsTest, PatternsMatchTheirInstances)
{
    EXPECT_TRUE(publish::matchesText("File  '/a/b' is missing!", publish::kFileMissing));
    // A single space after "File" must not match the two-space pattern.
    EXPECT_FALSE(publish::matchesText("File '/a/b' is missing!", publish::kFileMissing));
    EXPECT_TRUE(publish::matchesText("Unable to copy file 'x' to 'y'!", publish::kCopyFailed));
    // Without the closing "!" the text no longer matches.
    EXPECT_FALSE(publish::matchesText("Unable to copy file 'x' to 'y'", publish::kCopyFailed));
    EXPECT_TRUE(publish::matchesText(publish::kSuccess, publish::kSuccess));
    // Placeholders %1 and %2 take the arguments in order; a placeholder with no argument, %3 here,
    // stays as written.
    EXPECT_EQ(publish::formatText("%1 to %2, %3", {"a", "b"}), "a to b, %3");
}

}  // namespace
}  // namespace tesk::test
