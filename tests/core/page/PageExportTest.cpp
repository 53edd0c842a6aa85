// Saving pages, the clipboard and the browser preview, with fake desktop ports.
#include "studio/core/actions/ActionTypes.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/page/PageExport.h"
#include "studio/core/ports/BrowserPort.h"
#include "studio/core/ports/ClipboardPort.h"
#include "studio/core/ports/FileChooserPort.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPluginProject.h"

#include <cstdlib>
#include <optional>

namespace tesk::test {
namespace {

using Answer = MessagePort::Answer;

// Keeps the last text offered even when opens is false, and reports opens as the outcome.
class FakeClipboard : public ClipboardPort {
public:
    bool setText(const std::string& value) override
    {
        text = value;
        return opens;
    }
    bool opens = true;
    std::string text;
};

// Records every browser start and reports starts_ as its outcome, so a test can make the start
// fail.
class FakeBrowser : public BrowserPort {
public:
    struct Start {
        std::string command, location, folder, classPath, environmentClassPath;
        bool defaultHandler;
    };
    bool startProgram(const std::string& command, const std::string& location, const std::string& folder,
                      const std::string& classPath) override
    {
        // current() is read at the moment of the call, so environmentClassPath shows the CLASSPATH
        // in effect while the browser starts.
        starts.push_back({command, location, folder, classPath, current(), false});
        return starts_;
    }
    bool openWithDefaultHandler(const std::string& path, const std::string& folder, const std::string& classPath) override
    {
        // A default-handler start has no command, and its path goes in location so both kinds of
        // start compare alike.
        starts.push_back({{}, path, folder, classPath, current(), true});
        return starts_;
    }
    static std::string current()
    {
        const char* value = std::getenv("CLASSPATH");
        return value ? value : "<unset>";
    }
    bool starts_ = true;
    std::vector<Start> starts;
};

// Answers every save request with answer, which stays empty, meaning a cancelled chooser, until a
// test sets it; each request is kept for inspection.
class FakeFileChooser : public FileChooserPort {
public:
    std::optional<std::string> chooseSaveFile(const Request& request) override
    {
        requests.push_back(request);
        return answer;
    }
    std::optional<std::string> chooseOpenFile(const Request&) override { return std::nullopt; }
    std::optional<std::string> answer;
    std::vector<Request> requests;
};

// Restores CLASSPATH after a test that sets it.
class ClassPathGuard {
public:
    // m_set is declared before m_value and so is initialised first, which lets m_value's
    // initialiser depend on it.
    ClassPathGuard() : m_set(std::getenv("CLASSPATH") != nullptr), m_value(m_set ? std::getenv("CLASSPATH") : "") {}
    ~ClassPathGuard()
    {
        // A variable that was unset before the test is removed again rather than left set to an
        // empty string.
        if (m_set)
            ::setenv("CLASSPATH", m_value.c_str(), 1);
        else
            ::unsetenv("CLASSPATH");
    }

private:
    bool m_set;
    std::string m_value;
};

class PageExportTest : public TestPluginProject {
protected:
    // The project is start -> Output "Hi" with no promotion, no non-Java message and no script
    // runtime, so a saved page ends with kAppletBody followed directly by the closing BODY and
    // HTML tags.
    PageExportTest()
    {
        auto& output = add<OutputAction>(ActionType::Output);
        output.setText("Hi");
        chain({&start(), &output});
        settings.writeInt("Options", "PromotionButton", 0);
        settings.writeString("Options", "NonJavaMessage", "");
        settings.writeInt("Options", "ScriptRuntime", 0);
    }

    PageExport exporter()
    {
        // Each call builds fresh ports, so a setting written between two calls, as in the browser
        // tests, takes effect on the next export.
        ExportPorts ports(messages, settings);
        ports.clipboard = &clipboard;
        ports.browser = &browser;
        ports.files = &chooser;
        ports.showResources = [this] { ++resourcesShown; };
        ports.studioFolder = studio.path();
        return PageExport(*document, ports);
    }

    void breakTheExpression()
    {
        auto& broken = add<OutputAction>(ActionType::Output);
        broken.setText("{nothing}");
        // Appended after the "Hi" output; converting "{nothing}" fails with "Syntax error."
        start().next()->setNext(&broken);
    }

    TempFolder studio;
    FakeClipboard clipboard;
    FakeBrowser browser;
    FakeFileChooser chooser;
    int resourcesShown = 0;
};

// The applet element that both the saved page and the clipboard text carry for the fixture's
// project.
const std::string kAppletBody =
    "<APPLET CODE=Tesk.class WIDTH=200 HEIGHT=120>\r\n<PARAM NAME=name VALUE=\"Anim\">\r\n"
    "<PARAM NAME=Images VALUE=\"\">\r\n<PARAM NAME=PageEnter VALUE=\",0~Hi\">\r\n</APPLET>\r\n";

TEST_F(PageExportTest, CreateHtmlFileWritesThePageAndOffersTheResources)
{
    const std::string path = studio.file("page.html");
    chooser.answer = path;
    // Yes answers the resources question, which leads to one call of showResources.
    messages.answerNext(Answer::Yes);
    EXPECT_EQ(exporter().createHtmlFile(), 1);

    const std::string page = readFile(path);
    EXPECT_EQ(page.rfind("<HTML>\r\n<BODY>\r\n<!-- This applet was created by VarekTesk", 0), 0u) << page;
    EXPECT_NE(page.find(kAppletBody + "</BODY>\r\n</HTML>\r\n"), std::string::npos) << page;
    // A successful save stores the page's path in the document without marking the document
    // modified.
    EXPECT_EQ(document->htmlPagePath(), path);
    EXPECT_FALSE(document->isModified());
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].defaultExtension, "html");
    // The filter holds description and pattern pairs separated by "|" and closed by "||".
    EXPECT_EQ(chooser.requests[0].filter, "HTML Files (*.html, *.htm)|*.htm;*.html|All Files (*.*)|*.*||");
    EXPECT_TRUE(chooser.requests[0].confirmOverwrite);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Don't forget to copy any resources this project requires. Do you wish to view the resources now?");
    EXPECT_EQ(messages.shown[0].buttons, MessagePort::Buttons::YesNo);
    EXPECT_EQ(messages.shown[0].icon, MessagePort::Icon::Question);
    EXPECT_EQ(messages.shown[0].defaultAnswer, MessagePort::Answer::No);
    EXPECT_EQ(resourcesShown, 1);
}

TEST_F(PageExportTest, CancellingTheChooserWritesAndAsksNothing)
{
    document->setPathName("/projects/show.tsk");
    document->setHtmlPagePath("/old/page.html");
    // A cancelled chooser makes createHtmlFile return 0; the chooser was offered the existing
    // page's path.
    EXPECT_EQ(exporter().createHtmlFile(), 0);
    EXPECT_EQ(chooser.requests.at(0).initialPath, "/old/page.html");
    // Without a page yet, the chooser opens in the project's folder.
    document->setHtmlPagePath("");
    // Without a page path, the initial folder is the project path cut after its last slash, here
    // "/projects/".
    EXPECT_EQ(exporter().createHtmlFile(), 0);
    EXPECT_EQ(chooser.requests.at(1).initialPath, "");
    EXPECT_EQ(chooser.requests.at(1).initialFolder, "/projects/");
    document->setHtmlPagePath("/old/page.html");
    EXPECT_EQ(document->htmlPagePath(), "/old/page.html");
    // Neither cancelled save asked the resources question.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PageExportTest, AFailingExpressionLeavesAnExistingPageAsItWas)
{
    breakTheExpression();
    std::string path = studio.write("page.html", "previous");
    // Returns 0 and leaves the previous contents, so no page is written when generation fails.
    EXPECT_EQ(exporter().saveHtml(path, false, false, true), 0);
    EXPECT_EQ(readFile(path), "previous");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Syntax error."});
}

TEST_F(PageExportTest, AnUnwritablePageIsReported)
{
    // The folders do not exist, so opening the file for writing fails.
    std::string path = studio.file("no/such/folder/page.html");
    EXPECT_EQ(exporter().saveHtml(path, false, false, true), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(path), std::string::npos);
    EXPECT_EQ(messages.shown[0].icon, MessagePort::Icon::Exclamation);
}

TEST_F(PageExportTest, ClipboardGetsTheAppletElementAlone)
{
    // The resources question is answered No, so showResources is not called.
    messages.answerNext(Answer::No);
    exporter().copyHtmlToClipboard();
    // The clipboard text starts with the comment and ends with the applet element, with no HTML or
    // BODY tags around them.
    EXPECT_EQ(clipboard.text.rfind("<!-- This applet was created by VarekTesk", 0), 0u);
    EXPECT_NE(clipboard.text.find("-->\r\n" + kAppletBody), std::string::npos) << clipboard.text;
    EXPECT_TRUE(clipboard.text.size() >= kAppletBody.size()
                && clipboard.text.compare(clipboard.text.size() - kAppletBody.size(), kAppletBody.size(), kAppletBody) == 0);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"The relevant HTML segment has been copied to the clipboard. You may now paste "
                                       "this into a HTML file editor. Don't forget to copy any resources this project "
                                       "requires. Do you wish to view the resources now?"});
    EXPECT_EQ(messages.shown[0].defaultAnswer, MessagePort::Answer::No);
    EXPECT_EQ(resourcesShown, 0);
}

TEST_F(PageExportTest, ClipboardThatCannotBeOpened)
{
    // A clipboard that refuses the text gets a plain error without an icon, and no resources
    // question follows.
    clipboard.opens = false;
    exporter().copyHtmlToClipboard();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Failed to open Clipboard!");
    EXPECT_EQ(messages.shown[0].icon, MessagePort::Icon::None);
}

TEST_F(PageExportTest, ClipboardStaysUntouchedWhenAnExpressionFails)
{
    breakTheExpression();
    exporter().copyHtmlToClipboard();
    // The clipboard is never offered text when generation fails.
    EXPECT_EQ(clipboard.text, "");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Syntax error."});
}

TEST_F(PageExportTest, PreviewWithTheDefaultHandler)
{
    // The guard restores CLASSPATH when the test ends, whatever the test sets here.
    ClassPathGuard guard;
    ::setenv("CLASSPATH", "/opt/java/lib", 1);
    settings.writeString("Options", "CodeBase", "classes/");
    // With no Browser option set, the preview opens through the default handler.
    EXPECT_TRUE(exporter().browserPreview());

    const std::string preview = studio.file("~Tesk.html");
    const std::string page = readFile(preview);
    EXPECT_NE(page.find("<PARAM NAME=Preview VALUE=1>\r\n"), std::string::npos);
    // The CodeBase option set above is left out of the preview page.
    EXPECT_EQ(page.find("CODEBASE"), std::string::npos);
    ASSERT_EQ(browser.starts.size(), 1u);
    EXPECT_TRUE(browser.starts[0].defaultHandler);
    EXPECT_EQ(browser.starts[0].location, preview);
    EXPECT_EQ(browser.starts[0].folder, studio.path());
    // The class path passed to the browser is the studio folder, a colon, and the inherited
    // CLASSPATH; the environment itself is unchanged both during and after the start.
    EXPECT_EQ(browser.starts[0].classPath, studio.path() + ":/opt/java/lib");
    EXPECT_EQ(browser.starts[0].environmentClassPath, "/opt/java/lib");
    EXPECT_EQ(std::string(std::getenv("CLASSPATH")), "/opt/java/lib");
    EXPECT_TRUE(messages.shown.empty());
    // After the preview, the Hints/Editing value reads 1.
    EXPECT_EQ(settings.readInt("Hints", "Editing", 0), 1);
}

TEST_F(PageExportTest, PreviewWithABrowserCommand)
{
    ClassPathGuard guard;
    ::unsetenv("CLASSPATH");
    // A Browser command makes the preview start that program with the page's location.
    settings.writeString("Options", "Browser", "/usr/bin/web browser");
    settings.writeInt("Hints", "Editing", 2);
    EXPECT_TRUE(exporter().browserPreview());
    // BrowserLocal 1 passes the plain path instead of a file URL.
    settings.writeInt("Options", "BrowserLocal", 1);
    EXPECT_TRUE(exporter().browserPreview());

    ASSERT_EQ(browser.starts.size(), 2u);
    EXPECT_FALSE(browser.starts[0].defaultHandler);
    EXPECT_EQ(browser.starts[0].command, "/usr/bin/web browser");
    EXPECT_EQ(browser.starts[0].location, "file://" + studio.path() + "~Tesk.html");
    // With CLASSPATH unset, the class path is the studio folder alone, and CLASSPATH stays unset.
    EXPECT_EQ(browser.starts[0].classPath, studio.path());
    EXPECT_EQ(browser.starts[1].location, studio.path() + "~Tesk.html");
    EXPECT_EQ(std::getenv("CLASSPATH"), nullptr);
    // An Editing hint already at 2 is left as it was.
    EXPECT_EQ(settings.readInt("Hints", "Editing", 0), 2);
}

TEST_F(PageExportTest, PreviewWhoseBrowserDoesNotStart)
{
    // The fake browser reports a failed start, so browserPreview returns false and shows its
    // message with the stop icon.
    browser.starts_ = false;
    EXPECT_FALSE(exporter().browserPreview());
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"There was a problem starting the browser! Make sure the path  to the browser is "
                                       "set correctly, and there is enough memory."});
    EXPECT_EQ(messages.shown[0].icon, MessagePort::Icon::Stop);
}

TEST_F(PageExportTest, PreviewThatCannotBeWrittenStartsNoBrowser)
{
    breakTheExpression();
    // A failing expression stops the preview before any page is written or any browser is started.
    EXPECT_FALSE(exporter().browserPreview());
    EXPECT_TRUE(browser.starts.empty());
    EXPECT_FALSE(fileExists(studio.file("~Tesk.html")));
}

TEST_F(PageExportTest, FileUrls)
{
    EXPECT_EQ(PageExport::fileUrl("/home/a/~Tesk.html"), "file:///home/a/~Tesk.html");
    // Space, % and # are percent-encoded, while "/" and "~" stay as they are.
    EXPECT_EQ(PageExport::fileUrl("/home/my pages/50%#.html"), "file:///home/my%20pages/50%25%23.html");
    // An empty inherited class path adds no colon.
    EXPECT_EQ(PageExport::classPath("/studio/", ""), "/studio/");
    EXPECT_EQ(PageExport::classPath("/studio/", "a.jar:b"), "/studio/:a.jar:b");
}

}  // namespace
}  // namespace tesk::test
