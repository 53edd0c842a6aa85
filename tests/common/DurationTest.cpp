/*
 * Tests the duration helpers, which work in tenths of a second: FormatDuration renders "MM:SS.t",
 * SplitDuration breaks tenths into minutes, seconds and tenths, and JoinDuration builds tenths
 * back from the parts. Negative input is expected to come out as zero.
 */
#include "common/duration/Duration.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

TEST(Duration, FormatsMinutesSecondsAndTenths)
{
    // 754 tenths are 75.4 s, so 1 minute and 15.4 s; 36000 are 60 minutes, still shown in the
    // minutes field; -5 is shown as zero.
    const std::pair<int, const char*> cases[] = {
        {754, "01:15.4"}, {36000, "60:00.0"}, {0, "00:00.0"}, {6000, "10:00.0"},
        {35999, "59:59.9"}, {-5, "00:00.0"}, {655, "01:05.5"},
    };
    for (const auto& [tenths, text] : cases)
        EXPECT_EQ(FormatDuration(tenths), text) << tenths;
}

TEST(Duration, SplitsAndJoins)
{
    // 599 tenths are 59.9 s; 600 is exactly one minute.
    EXPECT_EQ(SplitDuration(599), (DurationParts{0, 59, 9}));
    EXPECT_EQ(SplitDuration(600), (DurationParts{1, 0, 0}));
    EXPECT_EQ(SplitDuration(0), (DurationParts{0, 0, 0}));
    EXPECT_EQ(SplitDuration(-1), (DurationParts{0, 0, 0}));
    EXPECT_EQ(JoinDuration(59, 59, 9), 35999);
    // Splitting and joining again must give back each value unchanged.
    for (int tenths : {1, 599, 600, 754, 36000})
        EXPECT_EQ(JoinDuration(SplitDuration(tenths).minutes, SplitDuration(tenths).seconds, SplitDuration(tenths).tenths),
                  tenths);
}

}  // namespace
}  // namespace tesk
