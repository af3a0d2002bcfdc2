/*
 * Holds the key strings in one place. ScreenDirectory matches keys by exact text, so a value here
 * must equal the one its screen is registered under; on a mismatch opening does nothing and the
 * state reads as NotLoaded, with no error.
 */
#pragma once

// Type keys of the screens the game flow opens and closes (the classes live in screens/).
struct ScreenKeys {
    static constexpr const char* LoadingUI = "LoadingUI";
    static constexpr const char* LevelLoadingUI = "LevelLoadingUI";
    static constexpr const char* MainPageUI = "MainPageUI";
    static constexpr const char* HudUI = "HudUI";
    static constexpr const char* EquipmentUI = "EquipmentUI";
    static constexpr const char* GameUI = "GameUI";
    static constexpr const char* MoveTipsUI = "MoveTipsUI";
    static constexpr const char* StoryUI = "StoryUI";
    static constexpr const char* SettlementUI = "SettlementUI";
    static constexpr const char* TransitionUI = "TransitionUI";
    static constexpr const char* WeaponUnlockUI = "WeaponUnlockUI";
    static constexpr const char* WeaponUpgradeUI = "WeaponUpgradeUI";
    static constexpr const char* DevelopingUI = "DevelopingUI";
};
