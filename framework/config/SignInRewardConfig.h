/*
 * Pairs the class with SignInTemplate rows through ConfigTable; the table's own names differ,
 * SignInRewardConfig against SignInTemplate for the asset.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/SignInTemplate.h"

// Sign-in rewards by day.
class SignInRewardConfig final : public ConfigTable<SignInRewardConfig, SignInTemplate> {
public:
    static constexpr const char* TYPE = "SignInRewardConfig";
    static constexpr const char* ASSET_NAME = "SignInTemplate";
    using ConfigTable::ConfigTable;
};
