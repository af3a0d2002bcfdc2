#pragma once
#include <memory>
#include <string_view>

#include "framework/config/ConfigTables.h"
#include "framework/config/PopupParamTemplate.h"
#include "framework/config/RemoteTemplate.h"

// Which popup tables are in force: the remote ones once both remote values were taken whole,
// otherwise the local ones shipped with the game.
class RemotePopupTables {
public:
    // Builds fresh remote tables from the remote values "Popup_Chance" and "Popup_Param". When either
    // is empty, does not parse or does not fit, both remote tables are dropped, the local tables stay
    // in force, and the reason is logged.
    static bool Apply(std::string_view popupChance, std::string_view popupParam);
    static bool InForce();
    static void Clear();

    // The chance or parameter row from the tables in force, or null.
    static const RemoteTemplate* GetChance(int chanceId);
    static const PopupParamTemplate* GetParam(std::string_view id);

private:
    static std::unique_ptr<RemotePopupConfig> _chance;
    static std::unique_ptr<RemotePopupParamConfig> _param;
};
