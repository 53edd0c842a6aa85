// The fake studio's parameter encoding, which the plug-in tests rely on.
#include "tests/plugin/FakeHost.h"

#include <gtest/gtest.h>

namespace tesk::test {
namespace {

// In the last case the tilde inside the braces is escaped while the "+2" after them stays plain;
// in the second the bar already after a backslash gets no second one.
TEST(FakeHostTest, EncodesParametersAsTheStudioDoes)
{
    struct Case {
        const char* text;
        bool last;
        const char* encoded;
    } const cases[] = {
        {"a|b", false, "a\\|b~"},
        {"a\\|b", true, "a\\|b|"},
        {"say \"hi\"", true, "say ''hi''|"},
        {"\"|", false, "''\\|~"},
        {"", false, "~"},
        {"{x~1}+2", true, "{x\\~1}+2|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FakeHost::encode(c.text, c.last), c.encoded) << c.text;
    // The header is the type plus 35 as one character.
    EXPECT_EQ(FakeHost::header(2), "%");
    EXPECT_EQ(FakeHost::header(20), "7");
}

}  // namespace
}  // namespace tesk::test
