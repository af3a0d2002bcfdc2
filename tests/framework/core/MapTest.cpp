/*
 * Checks a map that keeps insertion order and can be read by key or by index, including what a
 * miss returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/Map.h"

namespace {

TEST(Map, KeepsTheFirstValueAndTheInsertionOrder) {
    Map<std::string, int> map;
    map.Add("a", 1);
    map.Add("b", 2);
    map.Add("c", 3);
    // Adding an existing key is ignored: "a" keeps both its value 1 and its place.
    map.Add("a", 9);
    EXPECT_EQ(map.Count(), 3);
    EXPECT_EQ(map.GetDataByKey("a"), 1);
    EXPECT_EQ(map.GetDataByIndex(0), 1);

    map.Remove("b");
    EXPECT_EQ(map.Count(), 2);
    // Removing "b" closes the gap, so "c" moves from index 2 to index 1.
    EXPECT_EQ(map.GetDataByIndex(1), 3);
    EXPECT_EQ(map.GetItemByIndex(1)->Key, "c");
    EXPECT_FALSE(map.ContainsKey("b"));
    map.Remove("b");
    EXPECT_EQ(map.Count(), 2);
}

TEST(Map, MissesGiveTheDefault) {
    Map<int, std::string*> map;
    std::string value = "x";
    map.Add(4, &value);
    EXPECT_EQ(map.GetDataByKey(5), nullptr);
    EXPECT_EQ(map.GetDataByIndex(map.Count()), nullptr);
    EXPECT_EQ(map.GetDataByIndex(-1), nullptr);
    EXPECT_EQ(map.GetItemByIndex(1), nullptr);
    EXPECT_EQ(map.DoGetItem(5), nullptr);
    EXPECT_EQ(map.DoGetItem(4)->Data, &value);
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_TRUE(map.GetDic().empty());
}

} // namespace
