/*
 * Checks the way of an analytics record from the hub to its three kits, using a memory sink that
 * lists what each kit sent. A test usually calls Start, takes a record from Alloc, adds parameters
 * and gives it back through TrackEvent or SetUserData, then searches the sink by kit, kind and
 * name. Records come from a shared pool, so handing one over also ends its use by the caller. The
 * other tests cover persistence across restarts, switched-off kits, the default file sink and the
 * loading of the token table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/services/JsonLinesAnalyticsSink.h"
#include "services/EventTrackPool.h"
#include "services/FirstAttributionKit.h"
#include "services/ProductAnalyticsKit.h"
#include "services/SecondAttributionKit.h"
#include "services/TrackDefine.h"
#include "services/TrackParamDefine.h"
#include "services/TrackPropertyDefine.h"
#include "support/LogCapture.h"
#include "tests/services/AnalyticsTestSupport.h"

namespace {

using engine::AnalyticsValue;

// Accepts a null entry and returns null for an unknown key, so the result can go straight into
// Holds and a missing parameter fails the expectation instead of crashing.
const AnalyticsValue* Param(const engine::AnalyticsEntry* entry, std::string_view key) {
    return entry ? entry->Params.Find(key) : nullptr;
}

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lowercase hex, y one of 8, 9, a, b.
bool IsGuid(const std::string& text) {
    // The length is tested first, which makes the fixed positions 14 and 19 valid to read.
    if (text.size() != 36 || text[14] != '4' ||
        std::string_view("89ab").find(text[19]) == std::string_view::npos)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23; 32 digits and
        // 4 dashes make the 36 characters.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// The stored type has to match as well as the value: an int64_t 5 is neither the text "5" nor the
// double 5.0. T is named by the caller, so a plain literal can be passed for a std::string.
template <class T> bool Holds(const AnalyticsValue* value, const T& expected) {
    return value && std::holds_alternative<T>(*value) && std::get<T>(*value) == expected;
}

} // namespace

TEST_F(AnalyticsTest, AnEventReachesEachKitWithItsParametersAsThatKitTakesThem) {
    Start();
    struct Case {
        const char* event;
        bool toSecondKit; // only events with a token in the table
    };
    // The second event has no entry in the token table, so it must reach the first and the product
    // kit but not the second.
    for (const Case& c : {Case{TrackDefine::LEVEL_FINISH, true}, Case{TrackDefine::DIZUD_IAP, false}}) {
        // Drops the entries of the start and of the round before, so the exact counts below refer
        // to one event.
        _sink->Clear();
        EventTrackData* data = TrackHelper::Alloc(c.event);
        ASSERT_NE(data, nullptr);
        data->AddData(TrackParamDefine::LEVEL_STATUS, "success");
        data->AddData(TrackParamDefine::PLAYER_HEALTH, 5);
        data->AddData(TrackParamDefine::VALUE, 0.25);
        TrackHelper::TrackEvent(c.event, data);
        SCOPED_TRACE(c.event);

        EXPECT_TRUE(Logged(std::string("send event :") + c.event));
        auto first = _sink->Find(FirstAttributionKit::KIT_NAME, "event", c.event);
        ASSERT_EQ(first.size(), 1u);
        // The first kit takes everything as text: the int 5 arrives as "5" and the double 0.25 as
        // "0.25".
        EXPECT_TRUE(Holds<std::string>(Param(first[0], "level_status"), "success"));
        EXPECT_TRUE(Holds<std::string>(Param(first[0], "player_health"), "5"));
        EXPECT_TRUE(Holds<std::string>(Param(first[0], "value"), "0.25"));

        auto second = _sink->Find(SecondAttributionKit::KIT_NAME, "event");
        ASSERT_EQ(second.size(), c.toSecondKit ? 1u : 0u);
        if (c.toSecondKit) {
            // The second kit sends the event under its token, not under its name.
            EXPECT_EQ(second[0]->Name, FINISH_TOKEN);
            ASSERT_EQ(second[0]->Params.Size(), 3u);
            EXPECT_EQ(second[0]->Params.begin()->first, "level_status"); // partner parameters in order
            EXPECT_TRUE(Holds<std::string>(Param(second[0], "player_health"), "5"));
        }

        auto product = _sink->Find(ProductAnalyticsKit::KIT_NAME, "track", c.event);
        ASSERT_EQ(product.size(), 1u);
        EXPECT_TRUE(Holds<std::string>(Param(product[0], "level_status"), "success"));
        // The product kit keeps the types: the int is widened to int64_t and the double stays a
        // double.
        EXPECT_TRUE(Holds<int64_t>(Param(product[0], "player_health"), 5));
        EXPECT_TRUE(Holds<double>(Param(product[0], "value"), 0.25));
        // Expected to be 1 in both rounds, so one tracked event means one flush and Clear restarts
        // the count.
        EXPECT_EQ(_sink->FlushCount(), 1);
    }
    // Both records went back to the pool.
    EXPECT_EQ(EventTrackPool::Instance()->UsingCount<EventTrackData>(), 0u);
}

TEST_F(AnalyticsTest, AKeyAddedTwiceKeepsItsLastValueInBothMaps) {
    Start();
    EventTrackData* data = TrackHelper::Alloc(TrackDefine::RESOURCE_GAIN);
    ASSERT_NE(data, nullptr);
    // Each AddData feeds two maps, one holding text and one holding typed values; the repeated key
    // has to be replaced in both.
    data->AddData(TrackParamDefine::AMOUNT, 10);
    data->AddData(TrackParamDefine::RESOURCE_TYPE, "coin");
    data->AddData(TrackParamDefine::AMOUNT, 250);
    // Three calls but two different keys.
    EXPECT_EQ(data->EventDataEngage().Size(), 2u);
    EXPECT_EQ(data->EventDataEngage().begin()->first, "amount"); // keeps its first place
    EXPECT_EQ(*data->EventData().Find("amount"), "250");
    TrackHelper::TrackEvent(TrackDefine::RESOURCE_GAIN, data);

    auto product = _sink->Find(ProductAnalyticsKit::KIT_NAME, "track", TrackDefine::RESOURCE_GAIN);
    ASSERT_EQ(product.size(), 1u);
    EXPECT_TRUE(Holds<int64_t>(Param(product[0], "amount"), 250));
    auto first = _sink->Find(FirstAttributionKit::KIT_NAME, "event", TrackDefine::RESOURCE_GAIN);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(Holds<std::string>(Param(first[0], "amount"), "250"));
}

TEST_F(AnalyticsTest, AReleasedRecordComesBackUnnamedAndEmpty) {
    Start();
    EventTrackData* data = TrackHelper::Alloc(TrackDefine::WEAPON_UNLOCK);
    ASSERT_NE(data, nullptr);
    data->AddData(TrackParamDefine::WEAPON_ID, 7117);
    TrackHelper::TrackEvent(TrackDefine::WEAPON_UNLOCK, data);
    // The pointer may still be read here because the pool keeps the object alive; the record
    // itself has already been reset.
    EXPECT_TRUE(data->EventName().empty());
    EXPECT_TRUE(data->EventData().Empty());
    EXPECT_TRUE(data->EventDataEngage().Empty());

    EventTrackData* again = TrackHelper::Alloc(TrackDefine::LEVEL_START);
    // The pool hands out the very object just released, so leftover parameters would show up in
    // the next event.
    EXPECT_EQ(again, data);
    EXPECT_EQ(again->EventName(), TrackDefine::LEVEL_START);
    EXPECT_TRUE(again->EventDataEngage().Empty());
    TrackHelper::TrackEvent(TrackDefine::LEVEL_START, again);
}

TEST_F(AnalyticsTest, SuperPropertiesAreSetOncePerInstallAndRideOnEveryEvent) {
    Start();
    TrackHelper::InitializeSuperProperties(1003);
    // Copied before the restart, since the kit it is read from is shut down there.
    const std::string userId = TrackHelper::ProductKit()->UserId();
    EXPECT_TRUE(IsGuid(userId)) << userId;
    EXPECT_EQ(_sink->Find(ProductAnalyticsKit::KIT_NAME, "login").size(), 1u);

    // A later start with another level keeps the first start's values.
    Restart();
    // The data folder is the same as before, so the stored 1003 must win over 2005.
    TrackHelper::InitializeSuperProperties(2005);
    // Restart puts a new sink in place, so an empty result means that this second run sent no
    // login.
    EXPECT_TRUE(_sink->Find(ProductAnalyticsKit::KIT_NAME, "login").empty());
    EXPECT_EQ(TrackHelper::ProductKit()->UserId(), userId);

    EventTrackData* data = TrackHelper::Alloc(TrackDefine::LEVEL_FINISH);
    ASSERT_NE(data, nullptr);
    // Super properties are already in the text map when Alloc returns, before the test adds
    // anything.
    EXPECT_EQ(*data->EventData().Find("progress_id"), "1003");
    EXPECT_EQ(*data->EventData().Find("login_day"), "1"); // the text map holds text
    EXPECT_TRUE(data->EventDataEngage().Empty());         // the typed map only what was added
    data->AddData(TrackParamDefine::LEVEL_STATUS, "exit");
    TrackHelper::TrackEvent(TrackDefine::LEVEL_FINISH, data);

    auto product = _sink->Find(ProductAnalyticsKit::KIT_NAME, "track", TrackDefine::LEVEL_FINISH);
    ASSERT_EQ(product.size(), 1u);
    EXPECT_TRUE(Holds<std::string>(Param(product[0], "level_id"), "1"));
    EXPECT_TRUE(Holds<std::string>(Param(product[0], "progress_id"), "1003"));
    // The same property has two forms: the number 1 for the product kit here, and the text "1" in
    // the record's text map above.
    EXPECT_TRUE(Holds<int64_t>(Param(product[0], "login_day"), 1));
    auto second = _sink->Find(SecondAttributionKit::KIT_NAME, "event", FINISH_TOKEN);
    ASSERT_EQ(second.size(), 1u);
    // The second kit receives super properties together with the added parameters, as text.
    EXPECT_TRUE(Holds<std::string>(Param(second[0], "progress_id"), "1003"));
    EXPECT_TRUE(Holds<std::string>(Param(second[0], "level_status"), "exit"));
}

TEST_F(AnalyticsTest, UserPropertiesAddUpAndSetOnceKeepsTheFirstValue) {
    Start();
    // Every start counts a login.
    ASSERT_EQ(_sink->Find(ProductAnalyticsKit::KIT_NAME, "user_add", TrackPropertyDefine::LOGIN_TIMES).size(),
              1u);
    TrackHelper::AddUserData(TrackPropertyDefine::PLAYTIME, 37);
    TrackHelper::AddUserData(TrackPropertyDefine::PLAYTIME, 5);
    const ProductAnalyticsKit* kit = TrackHelper::ProductKit();
    // The kit holds the running total, 37 + 5 = 42, while the sink sees the single increments.
    EXPECT_TRUE(Holds<int64_t>(kit->UserProperty(TrackPropertyDefine::PLAYTIME), 42));
    auto adds = _sink->Find(ProductAnalyticsKit::KIT_NAME, "user_add", TrackPropertyDefine::PLAYTIME);
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_TRUE(Holds<int64_t>(Param(adds[1], TrackPropertyDefine::PLAYTIME), 5)); // the increment is sent

    struct Case {
        const char* property;
        bool setOnce;
        const char* firstValue;
        const char* secondValue;
        const char* kept;
    };
    // With set-once the first value stays, "1" over "2"; without it the last one does, "200" over
    // "100".
    const Case cases[] = {
        {TrackPropertyDefine::AD_USER, true, "1", "2", "1"},
        {TrackPropertyDefine::LAST_RECHARGE_TIME, false, "100", "200", "200"},
    };
    for (const Case& c : cases) {
        for (const char* value : {c.firstValue, c.secondValue}) {
            // A record is needed for each value, because SetUserData gives it back to the pool as
            // TrackEvent does.
            EventTrackData* data = TrackHelper::Alloc(c.property);
            ASSERT_NE(data, nullptr);
            data->AddData(c.property, value);
            TrackHelper::SetUserData(c.property, data, c.setOnce);
        }
        EXPECT_TRUE(Holds<std::string>(kit->UserProperty(c.property), c.kept)) << c.property;
        // Both calls are sent even with set-once; the second just does not change the value that
        // the kit keeps.
        EXPECT_EQ(
            _sink->Find(ProductAnalyticsKit::KIT_NAME, c.setOnce ? "user_set_once" : "user_set", c.property)
                .size(),
            2u);
    }
    // User data never goes out as an event, and the records went back.
    EXPECT_TRUE(_sink->Find(FirstAttributionKit::KIT_NAME, "event").empty());
    EXPECT_EQ(EventTrackPool::Instance()->UsingCount<EventTrackData>(), 0u);
}

TEST_F(AnalyticsTest, ATimedEventGoesToTheProductKitOnlyWithItsDuration) {
    Start();
    TrackHelper::TrackTimeEventStart(TrackDefine::LEVEL_START);
    // 90 steps of 1/60 s make 1.5 s. The sum of the fractions is not exact, hence the tolerance
    // below.
    for (int i = 0; i < 90; ++i)
        engine::Time::Advance(1.0 / 60.0, 1.0 / 60.0);
    // Ending the timer also sends the event and takes over the record, just as TrackEvent would.
    TrackHelper::TrackTimeEventEnd(TrackDefine::LEVEL_START, TrackHelper::Alloc(TrackDefine::LEVEL_START));
    auto product = _sink->Find(ProductAnalyticsKit::KIT_NAME, "track", TrackDefine::LEVEL_START);
    ASSERT_EQ(product.size(), 1u);
    const AnalyticsValue* duration = Param(product[0], ProductAnalyticsKit::DURATION_PROPERTY);
    ASSERT_TRUE(duration && std::holds_alternative<double>(*duration));
    EXPECT_NEAR(std::get<double>(*duration), 1.5, 1e-6);
    // The normal way of an event would have reached the first kit too.
    EXPECT_TRUE(_sink->Find(FirstAttributionKit::KIT_NAME, "event").empty());
}

TEST_F(AnalyticsTest, EverythingIsQuietBeforeInitialize) {
    // The hub was never started here, as Start is not called. Alloc then gives null, and the calls
    // below must accept that null, so game code can pass on the result without asking whether
    // analytics runs.
    EXPECT_EQ(TrackHelper::Alloc(TrackDefine::LEVEL_START), nullptr);
    TrackHelper::TrackEvent(TrackDefine::LEVEL_START, nullptr);
    TrackHelper::AddUserData(TrackPropertyDefine::PLAYTIME, 3);
    TrackHelper::SetUserData(TrackPropertyDefine::AD_USER, nullptr, true);
    TrackHelper::InitializeSuperProperties(1001);
    EXPECT_FALSE(TrackHelper::IsInitialized());
    EXPECT_EQ(TrackHelper::ProductKit(), nullptr);
}

TEST_F(AnalyticsTest, AKitSwitchedOffReceivesNothing) {
    struct Case {
        const char* setting;
        const char* kit;
    };
    const Case cases[] = {
        {TrackHelper::FIRST_ATTRIBUTION_SETTING, FirstAttributionKit::KIT_NAME},
        {TrackHelper::SECOND_ATTRIBUTION_SETTING, SecondAttributionKit::KIT_NAME},
        {TrackHelper::PRODUCT_ANALYTICS_SETTING, ProductAnalyticsKit::KIT_NAME},
    };
    for (const Case& c : cases) {
        // The hub has to be down before the setting changes, since initialising a running hub
        // again in the same folder does nothing. In the first round nothing runs yet, and Shutdown
        // must cope with that too.
        TrackHelper::Shutdown();
        engine::Settings::Set(c.setting, false);
        Start();
        // The event has a token and would reach each of the three kits, so the absence of one
        // comes from its switch.
        TrackHelper::TrackEvent(TrackDefine::LEVEL_FINISH, TrackHelper::Alloc(TrackDefine::LEVEL_FINISH));
        for (const engine::AnalyticsEntry& entry : _sink->Entries())
            EXPECT_NE(entry.Kit, c.kit) << c.setting << ": " << entry.Kind;
        // Without this the loop above would also pass on an empty sink.
        EXPECT_FALSE(_sink->Entries().empty()) << c.setting; // the other kits still work
        // Switched on again so that the next round has just one kit off.
        engine::Settings::Set(c.setting, true);
    }
}

TEST_F(AnalyticsTest, KitsStartQuietAndTheKeysNeverReachTheLogOrTheBackend) {
    for (bool debugLog : {false, true}) {
        TrackHelper::Shutdown();
        // Lines from the earlier round would otherwise count for this one.
        _log.clear();
        engine::Settings::Set(TrackHelper::DEBUG_LOG_SETTING, debugLog);
        Start();
        TrackHelper::TrackEvent(TrackDefine::LEVEL_FINISH, TrackHelper::Alloc(TrackDefine::LEVEL_FINISH));

        auto start = _sink->Find(ProductAnalyticsKit::KIT_NAME, "start");
        ASSERT_EQ(start.size(), 1u);
        EXPECT_TRUE(Holds<bool>(Param(start[0], "debug_log"), debugLog));
        // The start entry reports that a key is set, as a flag, and not the key itself.
        EXPECT_TRUE(Holds<bool>(Param(start[0], "app_key_set"), true));
        // The line must appear with the debug log on and be absent with it off, so one comparison
        // covers both rounds.
        EXPECT_EQ(Logged("[first_attribution] event level_finish"), debugLog);
        // The data sharing and the conversion sync the second kit's start turns on.
        EXPECT_EQ(
            _sink->Find(ProductAnalyticsKit::KIT_NAME, "data_sharing", SecondAttributionKit::KIT_NAME).size(),
            1u);
        EXPECT_EQ(
            _sink->Find(ProductAnalyticsKit::KIT_NAME, "conversion_sync", SecondAttributionKit::KIT_NAME)
                .size(),
            1u);

        // These are the two values that the fixture puts into the settings. They are searched in
        // the log lines and in the parameters of all entries from all kits.
        for (const char* secret : {"TestProductAnalyticsKey0000000001", "testtoken001"}) {
            EXPECT_FALSE(Logged(secret));
            for (const engine::AnalyticsEntry& entry : _sink->Entries())
                for (const auto& [key, value] : entry.Params)
                    EXPECT_EQ(engine::AnalyticsValueText::Of(value).find(secret), std::string::npos) << key;
        }
    }
}

TEST_F(AnalyticsTest, WithoutATestSinkEventsGoToAJsonLinesFileInTheDataFolder) {
    // Initialised directly instead of through Start, so no memory sink is handed over and the
    // default one is chosen.
    TrackHelper::Initialize();
    EventTrackData* data = TrackHelper::Alloc(TrackDefine::AD_IMPRESSION);
    ASSERT_NE(data, nullptr);
    data->AddData(TrackParamDefine::VALUE, 0.0125);
    data->AddData(TrackParamDefine::CURRENCY, "USD");
    // A raw line break would split the entry in two for getline and make the parse below fail; it
    // has to be escaped in the file and come back unchanged.
    data->AddData(TrackParamDefine::AD_FORMAT, "line\nbreak \"quoted\"");
    TrackHelper::TrackEvent(TrackDefine::AD_IMPRESSION, data);

    // The hub is still running, so the entries must have reached the file by the end of TrackEvent
    // and not only at shutdown.
    std::ifstream in(_dataDir / engine::JsonLinesAnalyticsSink::FILE_NAME);
    ASSERT_TRUE(in.is_open());
    std::string line;
    bool foundTrack = false;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        // With exceptions off, a broken line gives a discarded value, which is not an object and
        // so fails the next check with the line as its message.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(json.is_object()) << line;
        if (json["kit"] == ProductAnalyticsKit::KIT_NAME && json["kind"] == "track") {
            foundTrack = true;
            EXPECT_EQ(json["name"], TrackDefine::AD_IMPRESSION);
            // The amount must still be a JSON number in the product kit's entry, not quoted text.
            EXPECT_TRUE(json["params"]["value"].is_number_float());
            EXPECT_DOUBLE_EQ(json["params"]["value"].get<double>(), 0.0125);
            EXPECT_EQ(json["params"]["ad_format"], "line\nbreak \"quoted\"");
        }
    }
    EXPECT_TRUE(foundTrack);
    EXPECT_GT(lines, 3); // the starts, the login count and the event on the three kits
}

TEST(AnalyticsSettingsTest, TheShippedTokenTableCoversEveryTokenEvent) {
    // This test has no fixture, so it clears the static settings itself, before and after.
    engine::Settings::Clear();
    ASSERT_TRUE(engine::Settings::Load(std::string(GAME_SOURCE_DIR) + "/content/settings.json"));
    // The return value counts the accepted tokens; equality means that no event was left without
    // one.
    EXPECT_EQ(TrackDefine::LoadTokenMapper(), TrackDefine::TokenEvents().size());
    EXPECT_EQ(TrackDefine::TokenEvents().size(), 26u);
    for (const char* event : TrackDefine::TokenEvents())
        EXPECT_NE(TrackDefine::TokenOf(event), nullptr) << event;
    EXPECT_EQ(TrackDefine::TokenOf(TrackDefine::AD_USER), nullptr);
    // The fallback is true, so the check passes only if the settings file itself says false.
    EXPECT_FALSE(engine::Settings::GetBool(TrackHelper::DEBUG_LOG_SETTING, true));
    EXPECT_EQ(engine::Settings::GetString(TrackHelper::APP_KEY_SETTING).size(), 32u);
    const std::string token = engine::Settings::GetString(TrackHelper::APP_TOKEN_SETTING);
    EXPECT_EQ(token.size(), 12u);
    EXPECT_TRUE(std::all_of(token.begin(), token.end(), [](char c) {
        return std::islower(c) || std::isdigit(c);
    })) << token;
    engine::Settings::Clear();
}

TEST(AnalyticsSettingsTest, BadTokenEntriesAreDroppedWithAWarning) {
    engine::Settings::Clear();
    // One good entry and three ways to fail: a wrong length, an event that takes no token, and a
    // value that is not text. A bad entry is dropped alone and does not spoil the good one.
    engine::Settings::Set(TrackDefine::TOKEN_SETTING, nlohmann::json{
                                                          {"level_start", "abc123"},
                                                          {"level_finish", "TOOLONG1"},
                                                          {"ad_user", "abc124"}, // has no token
                                                          {"level_retry", 12},
                                                      });
    {
        // Lists the messages this load is meant to cause. The inner block ends the capture before
        // the second one starts further down.
        testsupport::ExpectErrors warnings{"\"analytics.event_tokens\": event \"ad_user\" has no token",
                                           "the token of \"level_finish\" is not six",
                                           "the token of \"level_retry\" is not six",
                                           "\"analytics.event_tokens\" has no token for:"};
        // Only level_start is accepted.
        EXPECT_EQ(TrackDefine::LoadTokenMapper(), 1u);
        EXPECT_TRUE(warnings.Has(engine::LogLevel::Warning, {"\"ad_user\"", "entry ignored"}));
        EXPECT_TRUE(warnings.Has(engine::LogLevel::Warning, {"\"level_finish\"", "entry ignored"}));
        EXPECT_TRUE(warnings.Has(engine::LogLevel::Warning, {"\"level_retry\"", "entry ignored"}));
        // The three entries, and one line for the token events left without.
        EXPECT_EQ(warnings.Warnings(), 4u) << warnings.Dump();
    }
    ASSERT_NE(TrackDefine::TokenOf("level_start"), nullptr);
    // TokenOf returns a pointer, null when the event has no token, so it is checked before it is
    // read.
    EXPECT_EQ(*TrackDefine::TokenOf("level_start"), "abc123");
    for (const char* dropped : {"level_finish", "ad_user", "level_retry"})
        EXPECT_EQ(TrackDefine::TokenOf(dropped), nullptr) << dropped;
    engine::Settings::Clear();
    testsupport::ExpectErrors emptied{"\"analytics.event_tokens\" is missing"};
    // The table is static and outlives the settings; loading it again from cleared settings
    // empties it and causes the one message expected above.
    TrackDefine::LoadTokenMapper(); // leaves no table behind for the next test
}

TEST_F(AnalyticsTest, ANewRunInAnotherDataFolderStartsTheKitsThere) {
    Start();
    TrackHelper::Initialize(); // same folder: nothing happens
    EXPECT_EQ(_sink->Find(ProductAnalyticsKit::KIT_NAME, "start").size(), 1u);

    // Lies inside the fixture's folder, so TearDown removes it along with the rest.
    const std::filesystem::path next = _dataDir / "next-run";
    std::filesystem::create_directories(next);
    engine::Paths::SetDataDir(next.string());
    TrackHelper::Initialize();
    // The memory sink stays in use across the change of folder, so the second start is added to
    // the first and the count is 2.
    EXPECT_EQ(_sink->Find(ProductAnalyticsKit::KIT_NAME, "start").size(), 2u);
    TrackHelper::InitializeSuperProperties(1001);
    // The state file has to be in the new folder, which shows that the kit did not hold on to the
    // old path.
    EXPECT_TRUE(std::filesystem::exists(next / ProductAnalyticsKit::STATE_FILE_NAME));
}
