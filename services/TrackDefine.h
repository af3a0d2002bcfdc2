#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>

// The analytics event names, and the table from event name to the second attribution kit's
// event token (a deployment setting).
class TrackDefine {
public:
    static constexpr const char* GAME_LOADING = "game_loading";
    static constexpr const char* GAME_LOADINGFAIL = "game_loadingfail";
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_FINISH = "level_finish";
    static constexpr const char* LEVEL_RETRY = "level_retry";
    static constexpr const char* PLAYTIME_HURT = "PlayTime_Hurt";
    static constexpr const char* PLAYTIME_DEAD = "PlayTime_Dead";
    static constexpr const char* TUTORIAL_START = "tutorial_start";
    static constexpr const char* TUTORIAL_FINISH = "tutorial_finish";
    static constexpr const char* RESOURCE_GAIN = "resource_gain";
    static constexpr const char* RESOURCE_SPEND = "resource_spend";
    static constexpr const char* WEAPON_UNLOCK = "Weapon_Unlock";
    static constexpr const char* WEAPON_PURCHASED = "Weapon_Purchased";
    static constexpr const char* AD_STATUS = "ad_status";
    static constexpr const char* AD_IMPRESSION = "ad_impression";
    static constexpr const char* AD_USER = "ad_user";
    static constexpr const char* SOCIAL_CLICKED = "Social_Clicked";
    static constexpr const char* POPUP_EXCHANGE = "PopUp_Exchange";
    static constexpr const char* POPUP_FIRSTTOPUP = "PopUp_FirstTopUp";
    static constexpr const char* POPUP_NEWBIE = "PopUp_Newbie";
    static constexpr const char* POPUP_ADFREE = "PopUp_AdFree";
    static constexpr const char* POPUP_GEMPACK = "PopUp_GemPack";
    static constexpr const char* REVIEW_POPUP = "review_popup";
    static constexpr const char* PLAYER_REVIEW = "player_review";
    static constexpr const char* STORY_WATCHED = "StoryWatched";
    static constexpr const char* STORY_SKIPED = "StorySkiped";
    static constexpr const char* AF_PURCHASE = "af_purchase";
    static constexpr const char* DIZUD_IAP = "dizud_iap";
    static constexpr const char* PURCHASE_USER = "purchase_user";
    static constexpr const char* LAST_RECHARGE_TIME = "last_recharge_time";

    // The setting that holds the token table: a JSON object, event name -> token.
    static constexpr const char* TOKEN_SETTING = "analytics.event_tokens";
    static constexpr size_t TOKEN_LENGTH = 6;

    // The events that also go to the second attribution kit, each under its token.
    static std::span<const char* const> TokenEvents();

    // Reads the token table from its setting. Entries that are not six lowercase letters or
    // digits, or that name an event without a token, are dropped with a warning; token events
    // left without a token are listed in one warning. Returns the number of tokens kept.
    static size_t LoadTokenMapper();
    // The event's token, or null when it has none (or the table was not loaded).
    static const std::string* TokenOf(std::string_view eventName);
    static const std::map<std::string, std::string, std::less<>>& TrackDefineToTokenMapper();

    static bool IsToken(std::string_view text);
};
