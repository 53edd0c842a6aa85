// Where the dialogs point the author after Check refused an expression.
#include "studio/core/expr/ExpressionErrorSpan.h"
#include "tests/core/expr/ExpressionFixture.h"

namespace tesk::test {
namespace {

struct SpanCase {
    const char* source;
    const char* marked;  // the text the span covers
};

class ErrorSpanTest : public ExpressionFixture, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(ErrorSpanTest, MarksThePartWhereTheErrorLies)
{
    const std::string source = GetParam().source;
    const ExpressionErrorSpan span = findErrorSpan(engine, source);
    ASSERT_LE(span.start + span.length, source.size());
    EXPECT_EQ(source.substr(span.start, span.length), GetParam().marked);
    EXPECT_TRUE(messages.shown.empty());  // probing shows nothing
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorSpanTest,
                         ::testing::Values(SpanCase{"x + nowhere * 2", "nowhere"},
                                           SpanCase{"mouseX > 1 and", "and"},
                                           SpanCase{"x + \"abc", "\"abc"},
                                           SpanCase{"abs(x + (1", "(1"},
                                           SpanCase{"x +", "x +"},
                                           // An operator the text ends on is unfinished, not wrong:
                                           // the operand that cannot follow is marked.
                                           SpanCase{"x = 1 && 2 3", "3"},
                                           SpanCase{"1 2", "2"},
                                           SpanCase{"(x + 1) 3", "3"},
                                           SpanCase{"(x + 1) * (2 nowhere)", "nowhere"},
                                           // An error before an unclosed string is the one marked.
                                           SpanCase{"nowhere + \"abc", "nowhere"},
                                           // A call's arguments are not tried one by one.
                                           SpanCase{"abs(x) nowhere", "nowhere"}));

TEST_F(ExpressionFixture, ProbingLeavesTheEngineAsItWas)
{
    findErrorSpan(engine, "x + nowhere");
    EXPECT_EQ(engine.messagePort(), &messages);
    EXPECT_FALSE(engine.HasError());
}

}  // namespace
}  // namespace tesk::test
