/*
 * Gathers the string keys under which values are stored, so that code reading and writing a value
 * shares one spelling. The strings, not the constant names, identify stored data: changing one
 * leaves values saved under the old string unreachable. No string here is the beginning of
 * another, which matters because prefix keys take their suffix without a separator. Keep that so
 * when adding one.
 */
#pragma once

// Names of the save keys. Keys documented as prefixes are followed directly by their suffix
// (a product id, a currency name, a role id ...), without a separator.
struct ArchiveCatalogueDefine {
    // The constant has a lower-case l, while the stored key is all capitals.
    static constexpr const char* PlAYTIME = "PLAYTIME";
    static constexpr const char* isMuteMusic = "IsMuteMusic";
    static constexpr const char* isMuteSound = "IsMuteSound";
    static constexpr const char* IAP_PURCHASED = "IAP_PURCHASED";
    static constexpr const char* INTERSITIAL_SHOWNTIME = "INTERSITIAL_SHOWNTIME";
    static constexpr const char* ACCOUNT_LOGINED = "ACCOUNT_LOGINED";
    static constexpr const char* ReviewPopupTime = "ReviewPopupTime";
    static constexpr const char* ReviewSubmitted = "ReviewSubmitted";
    // The stored key differs from the constant's name, so search for both when tracing this value.
    static constexpr const char* AdvertisementWatched = "RewardVideoWatched";
    static constexpr const char* RVTime = "RVTime";
    static constexpr const char* DiamondSpendInGemPack = "DiamondSpendInGemPack";
    static constexpr const char* FirstCharged = "FirstCharged";
    static constexpr const char* PopupChanceEnter = "PopupChanceEnter";
    static constexpr const char* CURRENCY_VALUE = "CURRENCY_VALUE";
    static constexpr const char* CHAPTER_PROGRESS = "CHAPTER_PROGRESS";
    static constexpr const char* LEVEL_PROGRESS = "LEVEL_PROGRESS";
    static constexpr const char* ARMED_WEAPONLIST = "ARMED_WEAPONLIST";
    static constexpr const char* TENTACLELIMIT = "TENTACLELIMIT";
    static constexpr const char* EQUIPMENTSLOTLIMIT = "EQUIPMENTSLOTLIMIT";
    static constexpr const char* CurrentLanguage = "CurrentLanguage";
    static constexpr const char* EQUIPMENT_SLOTS = "EQUIPMENT_SLOTS";
    static constexpr const char* LAB_EQUIPMENTS = "LAB_EQUIPMENTS";
    static constexpr const char* PLAYER_HEALTH = "PLAYER_HEALTH";
    static constexpr const char* SIGNIN_DAY = "SIGNIN_DAY";
    static constexpr const char* SIGNIN_LASTDAY = "SIGNIN_LASTDAY";
    static constexpr const char* PLAYER_ROLEID = "PLAYER_ROLEID";
    static constexpr const char* ROLE_UNLOCKSTATE = "ROLE_UNLOCKSTATE";
    // Stored under a MainStory key; renaming the string to match the constant would lose the saved
    // state.
    static constexpr const char* TutorialFirstTimeTriggered = "MainStoryFirstTimeTriggered";
    static constexpr const char* TutorialCompleteStatus = "TutorialCompleteStatus";
    static constexpr const char* Equipment_Refresh_Time = "Equipment_Refresh_Time";
    static constexpr const char* TIME_COUNTING_FREE_ITEM = "TIME_COUNTING_FREE_ITEM";
    // The constant and its string are spelled differently; the string is what the stored data
    // depends on.
    static constexpr const char* NewbiwShowTime = "NewbieShowTime";
    static constexpr const char* NoADDailyShowTime = "NoADDailyShowTime";
    static constexpr const char* NoADShowTime = "NoADShowTime";
    static constexpr const char* GemPackShowTime = "GemPackShowTime";
    static constexpr const char* FirstTopupCap = "FirstTopupCap";
    // Kept in the preference store, not in the save file.
    static constexpr const char* InitSuperProperties = "InitSuperProperties";
};
