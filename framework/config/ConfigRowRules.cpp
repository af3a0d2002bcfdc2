/*
 * Hands out a fixed list of table class names; a table not named here may be empty.
 */
#include "framework/config/ConfigRowRules.h"

namespace {

const char* const ROWS_REQUIRED[] = {
    "ChapterConfig", "IAPConfig",      "LevelConfig",        "LocalizationConfig",
    "RoleConfig",    "SignInRewardConfig", "SoundConfig",    "TentacleConfig",
};

} // namespace

std::span<const char* const> ConfigRowRules::RowsRequired() {
    return ROWS_REQUIRED;
}
