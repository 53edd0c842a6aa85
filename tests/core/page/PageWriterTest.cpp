// Pages written out by hand, line by line, CR LF at every end.
#include "studio/core/actions/ActionTypes.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/PauseAction.h"
#include "studio/core/page/PageWriter.h"
#include "tesk/Version.h"
#include "tests/support/TestPluginProject.h"

namespace tesk::test {
namespace {

// Every page carries this comment line just before the applet element, with the product version in
// it.
const std::string kComment = std::string("<!-- This applet was created by VarekTesk Version ") + version::kProductVersion
    + ", using Ovix technology, a product of Varek (https://varek.example.com/tesk/) -->\r\n";
// Written inside the applet element when the NonJavaMessage option is not set, as in this fixture.
const std::string kNonJava =
    "<BLOCKQUOTE>\r\n<HR>\r\nYour browser is not Java capable and cannot display the project\r\n<HR>\r\n</BLOCKQUOTE>\r\n";
// Written after the applet element when PromotionButton is not set, except in a preview.
const std::string kPromotion =
    "<P>This page created with the help of <A HREF=\"https://varek.example.com/tesk/\"><IMG SRC=\"tesk.gif\" "
    "HEIGHT=31 WIDTH=88></A></P>\r\n";

// Pages without the script runtime, as the applet runtime alone plays them.
class PageWriterTest : public TestPluginProject {
protected:
    // ScriptRuntime 0 keeps the SCRIPT line out of every page unless a test turns it on.
    PageWriterTest() { settings.writeInt("Options", "ScriptRuntime", 0); }

    // Each call makes a new PageWriter over the same document and settings, so a failure in one
    // generation does not carry over to the next.
    PageText page(PageMode mode) { return PageWriter(*document, settings).generate(mode); }

    // start -> Pause 1 s -> Output "Hi" to the status line
    void pauseThenOutput()
    {
        auto& pause = add<PauseAction>(ActionType::Pause);
        // The comment's 1 s is duration 10, which the PageEnter value carries as 1000.
        pause.setDuration(10);
        auto& output = add<OutputAction>(ActionType::Output);
        output.setText("Hi");
        chain({&start(), &pause, &output});
    }

    void setOption(const std::string& name, const std::string& value) { settings.writeString("Options", name, value); }
};

TEST_F(PageWriterTest, FilePageOfTheWorkedExample)
{
    pauseThenOutput();
    const PageText result = page(PageMode::File);
    EXPECT_FALSE(result.failed);
    // A File page wraps the element in HTML and BODY tags, puts the non-Java message just before
    // </APPLET>, and puts the promotion after it.
    EXPECT_EQ(result.text, "<HTML>\r\n<BODY>\r\n" + kComment
                               + "<APPLET CODE=Tesk.class WIDTH=200 HEIGHT=120>\r\n"
                                 "<PARAM NAME=name VALUE=\"Anim\">\r\n"
                                 "<PARAM NAME=Images VALUE=\"\">\r\n"
                                 "<PARAM NAME=PageEnter VALUE=\")1000|,0~Hi\">\r\n"
                               + kNonJava + "</APPLET>\r\n" + kPromotion + "</BODY>\r\n</HTML>\r\n");
    // Generating a page does not mark the document modified.
    EXPECT_FALSE(document->isModified());
}

TEST_F(PageWriterTest, ConditionExample)
{
    addUserVariable("x");
    auto& condition = add<ConditionAction>(ActionType::Condition);
    condition.setExpression("x = 1");
    Action& stop = add(ActionType::Stop);
    auto& output = add<OutputAction>(ActionType::Output);
    output.setText("Hi");
    chain({&start(), &condition, &output});
    // The condition's target link branches to the Stop action, while its ordinary next action is
    // the output.
    condition.setConditionTargetLink(&stop);

    // Only the PageEnter value is checked here.
    const std::string text = page(PageMode::Applet).text;
    EXPECT_NE(text.find("<PARAM NAME=PageEnter VALUE=\"%e#%_1_~2|.|#,0~Hi\">\r\n"), std::string::npos) << text;
}

TEST_F(PageWriterTest, AppletElementAloneWithCodeBaseAndMarkupMessage)
{
    setOption("CodeBase", "classes/");
    // A NonJavaMessage is written as markup, not escaped, between the two rules of the blockquote.
    setOption("NonJavaMessage", "<B>No Java</B>");
    pauseThenOutput();
    // Applet mode writes no HTML or BODY tags, and CODEBASE follows CODE in quotes.
    EXPECT_EQ(page(PageMode::Applet).text,
              kComment
                  + "<APPLET CODE=Tesk.class CODEBASE=\"classes/\" WIDTH=200 HEIGHT=120>\r\n"
                    "<PARAM NAME=name VALUE=\"Anim\">\r\n"
                    "<PARAM NAME=Images VALUE=\"\">\r\n"
                    "<PARAM NAME=PageEnter VALUE=\")1000|,0~Hi\">\r\n"
                    "<BLOCKQUOTE>\r\n<HR>\r\n<B>No Java</B>\r\n<HR>\r\n</BLOCKQUOTE>\r\n"
                    "</APPLET>\r\n"
                  + kPromotion);
}

TEST_F(PageWriterTest, PreviewHasTitleAndPreviewParameterButNeitherCodeBaseNorPromotion)
{
    setOption("CodeBase", "classes/");
    setOption("NonJavaMessage", "");
    // Even with PromotionButton at 1 the preview shows no promotion, and the CodeBase is left out
    // as well.
    settings.writeInt("Options", "PromotionButton", 1);
    auto& sound = add<AudioAction>(ActionType::Audio);
    sound.setFile("/sounds/bell.au");
    InitRecord picture;
    // The picture's init record holds an image file, an empty sound and the text "p".
    picture.text("/images/one.gif").text("").text("p");
    Action& show = add(kPicture, &picture);
    chain({&start(), &sound, &show});

    // A preview adds a TITLE and, after the name, the Preview parameter; it keeps resources with
    // their full paths, and Audio comes before Images.
    EXPECT_EQ(page(PageMode::Preview).text,
              "<HTML>\r\n<TITLE>VarekTesk Preview</TITLE>\r\n<BODY>\r\n" + kComment
                  + "<APPLET CODE=Tesk.class WIDTH=200 HEIGHT=120>\r\n"
                    "<PARAM NAME=name VALUE=\"Anim\">\r\n"
                    "<PARAM NAME=Preview VALUE=1>\r\n"
                    "<PARAM NAME=Audio VALUE=\"/sounds/bell.au\">\r\n"
                    "<PARAM NAME=Images VALUE=\"/images/one.gif\">\r\n"
                    "<PARAM NAME=PageEnter VALUE=\"+0~0~0|70~p\">\r\n"
                    "</APPLET>\r\n</BODY>\r\n</HTML>\r\n");
}

TEST_F(PageWriterTest, FilePageNamesResourcesWithoutFolders)
{
    settings.writeInt("Options", "PromotionButton", 0);
    setOption("NonJavaMessage", "");
    InitRecord picture;
    // Here the picture's second text is a sound, which joins the audio action's file in the Audio
    // list.
    picture.text("/images/one.gif").text("/sounds/tick.au").text("");
    Action& show = add(kPicture, &picture);
    auto& sound = add<AudioAction>(ActionType::Audio);
    sound.setFile("/other/bell.au");
    chain({&start(), &show, &sound});

    // Outside a preview, resources are named by file name alone, and the Audio list follows chain
    // order: the picture's tick.au comes first, then bell.au.
    EXPECT_EQ(page(PageMode::Applet).text,
              kComment
                  + "<APPLET CODE=Tesk.class WIDTH=200 HEIGHT=120>\r\n"
                    "<PARAM NAME=name VALUE=\"Anim\">\r\n"
                    "<PARAM NAME=Audio VALUE=\"tick.au|bell.au\">\r\n"
                    "<PARAM NAME=Images VALUE=\"one.gif\">\r\n"
                    "<PARAM NAME=PageEnter VALUE=\"70~|+0~1~0\">\r\n"
                    "</APPLET>\r\n");
}

TEST_F(PageWriterTest, InsertedObjectsAreListedAndNumbered)
{
    // The plug-in library in the test studio folder, inserted three times.
    const std::string plugin = std::string(TESK_TEST_STUDIO) + "Tesk.ovix";
    std::vector<ObjectRecord*> inserted;
    for (const char* name : {"A", "B", "C"}) {
        ObjectRecord* record = document->insertObject(plugin);
        ASSERT_NE(record, nullptr);
        record->setName(name);
        // All three start at page index 0, and generating the page renumbers them.
        record->setPageIndex(0);
        inserted.push_back(record);
    }
    InitRecord picture;
    picture.text("").text("").text("on C");
    Action& show = add(kPicture, &picture, kPageEnter, inserted[2]);
    chain({&start(), &show});

    const std::string text = page(PageMode::Applet).text;
    // Ovixs lists the inserted objects' names, joined by "|", right after the name parameter.
    EXPECT_NE(text.find("<PARAM NAME=name VALUE=\"Anim\">\r\n<PARAM NAME=Ovixs VALUE=\"A|B|C\">\r\n"), std::string::npos)
        << text;
    // The header "!&7" (page index 3, type 20), its "&" written for HTML parsers.
    EXPECT_NE(text.find("<PARAM NAME=PageEnter VALUE=\"!&amp;7-1~on C\">\r\n"), std::string::npos) << text;
    // Generation numbers the objects 1, 2 and 3 in insertion order and stores those indexes in the
    // records themselves.
    EXPECT_EQ(inserted[0]->pageIndex(), 1);
    EXPECT_EQ(inserted[1]->pageIndex(), 2);
    EXPECT_EQ(inserted[2]->pageIndex(), 3);
}

TEST_F(PageWriterTest, NoObjectListWithoutInsertedObjects)
{
    pauseThenOutput();
    EXPECT_EQ(page(PageMode::File).text.find("Ovixs"), std::string::npos);
}

TEST_F(PageWriterTest, EventsWithoutAChainFromTheStartHaveNoParameter)
{
    // The third argument of add and the argument of start pick the event, as the comments beside
    // them name.
    add(ActionType::Stop);                   // PageEnter: an action, but not linked from the start
    Action& stop = add(ActionType::Stop, nullptr, 3);
    chain({&start(3), &stop});                // MouseDown
    Action& tick = add(ActionType::Stop, nullptr, 13);
    chain({&start(13), &tick});               // FrameEnd, the plug-in's event

    const std::string text = page(PageMode::Applet).text;
    // An event whose start has no chain gets no parameter, while a chain of one Stop action is
    // written as ".".
    EXPECT_EQ(text.find("PageEnter"), std::string::npos);
    EXPECT_NE(text.find("<PARAM NAME=MouseDown VALUE=\".\">\r\n<PARAM NAME=FrameEnd VALUE=\".\">\r\n"),
              std::string::npos)
        << text;
}

TEST_F(PageWriterTest, AFailedConditionStopsTheEventsThatFollow)
{
    auto& condition = add<ConditionAction>(ActionType::Condition);
    // The condition names a variable the project lacks, so its conversion fails.
    condition.setExpression("missing = 1");
    chain({&start(), &condition});
    Action& stop = add(ActionType::Stop, nullptr, 3);
    chain({&start(3), &stop});

    const PageText result = page(PageMode::Applet);
    // The page is marked failed and neither PageEnter nor the later MouseDown is written, yet the
    // applet element is still closed.
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.text.find("PageEnter"), std::string::npos);
    EXPECT_EQ(result.text.find("MouseDown"), std::string::npos);
    EXPECT_TRUE(result.text.find("</APPLET>\r\n") != std::string::npos);
    EXPECT_EQ(messages.texts().front(), "Syntax error.");
}

// The engine's flag tells only about the last conversion; a failure before a
// conversion that succeeds still makes the page unusable.
TEST_F(PageWriterTest, AFailureFollowedByASuccessStillFailsThePage)
{
    auto& broken = add<OutputAction>(ActionType::Output);
    // Text in braces that names nothing fails to convert; the "{1}" below converts.
    broken.setText("{nothing here}");
    auto& fine = add<OutputAction>(ActionType::Output);
    fine.setText("{1}");
    chain({&start(), &broken, &fine});
    Action& stop = add(ActionType::Stop, nullptr, 3);
    chain({&start(3), &stop});

    const PageText result = page(PageMode::File);
    EXPECT_TRUE(result.failed);
    // MouseDown, generated after the failure, is left out.
    EXPECT_EQ(result.text.find("MouseDown"), std::string::npos);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.texts().front(), "Syntax error.");

    // The next generation starts afresh.
    broken.setText("ok");
    messages.shown.clear();
    // With the broken text fixed, the page is no longer failed and no message is shown.
    EXPECT_FALSE(page(PageMode::File).failed);
    EXPECT_TRUE(messages.shown.empty());
}

// The script line after the applet element, from the CodeBase or, in a preview,
// from beside the page (the studio folder).
TEST_F(PageWriterTest, ScriptRuntimeLineAfterTheAppletElement)
{
    // ScriptRuntime 1 adds a SCRIPT line after </APPLET> and before the promotion.
    settings.writeInt("Options", "ScriptRuntime", 1);
    setOption("NonJavaMessage", "");
    pauseThenOutput();
    const std::string element = "<APPLET CODE=Tesk.class WIDTH=200 HEIGHT=120>\r\n"
                                "<PARAM NAME=name VALUE=\"Anim\">\r\n"
                                "<PARAM NAME=Images VALUE=\"\">\r\n"
                                "<PARAM NAME=PageEnter VALUE=\")1000|,0~Hi\">\r\n"
                                "</APPLET>\r\n";
    // Without a CodeBase, the script is taken from beside the page as "tesk.js".
    EXPECT_EQ(page(PageMode::File).text, "<HTML>\r\n<BODY>\r\n" + kComment + element
                                             + "<SCRIPT SRC=\"tesk.js\"></SCRIPT>\r\n" + kPromotion
                                             + "</BODY>\r\n</HTML>\r\n");

    // A CodeBase without a trailing slash gets one before "tesk.js".
    setOption("CodeBase", "classes");
    // The element's first line changes to carry CODEBASE, so only the lines after it are reused
    // from element.
    EXPECT_EQ(page(PageMode::Applet).text,
              kComment + "<APPLET CODE=Tesk.class CODEBASE=\"classes\" WIDTH=200 HEIGHT=120>\r\n"
                  + element.substr(element.find("\r\n") + 2) + "<SCRIPT SRC=\"classes/tesk.js\"></SCRIPT>\r\n"
                  + kPromotion);
    // The script source is escaped like any attribute value, so its & becomes &amp;.
    setOption("CodeBase", "https://example.com/a&b/");
    EXPECT_NE(page(PageMode::Applet).text.find("<SCRIPT SRC=\"https://example.com/a&amp;b/tesk.js\"></SCRIPT>\r\n"),
              std::string::npos);

    // A preview takes "tesk.js" from beside the page even with a CodeBase set, and it has no
    // promotion.
    EXPECT_EQ(page(PageMode::Preview).text, "<HTML>\r\n<TITLE>VarekTesk Preview</TITLE>\r\n<BODY>\r\n" + kComment
                                                + "<APPLET CODE=Tesk.class WIDTH=200 HEIGHT=120>\r\n"
                                                  "<PARAM NAME=name VALUE=\"Anim\">\r\n"
                                                  "<PARAM NAME=Preview VALUE=1>\r\n"
                                                  "<PARAM NAME=Images VALUE=\"\">\r\n"
                                                  "<PARAM NAME=PageEnter VALUE=\")1000|,0~Hi\">\r\n"
                                                  "</APPLET>\r\n<SCRIPT SRC=\"tesk.js\"></SCRIPT>\r\n"
                                                  "</BODY>\r\n</HTML>\r\n");
}

// Names, object lists, file names and action texts reach an HTML parser's reader
// as typed: " & < > are written as character references in attribute values.
TEST_F(PageWriterTest, ParameterValuesAreEscapedForHtmlParsers)
{
    settings.writeInt("Options", "PromotionButton", 0);
    setOption("NonJavaMessage", "");
    setOption("CodeBase", "a\"b");
    main().setName("My \"Anim\" & <Co>");
    ObjectRecord* other = document->insertObject(std::string(TESK_TEST_STUDIO) + "Tesk.ovix");
    ASSERT_NE(other, nullptr);
    other->setName("x&y");
    InitRecord picture;
    // The image's folder is dropped before its name is escaped.
    picture.text("/art/R&D <1>.gif").text("").text("");
    Action& show = add(kPicture, &picture);
    auto& output = add<OutputAction>(ActionType::Output);
    // In action text, each double quote becomes two apostrophes, as the expected value shows,
    // while & < > become character references.
    output.setText("a&b \"q\" <i>");
    auto& condition = add<ConditionAction>(ActionType::Condition);
    // The converted condition holds an & of its own, which is escaped with the rest.
    condition.setExpression("1 != 2");
    chain({&start(), &show, &output, &condition});

    EXPECT_EQ(page(PageMode::Applet).text,
              kComment
                  + "<APPLET CODE=Tesk.class CODEBASE=\"a&quot;b\" WIDTH=200 HEIGHT=120>\r\n"
                    "<PARAM NAME=name VALUE=\"My &quot;Anim&quot; &amp; &lt;Co&gt;\">\r\n"
                    "<PARAM NAME=Ovixs VALUE=\"x&amp;y\">\r\n"
                    "<PARAM NAME=Images VALUE=\"R&amp;D &lt;1&gt;.gif\">\r\n"
                    "<PARAM NAME=PageEnter VALUE=\"70~|,0~a&amp;b ''q'' &lt;i&gt;|%_1_&amp;_2_~-1|#\">\r\n"
                    "</APPLET>\r\n");
}

// Escapes are found wherever they fall: at the end of an eight-byte run, beside
// UTF-8 bytes, and in the last bytes of a value.
TEST_F(PageWriterTest, EscapesAreFoundAtEveryPosition)
{
    // Escapes fall at bytes 7, 15 and 22, and bytes 7 and 15 end the first two eight-byte runs.
    // The UTF-8 pair at 23 and 24 passes through unchanged, and the final < is byte 37 of 38.
    main().setName("abcdefg<ijklmno\"qrstuv&\xC3\xBCxyz>ABCDEFGH<");
    const std::string text = page(PageMode::Applet).text;
    EXPECT_NE(text.find("<PARAM NAME=name VALUE=\"abcdefg&lt;ijklmno&quot;qrstuv&amp;\xC3\xBCxyz&gt;ABCDEFGH&lt;\">\r\n"),
              std::string::npos)
        << text;
}

// A text with line breaks of its own is escaped as a whole.
TEST_F(PageWriterTest, ValuesWithLineBreaksAreEscapedWhole)
{
    setOption("NonJavaMessage", "");
    settings.writeInt("Options", "PromotionButton", 0);
    auto& output = add<OutputAction>(ActionType::Output);
    // The CR LF inside the text stays inside the one quoted value, which then spans two lines of
    // the page.
    output.setText("a\">\r\n<b & c");
    chain({&start(), &output});
    Action& stop = add(ActionType::Stop, nullptr, 3);
    chain({&start(3), &stop});
    // The quote before the break becomes two apostrophes and the > after it becomes &gt;.
    EXPECT_EQ(page(PageMode::Applet).text,
              kComment
                  + "<APPLET CODE=Tesk.class WIDTH=200 HEIGHT=120>\r\n"
                    "<PARAM NAME=name VALUE=\"Anim\">\r\n"
                    "<PARAM NAME=Images VALUE=\"\">\r\n"
                    "<PARAM NAME=PageEnter VALUE=\",0~a''&gt;\r\n&lt;b &amp; c\">\r\n"
                    "<PARAM NAME=MouseDown VALUE=\".\">\r\n"
                    "</APPLET>\r\n");
}

// A page that holds text other than ASCII declares that it is UTF-8; one that does
// not is unchanged.
TEST_F(PageWriterTest, NonAsciiPagesDeclareTheirEncoding)
{
    settings.writeInt("Options", "PromotionButton", 0);
    setOption("NonJavaMessage", "");
    // The literal is split so that the "e" is not read as part of the \x9F hex escape.
    main().setName("Gr\xC3\xBC\xC3\x9F" "e");
    // The META line comes right after <HTML>, before the TITLE; no PageEnter appears because
    // nothing is chained from the start.
    EXPECT_EQ(page(PageMode::Preview).text,
              "<HTML>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\r\n"
              "<TITLE>VarekTesk Preview</TITLE>\r\n<BODY>\r\n"
                  + kComment
                  + "<APPLET CODE=Tesk.class WIDTH=200 HEIGHT=120>\r\n"
                    "<PARAM NAME=name VALUE=\"Gr\xC3\xBC\xC3\x9F" "e\">\r\n"
                    "<PARAM NAME=Preview VALUE=1>\r\n"
                    "<PARAM NAME=Images VALUE=\"\">\r\n"
                    "</APPLET>\r\n</BODY>\r\n</HTML>\r\n");
    // An applet element on its own gets no META line, even with the same non-ASCII name.
    EXPECT_EQ(page(PageMode::Applet).text.find("<META"), std::string::npos);
}

}  // namespace
}  // namespace tesk::test
