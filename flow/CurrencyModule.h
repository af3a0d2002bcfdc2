#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Coins and diamonds.
class CurrencyModule : public SingletonModule<CurrencyModule> {
public:
    GAME_TYPE_KEY(CurrencyModule);
    CurrencyModule();
    ~CurrencyModule() override;
};
