/*
 * Supplies ready-made string values for event parameters; nothing here is computed at run time.
 * The texts follow no single style of case (success, YES, levelAchieved, DailyReward), so use the
 * constant instead of retyping its text.
 */
#pragma once

// The fixed texts that analytics parameters carry, exactly as sent.
struct TrackValueDefine {
    static constexpr const char* RESOURCE_CONFIG_MISSING = "resource config doesn't exist";
    static constexpr const char* SUCCESS = "success";
    static constexpr const char* FAIL = "fail";
    static constexpr const char* EXIT = "exit";
    static constexpr const char* CLICK = "click";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* RETRY_YES = "YES";
    static constexpr const char* RETRY_NO = "NO";
    static constexpr const char* COIN = "coin";
    static constexpr const char* GEM = "gem";
    static constexpr const char* LEVEL_ACHIEVED = "levelAchieved";
    static constexpr const char* LEVEL_FAILED = "levelFailed";
    static constexpr const char* DAILY_REWARD = "DailyReward";
    static constexpr const char* LAB_UNLOCK = "LabUnlock";
    static constexpr const char* EXTRA_LEG = "ExtraLeg";
    static constexpr const char* WEAPON_PURCHASE = "WeaponPurchase";
    static constexpr const char* EXTRA_HEART = "ExtraHeart";
    static constexpr const char* HERO_UNLOCK = "HeroUnlock";
    static constexpr const char* AD_INTERSTITIAL = "iv";
    static constexpr const char* AD_REWARDED = "rv";
    // The three-letter ISO 4217 currency code.
    static constexpr const char* USD = "USD";
    // A text, not the number 1. TrackParamDefine::AD_USER shares the name but holds the key
    // "ad_user", so the struct's name decides whether code gets a key or a value.
    static constexpr const char* AD_USER = "1";
    static constexpr const char* DISCORD = "discord";
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* TIKTOK = "tiktok";
    static constexpr const char* YOUTUBE = "youtube";
    static constexpr const char* NOT_ENOUGH_GEM = "notEnoughGem";
};
