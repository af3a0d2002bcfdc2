/*
 * Keeps one process-wide hook and forwards each offer to it with the diamond price worked out from
 * the coin shortfall. Without a hook the offer is only logged and the callback is dropped without
 * being called.
 */
#include "flow/ExchangeOffer.h"

#include <utility>

#include "framework/core/GameCommon.h"
#include "framework/core/LogModule.h"

namespace {
ExchangeOffer::Hook& Stored() {
    static ExchangeOffer::Hook hook;
    return hook;
}
} // namespace

void ExchangeOffer::SetHook(Hook hook) {
    Stored() = std::move(hook);
}

bool ExchangeOffer::HasHook() {
    return static_cast<bool>(Stored());
}

void ExchangeOffer::Open(int coinShortfall, CallBack callBack) {
    if (!Stored()) {
        LogModule::Debug("No exchange popup to offer " + std::to_string(coinShortfall) + " coins");
        return;
    }
    Stored()(GameCommon::CalculateCurrencyExchangeValue(coinShortfall), coinShortfall, std::move(callBack));
}
