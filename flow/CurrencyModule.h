#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "battle/control/CurrencyDefine.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Coins and diamonds: the two balances, stored at every change, reported to analytics and
// announced with a CurrencyValueChangedMessage on this module's bus. Every price is checked
// and paid here.
class CurrencyModule : public SingletonModule<CurrencyModule> {
public:
    GAME_TYPE_KEY(CurrencyModule);
    // A balance's save key is this prefix followed by the currency's name.
    static constexpr const char* CURRENCY_VALUE_KEY = "CURRENCY_VALUE";
    // Every diamond ever spent; the popup scheduler reads it.
    static constexpr const char* DIAMOND_SPEND_KEY = "DiamondSpendInGemPack";
    static constexpr const char* SPEND_COIN = "spend_coin";
    static constexpr const char* SPEND_GEM = "spend_gem";
    static constexpr const char* GET_COIN = "get_coin";
    static constexpr const char* GET_GEM = "get_gem";
    static constexpr const char* RESOURCE_GAIN = "resource_gain";
    static constexpr const char* LEVEL_ACHIEVED = "levelAchieved";
    static constexpr const char* LEVEL_FAILED = "levelFailed";

    using LootMap = std::map<CurrencyDefine, int>;

    CurrencyModule();
    ~CurrencyModule() override;

    void InitModule() override;
    void DeinitModule() override;

    static std::string SaveKey(CurrencyDefine currency);

    // 0 without a module or for a currency that is not held.
    static int GetCurrencyValue(CurrencyDefine currency);
    static bool IsCurrencyEnough(CurrencyDefine currency, int need);
    // Adds a signed amount. False, with nothing changed, without a module, for a currency that
    // is not held, or when a spend is more than the balance. A gain stops at the largest balance.
    // showEff is taken for the callers' sake; the effect is the screens' business.
    static bool ModCurrency(CurrencyDefine currency, int value, bool showEff);
    // Takes fromValue of one currency and gives fromValue × ratio of the other. Both changes
    // are checked before either is made, so a refusal leaves both balances as they were; a
    // negative amount or ratio is refused.
    static bool ExchangeCurrencyToAnother(CurrencyDefine from, CurrencyDefine to, int fromValue, int ratio);
    // Credits a battle's loot, doubled when isDouble, and reports each gain with the amount
    // before doubling. Nothing for null.
    static void StoreLoot(const LootMap* loot, bool isDouble);
    static void StoreLoot(const LootMap& loot, bool isDouble) { StoreLoot(&loot, isDouble); }

private:
    // Whether ModCurrency would make this change.
    bool CanChange(CurrencyDefine currency, int value) const;
    void ApplyChange(CurrencyDefine currency, int value);

    std::map<CurrencyDefine, int32_t> _currencyDic;
};
