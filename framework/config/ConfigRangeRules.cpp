#include "framework/config/ConfigRangeRules.h"

namespace {

const ConfigRangeRule NON_NEGATIVE[] = {
    // prices
    {"HpBuyingConfig", "Cost"},
    {"LegsBuyingConfig", "Cost"},
    {"RoleConfig", "Cost"},
    {"SlotConfig", "Cost"},
    {"TentacleConfig", "UnlockCost"},
    {"TentacleConfig", "BuyCost"},
    {"TentacleConfig", "MoreCost"},
    // amounts given; a sign-in day writes -1 for a currency it does not give
    {"SignInRewardConfig", "Coin", -1},
    {"SignInRewardConfig", "Diamond", -1},
    // counts and health
    {"BulletConfig", "HitLimit"},
    {"SkillConfig", "DamageCheckRepeatCount"},
    {"EnemyConfig", "HP"},
};

} // namespace

std::span<const ConfigRangeRule> ConfigRangeRules::NonNegative() {
    return NON_NEGATIVE;
}
