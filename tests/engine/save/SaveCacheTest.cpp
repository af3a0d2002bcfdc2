/*
 * Checks the in-memory cache of typed values and its JSON form. One helper fills a cache with each
 * supported type and a second helper checks those values, so the same data serves the round trip
 * and the mistyped reads. Reads take a default that is returned when the key is absent or holds
 * another type, and they leave the cache unchanged. Loading from JSON either replaces the content
 * or fails and keeps what was there.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/save/SaveCache.h"
#include "support/LogCapture.h"

namespace {

using engine::LogLevel;
using engine::SaveCache;
using engine::Status;
using nlohmann::json;

// The values have gaps, so an enum stored by its position instead of its number would come back
// wrong.
enum class EnumTestLanguage { Undefined = 0, English = 10, Korean = 23 };

// Keep this in step with ExpectFilled, which expects exactly these eleven keys. The values lean on
// edges: both int limits, an empty string, an empty list, and text with non-ASCII bytes, quotes
// and a newline.
SaveCache FilledCache() {
    SaveCache cache;
    cache.SetInt("LEVEL_PROGRESS", 1003);
    cache.SetInt("NEGATIVE", std::numeric_limits<int32_t>::min());
    cache.SetInt("LARGEST", std::numeric_limits<int32_t>::max());
    cache.SetBool("IsMuteMusic", true);
    cache.SetBool("IsMuteSound", false);
    cache.SetString("SIGNIN_LASTDAY", "1700000000");
    cache.SetString("EMPTY", "");
    cache.SetString("UNICODE", "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4 \"quoted\"\n");
    cache.SetIntList("ARMED_WEAPONLIST", {7117, -1, 0, std::numeric_limits<int32_t>::max()});
    cache.SetIntList("NO_WEAPONS", {});
    cache.Set("CurrentLanguage", EnumTestLanguage::Korean);
    return cache;
}

// Every default passed here differs from the stored value, so a lost key cannot pass by falling
// back to its default.
void ExpectFilled(const SaveCache& cache) {
    EXPECT_EQ(cache.Count(), 11u);
    EXPECT_EQ(cache.GetInt("LEVEL_PROGRESS", 1001), 1003);
    EXPECT_EQ(cache.GetInt("NEGATIVE", 0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(cache.GetInt("LARGEST", 0), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(cache.GetBool("IsMuteMusic", false));
    EXPECT_FALSE(cache.GetBool("IsMuteSound", true));
    EXPECT_EQ(cache.GetString("SIGNIN_LASTDAY", "0"), "1700000000");
    EXPECT_EQ(cache.GetString("EMPTY", "x"), "");
    EXPECT_EQ(cache.GetString("UNICODE", ""), "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4 \"quoted\"\n");
    EXPECT_EQ(cache.GetIntList("ARMED_WEAPONLIST", {}),
              (std::vector<int32_t>{7117, -1, 0, std::numeric_limits<int32_t>::max()}));
    // An empty list is a stored value in its own right: the default {1} must not replace it.
    EXPECT_EQ(cache.GetIntList("NO_WEAPONS", {1}), std::vector<int32_t>{});
    EXPECT_EQ(cache.Get("CurrentLanguage", EnumTestLanguage::English), EnumTestLanguage::Korean);
}

TEST(SaveCacheTest, EveryTypeRoundTripsThroughJsonText) {
    SaveCache restored;
    // Going through dump and parse tests the actual text, not just the JSON object in memory.
    Status read = restored.FromJson(json::parse(FilledCache().ToJson().dump()));
    ASSERT_TRUE(read) << read.Error().Text();
    ExpectFilled(restored);
}

TEST(SaveCacheTest, AbsentKeysReadAsTheDefaultPassed) {
    SaveCache cache;
    EXPECT_EQ(cache.GetInt("LEVEL_PROGRESS", 1001), 1001);
    EXPECT_EQ(cache.Get<int32_t>("PLAYER_HEALTH", 5), 5);
    EXPECT_FALSE(cache.GetBool("ACCOUNT_LOGINED", false));
    EXPECT_EQ(cache.GetString("SIGNIN_LASTDAY", "0"), "0");
    // The default's type selects the type to read, here a list of ints and below an enum.
    EXPECT_EQ(cache.Get("ARMED_WEAPONLIST", std::vector<int32_t>{7117, 7117, 7117}),
              (std::vector<int32_t>{7117, 7117, 7117}));
    EXPECT_EQ(cache.Get("CurrentLanguage", EnumTestLanguage::English), EnumTestLanguage::English);
    EXPECT_EQ(cache.Count(), 0u) << "reading must not store the default";
}

TEST(SaveCacheTest, WrongTypeReadGivesDefaultAndWarnsNamingTheKey) {
    SaveCache cache = FilledCache();
    testsupport::ExpectErrors log({"using the default"});
    EXPECT_EQ(cache.GetInt("SIGNIN_LASTDAY", 7), 7);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"\"SIGNIN_LASTDAY\"", "string", "int"}));
    // The default is true so that it can be told from a failed read that yields false.
    EXPECT_TRUE(cache.GetBool("LEVEL_PROGRESS", true));
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"\"LEVEL_PROGRESS\"", "int", "bool"}));
    EXPECT_EQ(cache.GetString("ARMED_WEAPONLIST", "d"), "d");
    EXPECT_EQ(cache.GetIntList("IsMuteMusic", {3}), std::vector<int32_t>{3});
    EXPECT_EQ(cache.Get("UNICODE", EnumTestLanguage::English), EnumTestLanguage::English);
    // Five mistyped reads give five warnings. An enum read of a string counts as one of them.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5u);
    // The stored value is untouched by a mistyped read.
    EXPECT_EQ(cache.GetString("SIGNIN_LASTDAY", ""), "1700000000");
}

TEST(SaveCacheTest, SetReplacesAcrossTypesAndDeleteClearKeysWork) {
    SaveCache cache;
    cache.SetInt("A", 1);
    cache.SetString("A", "now a string");
    cache.SetBool("B", true);
    EXPECT_EQ(cache.GetString("A", ""), "now a string");
    // "A" was set twice with different types and is listed once, so the second set replaced the
    // entry.
    EXPECT_EQ(cache.Keys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(cache.Delete("A"));
    // Delete reports whether the key was there, so a second call returns false.
    EXPECT_FALSE(cache.Delete("A"));
    EXPECT_FALSE(cache.Has("A"));
    EXPECT_TRUE(cache.Has("B"));
    // Find gives a pointer that is null for an absent key, so it is checked before being
    // dereferenced below.
    ASSERT_NE(cache.Find("B"), nullptr);
    EXPECT_EQ(std::get<bool>(*cache.Find("B")), true);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
}

TEST(SaveCacheTest, MalformedDocumentIsRefusedNamingKeyAndFieldAndLeavesCacheAlone) {
    struct Case {
        const char* document;
        const char* expected;
    };
    // Each document is valid JSON, so parsing succeeds and the refusal comes from FromJson.
    // 2147483648 and -2147483649 lie one past either end of the 32-bit range, and 1.5 must be
    // refused rather than rounded. List items count from 0, so the "2" in [1, "2"] is item 1.
    const Case cases[] = {
        {R"([1, 2])", "not an object"},
        {R"({"K": 5})", "key \"K\": entry is not an object"},
        {R"({"K": {"value": 5}})", "key \"K\": field \"type\""},
        {R"({"K": {"type": "int"}})", "key \"K\": field \"value\" missing"},
        {R"({"K": {"type": "float", "value": 1.5}})", "unknown type \"float\""},
        {R"({"K": {"type": "int", "value": 2147483648}})",
         "key \"K\": field \"value\" is not a 32-bit integer"},
        {R"({"K": {"type": "int", "value": -2147483649}})", "not a 32-bit integer"},
        {R"({"K": {"type": "int", "value": 1.5}})", "not a 32-bit integer"},
        {R"({"K": {"type": "bool", "value": 1}})", "key \"K\": field \"value\" is not a boolean"},
        {R"({"K": {"type": "string", "value": 3}})", "is not a string"},
        {R"({"K": {"type": "intList", "value": [1, "2"]}})", "key \"K\": field \"value\" item 1"},
        {R"({"K": {"type": "intList", "value": 4}})", "is not a list"},
    };
    for (const auto& c : cases) {
        SaveCache cache;
        // One entry put in beforehand shows that a refused document neither clears the cache nor
        // leaves part of itself behind.
        cache.SetInt("KEPT", 9);
        Status read = cache.FromJson(json::parse(c.document));
        ASSERT_FALSE(read) << c.document;
        const std::string error = read.Error().Text();
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.document << " gave: " << error;
        EXPECT_EQ(cache.GetInt("KEPT", 0), 9) << c.document;
        EXPECT_EQ(cache.Count(), 1u) << c.document;
    }
}

} // namespace
