// The command line run as a process on projects saved by the studio's own
// ProjectDocument: exit status, standard output and the texts on standard error.
#include "studio/core/actions/ActionTypes.h"
#include "studio/core/actions/builtin/AssignAction.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/actions/builtin/EventAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/PauseAction.h"
#include "studio/core/actions/builtin/StopAction.h"
#include "studio/core/actions/builtin/TimerAction.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPluginProject.h"

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>

namespace tesk::test {
namespace {

// The driver's exit code, or -1 when the shell's status shows no normal exit; out stays empty when
// standard output went to a path the caller gave.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Wraps the text in single quotes for the shell and turns each quote inside into '\'' (close,
// escaped quote, reopen), so it's becomes 'it'\''s'; spaces and the ";" separators of settingsText
// reach the driver unchanged.
std::string shellQuoted(const std::string& text)
{
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Publish ends its standard error with one of these lines: kSuccess when every file was copied,
// kIncomplete when any copy was skipped or failed.
const char* const kSuccess = "The Publish operation was successful.  All files were copied.\n";
const char* const kIncomplete =
    "The Publish operation did not copy all files.  The published project may not work correctly.\n";

// Runs the separate driver program through std::system on projects built and saved with the
// fixture's document, then reads the exit status and both output streams back from files in work.
// Settings reach the driver only through the TESK_CLI_SETTINGS text, so a test changes
// settingsText before a run to change them.
class CommandLineProcessTest : public TestPluginProject {
public:
    CommandLineProcessTest()
    {
        // Settings of a studio that writes short pages.
        settingsText = "Options/ScriptRuntime=0;Options/PromotionButton=0;Options/NonJavaMessage=";
    }

    // Runs the command line; its standard output goes to a file, or to stdoutPath.
    // A run that blocks is ended after 20 s (status 124).
    // prefix is shell text run first (a limit, for example).
    Outcome run(const std::vector<std::string>& args, const std::string& stdoutPath = {}, const std::string& prefix = {})
    {
        // The prefix comes first, so a leading assignment such as TESK_CLI_STUDIO=... joins
        // TESK_CLI_SETTINGS in the environment of timeout and the driver it starts, while a
        // command ended by ";" such as ulimit runs in the shell before them.
        std::string command = prefix + "TESK_CLI_SETTINGS=" + shellQuoted(settingsText) + " timeout 20 " +
                              shellQuoted(TESK_CLI_DRIVER);
        for (const std::string& arg : args)
            command += " " + shellQuoted(arg);
        const std::string out = stdoutPath.empty() ? work.file("stdout") : stdoutPath;
        // Standard input is /dev/null, so a run never waits on the terminal; standard error always
        // goes to the work file "stderr".
        command += " >" + shellQuoted(out) + " 2>" + shellQuoted(work.file("stderr")) + " </dev/null";
        Outcome result;
        const int status = std::system(command.c_str());
        // A driver ended by a signal has no exit code and is reported as -1, a status no test
        // expects.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = stdoutPath.empty() ? readFile(work.file("stdout")) : std::string();
        result.err = readFile(work.file("stderr"));
        return result;
    }

    // Saves the fixture's document under the work folder and returns the path; a failed save fails
    // the test but still returns the path.
    std::string save(const std::string& name = "project.tsk")
    {
        const std::string path = work.file(name);
        EXPECT_TRUE(document->save(path));
        return path;
    }

    // start -> Pause 1 s -> Output "Hi" to the status line
    void workedExample()
    {
        // Durations count tenths of a second: 10 is the 1 s that shows as ")1000" in the page and
        // "00:01.0" in the check.
        auto& pause = add<PauseAction>(ActionType::Pause);
        pause.setDuration(10);
        auto& output = add<OutputAction>(ActionType::Output);
        output.setText("Hi");
        chain({&start(), &pause, &output});
    }

    // The runtime files of the test studio folder, as publishing lists them.
    static void provideRuntimeFiles()
    {
        // Creates only the files that are missing, each holding its own name; files already in the
        // studio folder are left as they are, and PublishAnswersItsQuestions checks a replaced
        // copy against that content.
        for (const char* name : {"Ovix.class", "OvixMessage.class", "tesk.gif", "Tesk.class"}) {
            const std::string path = std::string(TESK_TEST_STUDIO) + name;
            if (!fileExists(path))
                std::ofstream(path) << name;
        }
    }

    // An action's record holds its position, its next action, then the page index
    // of its object: damaged here to name an object that the project does not have.
    static bool damageOwnerOfActionAt(const std::string& project, char x, char y)
    {
        // Looks in the raw project for the action's position, x and y as four bytes each with the
        // low byte first; 8 position bytes and 4 of the next link put the owner's page index at
        // offset 12, whose low byte becomes 99. Only the first match changes, and false is
        // returned when there is none.
        std::string bytes = readFile(project);
        const std::string position{x, 0, 0, 0, y, 0, 0, 0};
        const std::size_t at = bytes.find(position);
        if (at == std::string::npos)
            return false;
        bytes[at + 12] = 99;
        std::ofstream(project, std::ios::binary) << bytes;
        return true;
    }

    // Holds the projects, pages and the two capture files, "stdout" and "stderr", which each run
    // overwrites.
    TempFolder work;
    std::string settingsText;
};

// Pages begin with this comment before the version number; only this prefix is compared, so the
// version does not matter.
const std::string kComment = "<!-- This applet was created by VarekTesk Version ";

TEST_F(CommandLineProcessTest, WritePageToStandardOutput)
{
    workedExample();
    const Outcome result = run({"--write-page", save()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // rfind at 0 checks that the output starts with the page head and the comment; the rest is
    // searched for from the comment's closing "-->".
    EXPECT_EQ(result.out.rfind("<HTML>\r\n<BODY>\r\n" + kComment, 0), 0u) << result.out;
    // The pause and the output to the status line (destination 0) are joined by "|" in the
    // PageEnter parameter; no Ovixs line appears because no object was inserted.
    EXPECT_NE(result.out.find("-->\r\n<APPLET CODE=Tesk.class WIDTH=200 HEIGHT=120>\r\n"
                              "<PARAM NAME=name VALUE=\"Anim\">\r\n<PARAM NAME=Images VALUE=\"\">\r\n"
                              "<PARAM NAME=PageEnter VALUE=\")1000|,0~Hi\">\r\n</APPLET>\r\n</BODY>\r\n</HTML>\r\n"),
              std::string::npos)
        << result.out;
}

TEST_F(CommandLineProcessTest, WritePageOfConditionsPausesAndInsertedObjects)
{
    addUserVariable("x");
    auto& condition = add<ConditionAction>(ActionType::Condition);
    condition.setExpression("x = 1");
    Action& stop = add(ActionType::Stop);
    auto& output = add<OutputAction>(ActionType::Output);
    output.setText("Hi");
    chain({&start(), &condition, &output});
    condition.setConditionTargetLink(&stop);
    // The last argument 5 puts the pause under the event written as the MouseUp parameter; its 25
    // tenths become 2500.
    auto& pause = add<PauseAction>(ActionType::Pause, nullptr, 5);
    pause.setDuration(25);
    chain({&start(5), &pause});
    // Each inserted object loads the studio's Tesk.ovix again under a new name; the names appear
    // in insertion order in Ovixs, joined by "|".
    for (const char* name : {"Left", "Right"}) {
        ObjectRecord* other = document->insertObject(std::string(TESK_TEST_STUDIO) + "Tesk.ovix");
        ASSERT_NE(other, nullptr);
        other->setName(name);
    }

    const Outcome result = run({"--write-page", save(), "--mode", "applet"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("<PARAM NAME=name VALUE=\"Anim\">\r\n<PARAM NAME=Ovixs VALUE=\"Left|Right\">\r\n"
                              "<PARAM NAME=Images VALUE=\"\">\r\n"
                              "<PARAM NAME=PageEnter VALUE=\"%e#%_1_~2|.|#,0~Hi\">\r\n"
                              "<PARAM NAME=MouseUp VALUE=\")2500\">\r\n</APPLET>\r\n"),
              std::string::npos)
        << result.out;
}

TEST_F(CommandLineProcessTest, WritePageModesToAFile)
{
    auto& timer = add<TimerAction>(ActionType::Timer);
    timer.setTimerId(3);
    timer.setDuration(655);
    chain({&start(), &timer});
    // These settings apply from this run on, giving the CODEBASE attribute and the closing
    // promotion paragraph checked below.
    settingsText = "Options/ScriptRuntime=0;Options/CodeBase=classes/;Options/PromotionButton=1";
    const std::string project = save();

    const std::string applet = work.file("applet.html");
    // Applet mode writes only the comment and the applet, without HTML or BODY tags; the timer's
    // 655 tenths become 65500.
    EXPECT_EQ(run({"--write-page", project, "--mode", "applet", "-o", applet}).status, 0);
    const std::string text = readFile(applet);
    EXPECT_EQ(text.rfind(kComment, 0), 0u);
    EXPECT_NE(text.find("<APPLET CODE=Tesk.class CODEBASE=\"classes/\" WIDTH=200 HEIGHT=120>\r\n"), std::string::npos);
    EXPECT_NE(text.find("<PARAM NAME=PageEnter VALUE=\"'3~65500\">\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("<HTML>"), std::string::npos);
    EXPECT_EQ(text.find("<BODY>"), std::string::npos);
    EXPECT_NE(text.find("</APPLET>\r\n<P>This page created with the help of"), std::string::npos);

    // Preview mode adds a title and a Preview parameter and writes neither the CODEBASE attribute
    // nor the promotion paragraph, though both options are still set.
    const Outcome preview = run({"--write-page", project, "--mode", "preview"});
    EXPECT_EQ(preview.status, 0);
    EXPECT_NE(preview.out.find("<TITLE>VarekTesk Preview</TITLE>\r\n"), std::string::npos);
    EXPECT_NE(preview.out.find("<PARAM NAME=Preview VALUE=1>\r\n"), std::string::npos);
    EXPECT_EQ(preview.out.find("CODEBASE"), std::string::npos);
    EXPECT_EQ(preview.out.find("<P>This page"), std::string::npos);
    EXPECT_EQ(preview.out.find("Ovixs"), std::string::npos);
}

// The page is never written over its own project, under any of the project's names.
TEST_F(CommandLineProcessTest, APageIsNotWrittenOverItsProject)
{
    const std::string project = save();
    const std::string bytes = readFile(project);
    const std::string link = work.file("link.html");
    std::filesystem::create_symlink(project, link);
    // The project by its own path, through a symbolic link, and through a path with "/./" inside
    // all name one file; each must be refused and the project left byte for byte as saved.
    for (const std::string& output : {project, link, work.file(".") + "/./" + std::filesystem::path(project).filename().string()}) {
        const Outcome result = run({"--write-page", project, "-o", output});
        EXPECT_EQ(result.status, 1) << output;
        EXPECT_NE(result.err.find("Failed to write the output."), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("it is the project file."), std::string::npos) << result.err;
        EXPECT_EQ(readFile(project), bytes) << output;
    }
}

// Past the file size limit a write fails: the command says so, ends with 1 and
// leaves neither a part of the page nor a temporary file.
TEST_F(CommandLineProcessTest, AWritePastTheFileSizeLimitFailsCleanly)
{
    auto& output = add<OutputAction>(ActionType::Output);
    // 4000 characters make the page larger than the two-block file size limit set below, so the
    // write has to fail partway through.
    output.setText(std::string(4000, 'x'));
    chain({&start(), &output});
    const std::string project = save();
    const std::string folder = work.file("limited");
    std::filesystem::create_directory(folder);
    // ulimit in the prefix limits the files that the shell and the driver write to two blocks.
    const Outcome result = run({"--write-page", project, "-o", folder + "/page.html"}, {}, "ulimit -f 2; ");
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("Failed to write the output."), std::string::npos) << result.err;
    // An empty folder shows that neither part of the page nor a temporary file was left behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A studio folder whose Tesk.ovix is a library but no plug-in: the commands say so.
TEST_F(CommandLineProcessTest, AStudioPlugInThatIsNoPlugInIsNamed)
{
    const std::string project = save();
    const std::string studio = work.file("studio");
    std::filesystem::create_directory(studio);
    // A copy of the marker library is loadable but no plug-in, placed where the studio looks for
    // Tesk.ovix.
    std::filesystem::copy_file(TESK_MARKER_PLUGIN, studio + "/Tesk.ovix");
    // TESK_CLI_STUDIO ends in "/", and the message names the folder as given, slash included, then
    // ends with a period.
    const Outcome result = run({"--check", project}, {}, "TESK_CLI_STUDIO=" + shellQuoted(studio + "/") + " ");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Cannot load the studio's plug-in Tesk.ovix from " + studio + "/."), std::string::npos)
        << result.err;
}

TEST_F(CommandLineProcessTest, AFailingExpressionWritesNoPage)
{
    addUserVariable("gone");
    auto& assign = add<AssignAction>(ActionType::Assign);
    assign.setVariable("gone");
    assign.setExpression("1");
    chain({&start(), &assign});
    // The variable is removed after the Assign action has taken it, so the saved project keeps a
    // name the engine no longer knows, and writing the page meets a syntax error.
    main().engine().RemoveVariable("gone");
    const std::string project = save();
    const std::string out = work.file("page.html");

    const Outcome result = run({"--write-page", project, "-o", out});
    EXPECT_EQ(result.status, 1);
    // The writer's message, then the action it came from.
    EXPECT_EQ(result.err.find("Syntax error.\n"), 0u) << result.err;
    EXPECT_NE(result.err.find("\nPageEnter, action 1 (Assign"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("): Syntax error.\n"), std::string::npos) << result.err;
    // A failed page leaves no output file.
    EXPECT_FALSE(fileExists(out));
}

TEST_F(CommandLineProcessTest, AFailingPageOfADamagedProjectNamesItsActionsWithoutCrashing)
{
    addUserVariable("gone");
    auto& assign = add<AssignAction>(ActionType::Assign);
    assign.setVariable("gone");
    assign.setExpression("1");
    auto& condition = add<ConditionAction>(ActionType::Condition);
    condition.setExpression("1 = 1");
    // Distinctive coordinates let damageOwnerOfActionAt find this action's record among the
    // project's bytes.
    condition.MoveTo(0x56, 0x78);
    chain({&start(), &assign, &condition});
    main().engine().RemoveVariable("gone");
    const std::string project = save();
    ASSERT_TRUE(damageOwnerOfActionAt(project, 0x56, 0x78));

    const Outcome result = run({"--write-page", project, "-o", work.file("page.html")});
    EXPECT_EQ(result.status, 1) << result.err;
    // With the condition's owner damaged, the run still reports the Assign failure and ends with
    // 1.
    EXPECT_NE(result.err.find("\nPageEnter, action 1 (Assign"), std::string::npos) << result.err;
    EXPECT_FALSE(fileExists(work.file("page.html")));
}

TEST_F(CommandLineProcessTest, CheckReportsEveryProblemWithItsEventAndAction)
{
    addUserVariable("x");
    auto& condition = add<ConditionAction>(ActionType::Condition);
    condition.setExpression("y = 1");
    // The last argument picks the event: 3 is reported as MouseDown and 13 below as FrameEnd,
    // while the default is PageEnter.
    auto& output = add<OutputAction>(ActionType::Output, nullptr, 3);
    output.setText("{x + nope}");
    auto& sound = add<AudioAction>(ActionType::Audio, nullptr, 3);
    sound.setFile(work.file("missing.au"));
    auto& noise = add<AudioAction>(ActionType::Audio, nullptr, 3);
    noise.setFile(work.write("noise.au", "not a Sun audio file"));
    InitRecord picture;
    // A Picture action takes three texts from its initial record; both pictures name the same
    // missing image, and the second one also names missing.au in its second text.
    picture.text(work.file("gone.gif")).text("").text("");
    Action& first = add(kPicture, &picture, 13);
    // The same files again: each action that uses a missing file is named with it.
    InitRecord again;
    again.text(work.file("gone.gif")).text(work.file("missing.au")).text("");
    Action& second = add(kPicture, &again, 13);
    chain({&start(), &condition});
    chain({&start(3), &output, &sound, &noise});
    chain({&start(13), &first, &second});
    const std::string project = save();

    // The check lists every reached action on standard output and each problem on standard error;
    // any error makes the status 1.
    const Outcome result = run({"--check", project});
    EXPECT_EQ(result.status, 1);
    // Failing actions are listed like the others, once each, while the second picture gets two
    // error lines, missing.au before gone.gif.
    EXPECT_EQ(result.out, "PageEnter, action 1 (Condition): y = 1\n"
                          "MouseDown, action 1 (Output): Output \"{x + nope}\" to the status line\n"
                          "MouseDown, action 2 (Audio): " + sound.Describe() + "\n"
                          "MouseDown, action 3 (Audio): " + noise.Describe() + "\n"
                          "FrameEnd, action 1 (Picture): Show " + work.file("gone.gif") + "\n"
                          "FrameEnd, action 2 (Picture): Show " + work.file("gone.gif") + "\n");
    EXPECT_EQ(result.err,
              "PageEnter, action 1 (Condition: y = 1): Syntax error.\n"
              "MouseDown, action 1 (Output: Output \"{x + nope}\" to the status line): Syntax error.\n"
              "MouseDown, action 2 (Audio: " + sound.Describe() + "): File  '" + work.file("missing.au")
                  + "' is missing!\n"
                  "MouseDown, action 3 (Audio: " + noise.Describe() + "): This audio is not in the correct format.  "
                  "It should be Sun '.au' format, 8000 Hz, mono, \xC2\xB5-law.\n"
                  "FrameEnd, action 1 (Picture: Show " + work.file("gone.gif") + "): File  '" + work.file("gone.gif")
                  + "' is missing!\n"
                  "FrameEnd, action 2 (Picture: Show " + work.file("gone.gif") + "): File  '" + work.file("missing.au")
                  + "' is missing!\n"
                  "FrameEnd, action 2 (Picture: Show " + work.file("gone.gif") + "): File  '" + work.file("gone.gif")
                  + "' is missing!\n");
}

TEST_F(CommandLineProcessTest, CheckListsAnActionOfManyLinesOnOne)
{
    auto& output = add<OutputAction>(ActionType::Output);
    output.setText("one\r\ntwo\nthree\rfour");
    chain({&start(), &output});

    const Outcome result = run({"--check", save()});
    EXPECT_EQ(result.status, 0) << result.err;
    // CR LF and LF read as one space each, a lone CR as nothing.
    EXPECT_EQ(result.out, "PageEnter, action 1 (Output): Output \"one two threefour\" to the status line\n");
}

TEST_F(CommandLineProcessTest, CheckWarnsOfUnreachableActionsAndUnhandledUserEventsWithoutFailing)
{
    auto& raise = add<EventAction>(ActionType::Event);
    raise.setUserEvent(4);
    chain({&start(), &raise});
    // A Stop action under MouseDown that no start action links to.
    add<StopAction>(ActionType::Stop, nullptr, 3);  // linked from nowhere
    const Outcome result = run({"--check", save()});
    // Warnings go to standard error but leave the exit status at 0.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "PageEnter, action 1 (Event): User event 4 is raised, but the UserEvent event has no "
                          "actions.\n"
                          "MouseDown, action 1 (Stop): No chain from the start action reaches this action.\n");
}

// A condition's target and what follows it are reached; a loop back to an earlier
// action ends its branch; an action that only an unreached one links to is not.
TEST_F(CommandLineProcessTest, CheckFollowsConditionTargetsAndLoops)
{
    // Actions are numbered in the order they were added: condition 1, target 2, afterTarget 3,
    // next 4, stray 5 and strayNext 6.
    auto& condition = add<ConditionAction>(ActionType::Condition);
    condition.setExpression("1 = 1");
    auto& target = add<StopAction>(ActionType::Stop);
    auto& afterTarget = add<StopAction>(ActionType::Stop);
    auto& next = add<StopAction>(ActionType::Stop);
    auto& stray = add<StopAction>(ActionType::Stop);
    auto& strayNext = add<StopAction>(ActionType::Stop);
    chain({&start(), &condition, &next});
    condition.setConditionTargetLink(&target);
    target.setNext(&afterTarget);
    // afterTarget leads back to the condition, and the check ends that branch there; stray links
    // to strayNext, but neither is reached from the start, so both are reported.
    afterTarget.setNext(&condition);
    stray.setNext(&strayNext);
    const Outcome result = run({"--check", save()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "PageEnter, action 5 (Stop): No chain from the start action reaches this action.\n"
                          "PageEnter, action 6 (Stop): No chain from the start action reaches this action.\n");
}

// A loop through a condition's target cannot be written in the page (the target
// was written before the condition); one through its next link can.
TEST_F(CommandLineProcessTest, CheckWarnsOfAConditionTargetThePageCannotReach)
{
    addUserVariable("x");
    // Actions 1 to 4 in order: assign, loopByTarget, loopByNext and done.
    auto& assign = add<AssignAction>(ActionType::Assign);
    assign.setVariable("x");
    assign.setExpression("x + 1");
    auto& loopByTarget = add<ConditionAction>(ActionType::Condition);
    loopByTarget.setExpression("x < 3");
    auto& loopByNext = add<ConditionAction>(ActionType::Condition);
    loopByNext.setExpression("x < 6");
    auto& done = add<StopAction>(ActionType::Stop);
    // The chain closes by linking loopByNext back to assign, a loop through a next link that the
    // page can write.
    chain({&start(), &assign, &loopByTarget, &loopByNext, &assign});
    // loopByTarget's target is the earlier assign, so only action 2 is warned about; loopByNext's
    // target, done, comes later.
    loopByTarget.setConditionTargetLink(&assign);
    loopByNext.setConditionTargetLink(&done);
    const Outcome result = run({"--check", save()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "PageEnter, action 2 (Condition): The condition's target comes earlier in the page, which "
                          "cannot jump back to it: when the condition holds, the page ends this branch. Loop back "
                          "through the condition's next link instead.\n");
}

TEST_F(CommandLineProcessTest, CheckWarnsOfAnActionWhoseOvixIsNotInTheProject)
{
    auto& output = add<OutputAction>(ActionType::Output);
    output.setText("Hi");
    // Coordinates used by nothing else in this project, for damageOwnerOfActionAt to find.
    output.MoveTo(0x57, 0x79);
    chain({&start(), &output});
    const std::string project = save();
    ASSERT_TRUE(damageOwnerOfActionAt(project, 0x57, 0x79));

    const Outcome result = run({"--check", project});
    // The page can still be written, without the action: a warning, not a failure.
    EXPECT_EQ(result.status, 0) << result.err;
    // An action whose object is gone is listed with "Ovix not loaded" as its type and an empty
    // description.
    EXPECT_EQ(result.out, "PageEnter, action 1 (Ovix not loaded): \n");
    EXPECT_EQ(result.err, "PageEnter, action 1 (Ovix not loaded): The Ovix this action belongs to is not in the "
                          "project, so the page leaves the action out.\n");
}

TEST_F(CommandLineProcessTest, CheckFailsWhenTwoResourcesPublishToOneName)
{
    auto& first = add<AudioAction>(ActionType::Audio);
    // Two files named bell.au in different folders would publish to one name; the check lists both
    // paths and fails.
    first.setFile(work.write("one/bell.au", "x"));
    auto& second = add<AudioAction>(ActionType::Audio);
    second.setFile(work.write("two/bell.au", "x"));
    chain({&start(), &first, &second});
    const Outcome result = run({"--check", save()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("These files are all published as 'bell.au', so only one of them remains: '"
                              + work.file("one/bell.au") + "' '" + work.file("two/bell.au") + "'.\n"),
              std::string::npos)
        << result.err;
}

// A file published under the name of one the studio publishes of its own (the
// runtime, the promotion image) would replace it; only while the options publish it.
TEST_F(CommandLineProcessTest, CheckFailsWhenAResourceTakesTheNameOfAStudioFile)
{
    auto& sound = add<AudioAction>(ActionType::Audio);
    // The sound file is named like the studio's own tesk.gif, which conflicts only while the
    // promotion button is on.
    sound.setFile(work.write("sounds/tesk.gif", "x"));
    chain({&start(), &sound});
    const std::string project = save();
    settingsText = "Options/ScriptRuntime=1;Options/PromotionButton=1";
    const Outcome result = run({"--check", project});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("The studio publishes its own 'tesk.gif', which these files would replace: '" +
                              work.file("sounds/tesk.gif") + "'.\n"),
              std::string::npos)
        << result.err;
    settingsText = "Options/ScriptRuntime=1;Options/PromotionButton=0";
    EXPECT_EQ(run({"--check", project}).err.find("publishes its own"), std::string::npos);
}

TEST_F(CommandLineProcessTest, PublishIntoAFileSaysItIsNoFolder)
{
    const std::string project = save();
    const std::string file = work.write("notes.txt", "kept");
    // Publishing into an existing regular file fails with 1 and leaves that file's contents as
    // they were.
    const Outcome result = run({"--publish", project, file});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "'" + file + "' is not a folder.\n");
    EXPECT_EQ(readFile(file), "kept");
}

TEST_F(CommandLineProcessTest, CheckOfASoundProjectListsItsActions)
{
    workedExample();
    addUserVariable("x");
    auto& condition = add<ConditionAction>(ActionType::Condition, nullptr, 3);
    condition.setExpression("x = 1");
    auto& timer = add<TimerAction>(ActionType::Timer, nullptr, 3);
    timer.setTimerId(3);
    timer.setDuration(655);
    chain({&start(3), &condition, &timer});
    const Outcome result = run({"--check", save()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Pause shows 10 tenths as 00:01.0 and the timer's 655 tenths as 01:05.5; a project without
    // problems gives status 0 and an empty standard error.
    EXPECT_EQ(result.out, "PageEnter, action 1 (Pause): Pause for 00:01.0\n"
                          "PageEnter, action 2 (Output): Output \"Hi\" to the status line\n"
                          "MouseDown, action 1 (Condition): x = 1\n"
                          "MouseDown, action 2 (Timer): Timer 3 set for 01:05.5\n");
}

TEST_F(CommandLineProcessTest, PublishCopiesThePageAndEveryListedFile)
{
    provideRuntimeFiles();
    // The promotion button adds tesk.gif to the published files, and with the script runtime off
    // the class files are published.
    settingsText = "Options/ScriptRuntime=0;Options/PromotionButton=1";
    auto& sound = add<AudioAction>(ActionType::Audio);
    sound.setFile(work.write("sounds/bell.au", "bell"));
    chain({&start(), &sound});
    // The page at this path is copied under its own file name, index.html, with its content
    // unchanged.
    document->setHtmlPagePath(work.write("index.html", "page"));
    const std::string project = save();
    const std::string site = work.path() + "site/";
    std::filesystem::create_directory(site);

    const Outcome result = run({"--publish", project, site});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, kSuccess);
    for (const char* name : {"index.html", "Ovix.class", "OvixMessage.class", "tesk.gif", "bell.au", "Tesk.class"})
        EXPECT_TRUE(fileExists(site + name)) << name;
    EXPECT_EQ(readFile(site + "index.html"), "page");
}

// With the script runtime the page needs tesk.js and none of the class files.
TEST_F(CommandLineProcessTest, PublishWithTheScriptRuntimeCopiesItInPlaceOfTheClasses)
{
    // Creates tesk.js and tesk.gif in the studio folder when they are missing.
    for (const char* name : {"tesk.js", "tesk.gif"}) {
        const std::string path = std::string(TESK_TEST_STUDIO) + name;
        if (!fileExists(path))
            std::ofstream(path) << name;
    }
    settingsText = "Options/ScriptRuntime=1;Options/PromotionButton=1";
    workedExample();
    const std::string project = save();
    const std::string site = work.path() + "site/";
    std::filesystem::create_directory(site);

    const Outcome result = run({"--publish", project, site});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, kSuccess);
    EXPECT_TRUE(fileExists(site + "tesk.js"));
    EXPECT_TRUE(fileExists(site + "tesk.gif"));
    for (const char* name : {"Ovix.class", "OvixMessage.class", "Tesk.class"})
        EXPECT_FALSE(fileExists(site + name)) << name;
}

TEST_F(CommandLineProcessTest, PublishAnswersItsQuestions)
{
    provideRuntimeFiles();
    auto& sound = add<AudioAction>(ActionType::Audio);
    sound.setFile(work.file("nowhere.au"));
    chain({&start(), &sound});
    const std::string project = save();
    const std::string site = work.path() + "site/";
    std::filesystem::create_directory(site);
    // An old Ovix.class in the site makes publish ask whether to replace it.
    work.write("site/Ovix.class", "old");
    const std::string page = work.write("other.html", "other page");

    // Without --replace the replace question is answered No and the missing audio cannot be
    // copied, so the old class stays, the remaining files are copied and the status is 1; the page
    // named by --page is copied as other.html.
    const Outcome kept = run({"--publish", project, site, "--page", page});
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.err, "File '" + site + "Ovix.class' already exists.  Do you wish to replace it?\n"
                        "File  '" + work.file("nowhere.au") + "' is missing!\n" + kIncomplete);
    EXPECT_EQ(readFile(site + "Ovix.class"), "old");
    EXPECT_EQ(readFile(site + "other.html"), "other page");
    EXPECT_TRUE(fileExists(site + "Tesk.class"));

    // With --replace each existing file, now including the ones the first run copied, is asked
    // about in the order publish reaches it and replaced; the missing audio still leaves the run
    // incomplete.
    const Outcome replaced = run({"--publish", project, site, "--replace"});
    EXPECT_EQ(replaced.status, 1);
    EXPECT_EQ(replaced.err, "File '" + site + "Ovix.class' already exists.  Do you wish to replace it?\n"
                            "File '" + site + "OvixMessage.class' already exists.  Do you wish to replace it?\n"
                            "File  '" + work.file("nowhere.au") + "' is missing!\n"
                            "File '" + site + "Tesk.class' already exists.  Do you wish to replace it?\n" + kIncomplete);
    // The replaced copy holds what provideRuntimeFiles writes, the file's own name.
    EXPECT_EQ(readFile(site + "Ovix.class"), "Ovix.class");
}

TEST_F(CommandLineProcessTest, PublishIntoAMissingFolderCreatesNothing)
{
    const std::string site = work.path() + "new-site";
    const Outcome result = run({"--publish", save(), site});
    EXPECT_EQ(result.status, 1);
    // With no rule the create question is answered No, so no folder appears.
    EXPECT_EQ(result.err, "Directory '" + site + "' does not exist. Do you wish to create it?\n");
    EXPECT_FALSE(fileExists(site));
}

TEST_F(CommandLineProcessTest, ResaveWritesTheSameProject)
{
    workedExample();
    const std::string project = save();
    const std::string copy = work.file("copy.tsk");
    const Outcome result = run({"--resave", project, copy});
    EXPECT_EQ(result.status, 0) << result.err;
    // Resave writes the project back byte for byte as saved.
    EXPECT_EQ(readFile(copy), readFile(project));
}

TEST_F(CommandLineProcessTest, UnreadableProjectsAndBadArguments)
{
    const Outcome missing = run({"--check", work.file("none.tsk")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Failed to open document.\n");

    // The literal is split so that 'a' and 'b' are not read into the \x03 escape; the file is the
    // byte 3 followed by "ab".
    const Outcome garbage = run({"--write-page", work.write("bad.tsk", "\x03" "ab")});
    EXPECT_EQ(garbage.status, 1);
    EXPECT_EQ(garbage.out, "");
    EXPECT_EQ(garbage.err, "Unexpected file format.\n");

    // Anything but a regular file is refused at once, a FIFO without a writer too.
    const std::string fifo = work.file("pipe.tsk");
    // Opening a FIFO without a writer for reading would block; the check must refuse it first, or
    // timeout would end the run with 124.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(work.file("folder.tsk"));
    // /dev/zero is a character device that never ends, so reading it as a project would never
    // stop.
    for (const std::string& path : {fifo, work.file("folder.tsk"), std::string("/dev/zero")}) {
        const Outcome refused = run({"--check", path});
        EXPECT_EQ(refused.status, 1) << path;
        EXPECT_EQ(refused.err, "Failed to open document.\n") << path;
    }
}

TEST_F(CommandLineProcessTest, UsageErrorsNameTheFaultAndExitWithTwo)
{
    // Every usage error is followed by this hint, exits with 2 and writes nothing to standard
    // output.
    const std::string hint = "Try 'Tesk --help' for more information.\n";
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--write-page", "a.tsk", "--mode", "html"}, "--mode takes file, preview or applet.\n"},
        {{"--check", "a.tsk", "--verbose"}, "Unknown option --verbose.\n"},
        {{"--bogus"}, "Unknown option --bogus.\n"},
        {{"--publish", "a.tsk"}, "--publish takes a project file and one more name.\n"},
        {{"--write-page", "a.tsk", "-o"}, "-o takes a file name.\n"},
        {{"--check", "a.tsk", "--no-splash"}, "--no-splash does not belong to --check.\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(c.args);
        EXPECT_EQ(outcome.status, 2) << c.line;
        EXPECT_EQ(outcome.err, c.line + hint);
        EXPECT_EQ(outcome.out, "");
    }
}

TEST_F(CommandLineProcessTest, HelpAndVersionAnswerAtOnce)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // The help text must mention each of these commands and options and the exit-status line.
    for (const char* command : {"--write-page", "--publish", "--check", "--resave", "--allow-plugin-outside",
                                "--version", "--no-splash", "Exit status: 0 success, 1 failure"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    // --help wins over anything else given with it.
    EXPECT_EQ(run({"--check", "--help", "--bogus"}).out, help.out);

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version output has a fixed prefix, compared with rfind at 0.
    EXPECT_EQ(version.out.rfind("Tesk (VarekTesk) ", 0), 0u) << version.out;
}

TEST_F(CommandLineProcessTest, OutputLostToAFullDeviceFails)
{
    workedExample();
    const std::string project = save();
    for (const char* command : {"--check", "--write-page"}) {
        // With standard output on /dev/full every write fails, and both commands must notice and
        // end with 1 instead of reporting success.
        const Outcome outcome = run({command, project}, "/dev/full");
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_EQ(outcome.err, "Failed to write the output.\n") << command;
    }
    // As an -o target, /dev/full is refused before writing because it is not a regular file.
    const Outcome special = run({"--write-page", project, "-o", "/dev/full"});
    EXPECT_EQ(special.status, 1);
    EXPECT_EQ(special.err, "Failed to write the output. /dev/full: not a regular file\n");
}

// A project naming an inserted plug-in outside the studio folder: the library's
// code must not run unless --allow-plugin-outside is given.
TEST_F(CommandLineProcessTest, PluginsOutsideTheStudioFolderAreRefusedUnlessAllowed)
{
    // canonical gives the library's resolved path, the form the refusal message names for both
    // spellings.
    const std::string library = std::filesystem::canonical(TESK_MARKER_PLUGIN).string();
    const std::string marker = work.file("marker");
    // The same library by its absolute path and by a path climbing out of the studio folder.
    std::string climbing = "..";
    // One ".." for each "/" in the studio path, plus one more, climbs from the studio folder up to
    // the root, where extra ".." stay put; for a studio "/a/b/" this gives "../../../.." followed
    // by the library's absolute path.
    for (char c : std::string(TESK_TEST_STUDIO))
        if (c == '/')
            climbing += "/..";
    climbing += library;
    for (const std::string& named : {library, climbing}) {
        SCOPED_TRACE(named);
        // A hand-written project whose last text is the library path, with the path's length in
        // the single byte before it.
        const std::string project = work.write("outside.tsk", std::string("\0\0\0\0\x08*schema*\x01\0", 15)
                                                                  + std::string("\0\0\0\0\x01\0\0\0", 8) + "\x01X"
                                                                  + std::string(1, static_cast<char>(named.size()))
                                                                  + named);
        ::setenv("TESK_TEST_MARKER", marker.c_str(), 1);
        const Outcome refused = run({"--check", project});
        EXPECT_EQ(refused.status, 1);
        // The trust question is answered No, so the project is not opened and the library is not
        // loaded.
        EXPECT_EQ(refused.err, "The project names the Ovix file \"" + library
                                   + "\", which lies outside the studio folder. Loading it runs its code. Do you trust "
                                     "this file and wish to load it?\nFailed to open document.\n");
        EXPECT_FALSE(fileExists(marker));

        const Outcome allowed = run({"--check", project, "--allow-plugin-outside"});
        EXPECT_EQ(allowed.status, 1);  // loaded, but it is not a plug-in
        EXPECT_TRUE(fileExists(marker));
        // The marker and the variable are removed so the next spelling starts with no marker
        // present.
        std::filesystem::remove(marker);
        ::unsetenv("TESK_TEST_MARKER");
    }
}

}  // namespace
}  // namespace tesk::test
