/*
 * Keeps one process-wide table from event name to token, filled from a setting and read when an
 * event is sent. LoadTokenMapper has to run first; until then each lookup gives null and the hub
 * leaves the second attribution kit out. A load checks entries one by one, so a bad entry costs
 * only itself, while a setting that is missing or is not an object leaves the table empty.
 */
#include "services/TrackDefine.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {

// A function-local static is built at first use, so it does not depend on the order in which other
// static objects are set up.
std::map<std::string, std::string, std::less<>>& Tokens() {
    static std::map<std::string, std::string, std::less<>> tokens;
    return tokens;
}

// Decides which names the setting may give a token. An event missing here, such as AD_USER, has
// its entry ignored, and a listed event without a token is named in the load's last warning, so
// this list and the setting change together.
constexpr const char* TOKEN_EVENTS[] = {
    TrackDefine::GAME_LOADING,     TrackDefine::GAME_LOADINGFAIL, TrackDefine::LEVEL_START,
    TrackDefine::LEVEL_FINISH,     TrackDefine::LEVEL_RETRY,      TrackDefine::PLAYTIME_HURT,
    TrackDefine::PLAYTIME_DEAD,    TrackDefine::TUTORIAL_START,   TrackDefine::TUTORIAL_FINISH,
    TrackDefine::RESOURCE_GAIN,    TrackDefine::RESOURCE_SPEND,   TrackDefine::WEAPON_UNLOCK,
    TrackDefine::WEAPON_PURCHASED, TrackDefine::AD_STATUS,        TrackDefine::AD_IMPRESSION,
    TrackDefine::SOCIAL_CLICKED,   TrackDefine::POPUP_EXCHANGE,   TrackDefine::POPUP_FIRSTTOPUP,
    TrackDefine::POPUP_NEWBIE,     TrackDefine::POPUP_ADFREE,     TrackDefine::POPUP_GEMPACK,
    TrackDefine::REVIEW_POPUP,     TrackDefine::PLAYER_REVIEW,    TrackDefine::STORY_WATCHED,
    TrackDefine::STORY_SKIPED,     TrackDefine::AF_PURCHASE,
};

bool IsTokenEvent(std::string_view name) {
    // name is a string_view, so == compares the characters and not the pointers.
    return std::any_of(std::begin(TOKEN_EVENTS), std::end(TOKEN_EVENTS),
                       [&](const char* event) { return name == event; });
}

} // namespace

std::span<const char* const> TrackDefine::TokenEvents() {
    return TOKEN_EVENTS;
}

bool TrackDefine::IsToken(std::string_view text) {
    // "abc123" passes; "ABC123" and the five-character "abc12" do not. The explicit ranges keep
    // the test independent of the locale.
    return text.size() == TOKEN_LENGTH && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

size_t TrackDefine::LoadTokenMapper() {
    auto& tokens = Tokens();
    // Cleared before the checks, so a failed reload leaves no tokens rather than the old ones.
    tokens.clear();
    if (!engine::Settings::Has(TOKEN_SETTING)) {
        engine::Log::Warning(std::string("Setting \"") + TOKEN_SETTING +
                             "\" is missing: no event reaches the second attribution kit");
        return 0;
    }
    auto parsed = engine::ParseJson(engine::Settings::GetString(TOKEN_SETTING), TOKEN_SETTING);
    // A failed parse becomes a JSON null, which the object test below refuses together with arrays
    // and plain values.
    const nlohmann::json table = parsed ? std::move(parsed).Value() : nlohmann::json();
    if (!table.is_object()) {
        engine::Log::Warning(std::string("Setting \"") + TOKEN_SETTING +
                             "\" must be an object of event name to token: no event reaches the second "
                             "attribution kit");
        return 0;
    }
    for (auto it = table.begin(); it != table.end(); ++it) {
        const std::string& event = it.key();
        if (!IsTokenEvent(event)) {
            engine::Log::Warning(std::string("Setting \"") + TOKEN_SETTING + "\": event \"" + event +
                                 "\" has no token in the event catalogue; entry ignored");
            continue;
        }
        // The type is tested first, because get<std::string>() throws on a value that is not a
        // string.
        if (!it.value().is_string() || !IsToken(it.value().get<std::string>())) {
            engine::Log::Warning(std::string("Setting \"") + TOKEN_SETTING + "\": the token of \"" + event +
                                 "\" is not six lowercase letters or digits; entry ignored");
            continue;
        }
        tokens[event] = it.value().get<std::string>();
    }
    std::string missing;
    // The separator goes in front of each name but the first: two missing events read
    // "level_start, level_retry".
    for (const char* event : TOKEN_EVENTS)
        if (tokens.find(event) == tokens.end())
            missing += (missing.empty() ? "" : ", ") + std::string(event);
    if (!missing.empty())
        engine::Log::Warning(std::string("Setting \"") + TOKEN_SETTING + "\" has no token for: " + missing);
    return tokens.size();
}

// The pointer leads into the table, and the next LoadTokenMapper clears that table, so use it at
// once and do not keep it.
const std::string* TrackDefine::TokenOf(std::string_view eventName) {
    const auto& tokens = Tokens();
    auto it = tokens.find(eventName);
    return it == tokens.end() ? nullptr : &it->second;
}

const std::map<std::string, std::string, std::less<>>& TrackDefine::TrackDefineToTokenMapper() {
    return Tokens();
}
