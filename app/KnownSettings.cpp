/*
 * Holds one constant table that pairs each setting name with its value type, and hands it out as a
 * span. The program's main function passes it to the option parser, so a new setting needs a row
 * here before the command line can set it.
 */
#include "app/KnownSettings.h"

#include "engine/physics/PhysicsLayers.h"
#include "framework/save/ArchiveModule.h"
#include "framework/ui/LocalizationDeviceLanguage.h"
#include "services/TrackDefine.h"
#include "services/TrackHelper.h"

namespace app {

namespace {
using engine::EnumSettingType;
using engine::SettingKey;

// Where a class defines the name as a constant, the row uses that constant and follows a rename;
// the names written out here must be kept in step by hand.
constexpr SettingKey KEYS[] = {
    {"window.title", EnumSettingType::Text},
    {"window.width", EnumSettingType::Int},
    {"window.height", EnumSettingType::Int},
    {"audio.backend", EnumSettingType::Text},
    {"render.font.latin", EnumSettingType::Text},
    {"render.font.cjk", EnumSettingType::Text},
    {engine::PhysicsLayers::LAYERS_KEY, EnumSettingType::Object},
    {engine::PhysicsLayers::IGNORED_KEY, EnumSettingType::Array},
    {ArchiveModule::PASSWORD_SETTING, EnumSettingType::Text},
    {LocalizationDeviceLanguage::SETTING, EnumSettingType::Text},
    {TrackHelper::FIRST_ATTRIBUTION_SETTING, EnumSettingType::Bool},
    {TrackHelper::SECOND_ATTRIBUTION_SETTING, EnumSettingType::Bool},
    {TrackHelper::PRODUCT_ANALYTICS_SETTING, EnumSettingType::Bool},
    {TrackHelper::DEBUG_LOG_SETTING, EnumSettingType::Bool},
    {TrackHelper::APP_KEY_SETTING, EnumSettingType::Text},
    {TrackHelper::APP_TOKEN_SETTING, EnumSettingType::Text},
    {TrackDefine::TOKEN_SETTING, EnumSettingType::Object},
};
} // namespace

std::span<const engine::SettingKey> KnownSettings() {
    // The span views a static array, so it stays valid for the whole run.
    return KEYS;
}

} // namespace app
