#pragma once
#include <cstdint>

#include "battle/control/CurrencyDefine.h"
#include "framework/core/GameMessage.h"

// A balance changed; on the currency module's bus.
class CurrencyValueChangedMessage : public GameMessage {
public:
    GAME_TYPE_KEY(CurrencyValueChangedMessage);
    CurrencyValueChangedMessage() : GameMessage(TYPE) {}

    CurrencyDefine CurrencyType = CurrencyDefine::Undefined;
    // The signed amount the balance moved by.
    int32_t ChangedValue = 0;
    // The balance after the change.
    int32_t CurrentValue = 0;

    void Assemble(CurrencyDefine define, int32_t changeValue, int32_t currentValue) {
        CurrencyType = define;
        ChangedValue = changeValue;
        CurrentValue = currentValue;
    }
    void Reset() override {
        CurrencyType = CurrencyDefine::Undefined;
        ChangedValue = 0;
        CurrentValue = 0;
    }
};
