#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/JsonText.h"

namespace {

constexpr size_t NONE = std::string_view::npos;

// Where the depth cap trips: brackets inside strings never count, and a string ends at the
// first quote after an even run of backslashes.
TEST(JsonDepth, CountsOnlyTheBracketsOutsideStrings) {
    struct Case {
        std::string_view text;
        int maxDepth;
        size_t at;
    };
    const Case cases[] = {
        {R"([[1]])", 2, NONE},
        {R"([[1]])", 1, 1},
        {R"({"a": {"b": [2]}})", 2, 12},
        {R"(["[[[[", "{{{{"])", 1, NONE},
        {R"(["a\"[[[["])", 1, NONE},       // an escaped quote does not end the string
        {R"(["a\\", [[1]]])", 2, 9},       // an escaped backslash does: the brackets count
        {R"(["a\\\"[[", [1]])", 1, 12},    // three backslashes: the quote is escaped
        {R"(["unterminated [[[[)", 1, NONE}, // left to the parser to report
        {"", 1, NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::JsonTooDeepAt(c.text, c.maxDepth), c.at) << c.text;
}

} // namespace
