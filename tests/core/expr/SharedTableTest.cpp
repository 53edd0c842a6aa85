// The table of coded expressions that the script runtime's tests run as well, so
// that the two evaluators give the same values.
#include "studio/core/expr/ExpressionEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace tesk {
namespace {

// One table entry: its line in the file, for failure messages, then the source, coded and value
// columns.
struct Row {
    int line = 0;
    std::string source;
    std::string coded;
    std::string value;
};

std::vector<Row> readTable()
{
    // The table path comes from TESK_EXPRESSION_TABLE; the columns are separated by tabs, and
    // empty lines and lines starting with '#' are skipped.
    std::ifstream in(TESK_EXPRESSION_TABLE, std::ios::binary);
    std::vector<Row> rows;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#')
            continue;
        const std::size_t first = text.find('\t');
        const std::size_t second = first == std::string::npos ? first : text.find('\t', first + 1);
        if (second == std::string::npos) {
            ADD_FAILURE() << "line " << line << " has fewer than three columns";
            continue;
        }
        // The third column runs to the end of the line, so it may itself contain tabs.
        rows.push_back({line, text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)});
    }
    return rows;
}

TEST(SharedExpressionTable, ConvertsAndEvaluatesEveryRow)
{
    const std::vector<Row> rows = readTable();
    // This also fails when the file could not be opened, since reading then yields no rows.
    ASSERT_GT(rows.size(), 50u);
    ExpressionEngine engine;
    engine.AddSystemVariables();
    for (const Row& row : rows) {
        std::string coded;
        engine.Convert(row.source, coded);
        EXPECT_EQ(coded, row.coded) << "line " << row.line << ": " << row.source;
        std::string value;
        // Evaluates the table's coded column, not the converted result, so a conversion mismatch
        // does not hide the value check; return values are ignored and only the strings are
        // compared.
        engine.Evaluate(row.coded, false, value);
        EXPECT_EQ(value, row.value) << "line " << row.line << ": " << row.source;
    }
}

}  // namespace
}  // namespace tesk
