#pragma once

// Hands battle control what it asks of the game flow: the level-loading and settlement states,
// the settings and revive screens, the weapon loadout and the analytics super properties.
class BattleFlowLink {
public:
    static constexpr const char* SETTING_UI = "SettingUI";
    static constexpr const char* REVIVE_UI = "ReviveUI";

    static void Install();
};
