#include "studio/core/expr/ExpressionEngine.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace tesk::test {
namespace {

// The application runs under the user's locale, where the decimal point may be a
// comma; expressions keep "." both in what they read and in what they produce.
TEST(ExpressionLocaleTest, NumbersIgnoreTheDecimalCommaOfTheLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"};
    bool switched = false;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
            switched = true;
            break;
        }
    }
    if (!switched) {
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }

    ExpressionEngine engine;
    engine.AddSystemVariables();
    std::string value;
    const bool ok = engine.Evaluate("7.0 / 2 + PI - PI", true, value);
    std::string coded;
    const bool converted = engine.Convert("1.5", coded);
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_TRUE(ok);
    EXPECT_EQ(value, "3.500000");
    EXPECT_EQ(engine.Variable(40, ExpressionEngine::SystemTable)->value, "3.141593");
    EXPECT_TRUE(converted);
    EXPECT_EQ(coded, "_1.5_");
}

}  // namespace
}  // namespace tesk::test
