/*
 * Checks how the command line is read before anything runs. parse turns an argument list into a
 * command together with its project, output, folder, page, page mode and replace flag, or else
 * into an error text. isCommandLineRequest looks at argc and argv and decides whether the studio
 * window starts or the headless command line takes the run. CommandLineMessagePort answers the
 * questions the command line would otherwise show in dialogs, writing each one to an error stream
 * with an optional context prefix.
 */
#include "studio/core/cli/CommandLineArguments.h"
#include "studio/core/cli/CommandLineMessagePort.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tesk::test {
namespace {

using Command = CommandLineArguments::Command;

TEST(CommandLineArgumentsTest, UsableCommands)
{
    struct Case {
        std::vector<std::string> args;
        Command command;
        std::string project, output, folder, page;
        int mode;
        bool replace;
    };
    // The page mode follows the --mode word: file is 0, which is also the value when --mode is
    // absent, preview is 1 and applet is 2; options may come before the command, and for --resave
    // the second name is kept as the output.
    const Case cases[] = {
        {{"--write-page", "p.tsk"}, Command::WritePage, "p.tsk", "", "", "", 0, false},
        {{"--write-page", "p.tsk", "--mode", "preview", "-o", "out.html"}, Command::WritePage, "p.tsk", "out.html", "", "", 1, false},
        {{"--mode", "applet", "--write-page", "p.tsk"}, Command::WritePage, "p.tsk", "", "", "", 2, false},
        {{"--write-page", "p.tsk", "--mode", "file"}, Command::WritePage, "p.tsk", "", "", "", 0, false},
        {{"--publish", "p.tsk", "site", "--page", "index.html", "--replace"}, Command::Publish, "p.tsk", "", "site", "index.html", 0, true},
        {{"--publish", "p.tsk", "site"}, Command::Publish, "p.tsk", "", "site", "", 0, false},
        {{"--check", "p.tsk"}, Command::Check, "p.tsk", "", "", "", 0, false},
        {{"--resave", "p.tsk", "q.tsk"}, Command::Resave, "p.tsk", "q.tsk", "", "", 0, false},
    };
    for (const Case& c : cases) {
        // The first and last arguments are enough to tell the rows apart when a case fails.
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        const CommandLineArguments parsed = CommandLineArguments::parse(c.args);
        EXPECT_TRUE(parsed.usable()) << parsed.error;
        EXPECT_EQ(parsed.command, c.command);
        EXPECT_EQ(parsed.project, c.project);
        EXPECT_EQ(parsed.output, c.output);
        EXPECT_EQ(parsed.folder, c.folder);
        EXPECT_EQ(parsed.page, c.page);
        EXPECT_EQ(parsed.pageMode, c.mode);
        EXPECT_EQ(parsed.replace, c.replace);
    }
}

TEST(CommandLineArgumentsTest, RefusedCommands)
{
    // Refused here: no command at all, a bare project, a command missing its names or given one
    // too many, a --mode word outside the three, an option without its value, and options that do
    // not belong to the command, including a second command and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"p.tsk"},
        {"--write-page"},
        {"--write-page", "a.tsk", "b.tsk"},
        {"--write-page", "p.tsk", "--mode", "html"},
        {"--write-page", "p.tsk", "--mode"},
        {"--write-page", "p.tsk", "-o"},
        {"--publish", "p.tsk"},
        {"--publish", "p.tsk", "site", "--page"},
        {"--check", "p.tsk", "--replace"},
        {"--check", "p.tsk", "-o", "x"},
        {"--resave", "p.tsk"},
        {"--check", "p.tsk", "--resave", "a", "b"},
        {"--check", "p.tsk", "--verbose"},
    };
    for (const auto& args : cases) {
        const CommandLineArguments parsed = CommandLineArguments::parse(args);
        // A refused parse must also carry an error text for the command line to print.
        EXPECT_FALSE(parsed.usable()) << ::testing::PrintToString(args);
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CommandLineArgumentsTest, OnlyProjectsAndStudioOptionsStartTheStudio)
{
    // Bare project names and studio options start the studio, whatever the option's letter case
    // (--NO-TIPS) and including options with a following value or one after "="; any command,
    // help, version, unknown option or command-only option makes it a command-line request, even
    // beside studio options.
    const struct {
        std::vector<const char*> argv;
        bool startsStudio;
    } cases[] = {
        {{"Tesk"}, true},
        {{"Tesk", "p.tsk", "q.tsk"}, true},
        {{"Tesk", "--no-splash", "--NO-TIPS", "p.tsk"}, true},
        {{"Tesk", "/p", "p.tsk"}, true},
        {{"Tesk", "-platform", "offscreen", "p.tsk"}, true},
        {{"Tesk", "--style=fusion", "-reverse"}, true},
        {{"Tesk", "--check", "p.tsk", "-platform", "xcb"}, false},
        {{"Tesk", "--check", "p.tsk"}, false},
        {{"Tesk", "--help"}, false},
        {{"Tesk", "p.tsk", "-h"}, false},
        {{"Tesk", "--version"}, false},
        {{"Tesk", "--bogus"}, false},
        {{"Tesk", "--mode", "file"}, false},
        {{"Tesk", "p.tsk", "--replace"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandLineArguments::isCommandLineRequest(static_cast<int>(c.argv.size()), c.argv.data()),
                  !c.startsStudio)
            << ::testing::PrintToString(std::vector<std::string>(c.argv.begin(), c.argv.end()));
    }
    // --help outranks a command given before it, --version wins beside an unknown option, and
    // --allow-plugin-outside is read as a flag alongside --resave.
    EXPECT_EQ(CommandLineArguments::parse({"--check", "p.tsk", "--help"}).command, Command::Help);
    EXPECT_EQ(CommandLineArguments::parse({"--version", "--bogus"}).command, Command::Version);
    EXPECT_TRUE(CommandLineArguments::parse({"--resave", "a", "b", "--allow-plugin-outside"}).allowPluginOutside);
}

TEST(CommandLineMessagePortTest, QuestionsGetTheirRuleOrTheAnswerThatChangesNothing)
{
    using Answer = MessagePort::Answer;
    using Buttons = MessagePort::Buttons;
    using Icon = MessagePort::Icon;
    std::ostringstream err;
    CommandLineMessagePort port(err);
    // The rule's %1 matched '/x' here, so that message gets Ignore; the double space has to match
    // the message text exactly.
    port.addRule("File  '%1' is missing!", Answer::Ignore);
    port.setContext("Here: ");

    EXPECT_EQ(port.showMessage("File  '/x' is missing!", Icon::Exclamation, Buttons::AbortRetryIgnore), Answer::Ignore);
    // Without a rule, each question gets the answer that leaves things as they are: Abort for
    // AbortRetryIgnore, No for YesNo, Cancel whenever a Cancel button exists, and Ok for a lone
    // Ok.
    EXPECT_EQ(port.showMessage("Unable to copy file 'a' to 'b'!", Icon::Exclamation, Buttons::AbortRetryIgnore),
              Answer::Abort);
    EXPECT_EQ(port.showMessage("Create it?", Icon::Question, Buttons::YesNo), Answer::No);
    EXPECT_EQ(port.showMessage("Replace it?", Icon::Question, Buttons::YesNoCancel), Answer::Cancel);
    EXPECT_EQ(port.showMessage("Find it?", Icon::Stop, Buttons::OkCancel), Answer::Cancel);
    EXPECT_EQ(port.showMessage("Again?", Icon::Stop, Buttons::RetryCancel), Answer::Cancel);
    // Clearing the context drops the prefix from later lines, and shownCount counts every message,
    // whether a rule answered it or not.
    port.setContext({});
    EXPECT_EQ(port.showMessage("Syntax error.", Icon::Exclamation, Buttons::Ok), Answer::Ok);
    EXPECT_EQ(port.shownCount(), 7);
    EXPECT_EQ(err.str(),
              "Here: File  '/x' is missing!\n"
              "Here: Unable to copy file 'a' to 'b'!\n"
              "Here: Create it?\n"
              "Here: Replace it?\n"
              "Here: Find it?\n"
              "Here: Again?\n"
              "Syntax error.\n");
}

}  // namespace
}  // namespace tesk::test
