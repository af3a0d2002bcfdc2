/*
 * Keeps a constant list of table and field name pairs and hands it out as a view. A table with
 * several address fields has one entry for each, as RoleConfig has three.
 */
#include "framework/config/ConfigAddressRules.h"

namespace {

const ConfigAddressRule RULES[] = {
    {"BulletConfig", "AssetAddress"}, {"ChapterConfig", "boss1"},         {"ChapterConfig", "boss2"},
    {"EffectConfig", "AssetAddress"}, {"EnemyConfig", "Address"},         {"RoleConfig", "UISpine"},
    {"RoleConfig", "ShipUISpine"},    {"RoleConfig", "GameSpine"},        {"SoundConfig", "Resource"},
    {"StoryConfig", "AssetAddress"},  {"TentacleConfig", "AssetAddress"}, {"TentacleConfig", "UISpine"},
    {"TutorialConfig", "BGRes"},
};

} // namespace

std::span<const ConfigAddressRule> ConfigAddressRules::All() {
    return RULES;
}
