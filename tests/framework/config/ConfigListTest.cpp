/*
 * Runs comma-separated texts through both list readers and compares each result with the expected
 * items. An item that is no int is dropped from the ints but stays among the strings.
 */
#include <gtest/gtest.h>

#include "framework/config/ConfigList.h"

namespace {

struct ListCase {
    const char* Text;
    std::vector<std::string> Strings;
    std::vector<int> Ints;
};

class ConfigListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ConfigListTest, DropsEmptyItemsAndIntsThatDoNotParse) {
    const ListCase& list = GetParam();
    EXPECT_EQ(ConfigList::Strings(list.Text), list.Strings);
    EXPECT_EQ(ConfigList::Ints(list.Text), list.Ints);
}

// Strings keep the blanks around an item and ints ignore them: " 4 " stays as it is but reads as
// 4. 9999999999 doesn't fit an int, so it is dropped like x and 2.5.
INSTANTIATE_TEST_SUITE_P(
    Lists, ConfigListTest,
    ::testing::Values(ListCase{"", {}, {}}, ListCase{",,", {}, {}}, ListCase{"7106", {"7106"}, {7106}},
                      ListCase{"1,,2", {"1", "2"}, {1, 2}}, ListCase{",1,2,", {"1", "2"}, {1, 2}},
                      ListCase{"3, 4 ,+5,-6", {"3", " 4 ", "+5", "-6"}, {3, 4, 5, -6}},
                      ListCase{"1,x,2.5,9999999999,7", {"1", "x", "2.5", "9999999999", "7"}, {1, 7}},
                      ListCase{"A,B", {"A", "B"}, {}}, ListCase{" , ", {" ", " "}, {}}));

} // namespace
