/*
 * Gives the keys under which event parameters are sent, as compile-time constants with no state.
 * The text is what leaves the game, so a constant can be renamed freely, but a changed text starts
 * a new parameter. Each constant is a plain character pointer: == between two of them compares
 * addresses, so compare them through std::string or std::string_view.
 */
#pragma once

// Parameter names of the analytics events, exactly as sent.
struct TrackParamDefine {
    static constexpr const char* LOAD_START = "load_start";
    static constexpr const char* LOAD_ERROR = "load_error";
    static constexpr const char* LEVEL_STATUS = "level_status";
    static constexpr const char* PLAYER_HEALTH = "player_health";
    static constexpr const char* PLAYER_WEAPON = "player_weapon";
    static constexpr const char* RETRY_STATUS = "retry_status";
    static constexpr const char* ENEMY_ID = "enemy_id";
    static constexpr const char* HURT_WAVE = "hurt_wave";
    static constexpr const char* TUTORIAL_ID = "tutorial_id";
    static constexpr const char* RESOURCE_TYPE = "resource_type";
    static constexpr const char* GAIN_SOURCE = "gain_source";
    static constexpr const char* SPEND_SOURCE = "spend_source";
    static constexpr const char* AMOUNT = "amount";
    static constexpr const char* WEAPON_ID = "weapon_id";
    static constexpr const char* AD_STATUS = "ad_status";
    static constexpr const char* AD_TYPE = "ad_type";
    static constexpr const char* SCENE = "scene";
    static constexpr const char* AD_ERROR = "ad_error";
    static constexpr const char* AD_PLATFORM = "ad_platform";
    static constexpr const char* AD_SOURCE = "ad_source";
    static constexpr const char* AD_UNIT_NAME = "ad_unit_name";
    static constexpr const char* AD_FORMAT = "ad_format";
    static constexpr const char* VALUE = "value";
    static constexpr const char* CURRENCY = "currency";
    // TrackPropertyDefine::AD_USER holds the same text for a user property; the two constants are
    // independent, so changing one leaves the other as it was.
    static constexpr const char* AD_USER = "ad_user";
    static constexpr const char* CHANNEL = "channel";
    static constexpr const char* EXCHANGE_STATUS = "exchange_status";
    static constexpr const char* NEWBIE_STATUS = "newbie_status";
    static constexpr const char* STATUS = "status";
    static constexpr const char* RATE_STAR = "rate_star";
    static constexpr const char* COMMENT = "comment";
    // Differs from STORY_SKIPED only in the case of the first letter, so a lookup that ignores
    // case would merge the two.
    static constexpr const char* STORY = "story";
    // The skip event names its parameter with a capital letter.
    static constexpr const char* STORY_SKIPED = "Story";
};
