/*
 * Switches popup lookups between remote and local tables as a pair. Apply fills both remote tables
 * and keeps them only if both values were taken. The lookups ask InForce on each call, so a change
 * shows at the next one.
 */
#include "framework/config/RemotePopupTables.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/PopupParamTemplate.h"
#include "framework/config/RemoteTemplate.h"

std::unique_ptr<RemotePopupConfig> RemotePopupTables::_chance;
std::unique_ptr<RemotePopupParamConfig> RemotePopupTables::_param;

bool RemotePopupTables::Apply(std::string_view popupChance, std::string_view popupParam) {
    Clear();
    // A second arrival replaces both tables with fresh ones, so each starts empty.
    _chance = std::make_unique<RemotePopupConfig>();
    _param = std::make_unique<RemotePopupParamConfig>();
    // SetSvrValue fills the current instance and fails without one, so both tables are created
    // first. Both calls run before either result is tested, so the warning can name both values.
    const bool chanceTaken = RemotePopupConfig::SetSvrValue(popupChance);
    const bool paramTaken = RemotePopupParamConfig::SetSvrValue(popupParam);
    if (chanceTaken && paramTaken)
        return true;
    std::string unusable = chanceTaken ? "" : RemotePopupConfig::REMOTE_VALUE;
    // With both refused the text reads "Popup_Chance and Popup_Param"; with one refused, just that
    // name.
    if (!paramTaken)
        unusable += std::string(unusable.empty() ? "" : " and ") + RemotePopupParamConfig::REMOTE_VALUE;
    engine::Log::Warning("Remote popup values not used (" + unusable +
                         " unusable): the local popup tables stay in force");
    // Drops a table that was taken alone, so remote and local rows never mix.
    Clear();
    return false;
}

bool RemotePopupTables::InForce() {
    return _chance != nullptr && _param != nullptr;
}

void RemotePopupTables::Clear() {
    _chance.reset();
    _param.reset();
}

const RemoteTemplate* RemotePopupTables::GetChance(int chanceId) {
    // An id absent from the remote table is not looked up in the local one.
    return InForce() ? RemotePopupConfig::GetDataByKey(chanceId) : LocalPopupConfig::GetDataByKey(chanceId);
}

const PopupParamTemplate* RemotePopupTables::GetParam(std::string_view id) {
    return InForce() ? RemotePopupParamConfig::GetDataByKey(id) : LocalPopupParamConfig::GetDataByKey(id);
}
