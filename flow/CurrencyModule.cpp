/*
 * Holds the currency balances in memory and writes each change through to the save. The static
 * entry points find the module instance, ask CanChange, and only then call ApplyChange, which
 * stores the balance, reports to analytics and dispatches the message. InitModule has to run
 * before balances are read, or they still show the constructor's zeros. Exchanges and loot go
 * through the same check and apply steps as a single change.
 */
#include "flow/CurrencyModule.h"

#include <algorithm>
#include <limits>

#include "battle/control/GameControlModule.h"
#include "flow/CurrencyValueChangedMessage.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/GameTrack.h"
#include "framework/save/ArchiveModule.h"

namespace {
// Balances and counters are 32-bit: sums are made wider and held at the ends of the range
// instead of wrapping.
int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
} // namespace

// These two entries decide which currencies are held: InitModule loads just the keys found here,
// and CanChange refuses the rest.
CurrencyModule::CurrencyModule() {
    _currencyDic[CurrencyDefine::Coin] = 0;
    _currencyDic[CurrencyDefine::Diamond] = 0;
}

CurrencyModule::~CurrencyModule() = default;

void CurrencyModule::InitModule() {
    BaseModule::InitModule();
    for (auto& [currency, balance] : _currencyDic)
        balance = ArchiveModule::Get<int32_t>(SaveKey(currency), 0);
}

void CurrencyModule::DeinitModule() {}

std::string CurrencyModule::SaveKey(CurrencyDefine currency) {
    return std::string(CURRENCY_VALUE_KEY).append(CurrencyDefineName(currency));
}

int CurrencyModule::GetCurrencyValue(CurrencyDefine currency) {
    const CurrencyModule* self = Instance();
    if (!self)
        return 0;
    const auto it = self->_currencyDic.find(currency);
    return it == self->_currencyDic.end() ? 0 : it->second;
}

bool CurrencyModule::IsCurrencyEnough(CurrencyDefine currency, int need) {
    const CurrencyModule* self = Instance();
    if (!self)
        return false;
    const auto it = self->_currencyDic.find(currency);
    // A balance equal to the need is enough, and a currency that is not held is not enough even
    // for a need of 0.
    return it != self->_currencyDic.end() && it->second >= need;
}

// Holding 30, a change of -30 passes (30 >= 30) and -31 fails. The value is widened before it is
// negated because the lowest int has no positive counterpart of the same width. A gain passes for
// any held currency; its upper limit is left to ApplyChange.
bool CurrencyModule::CanChange(CurrencyDefine currency, int value) const {
    const auto it = _currencyDic.find(currency);
    if (it == _currencyDic.end())
        return false;
    // No balance goes below zero through a spend.
    return value >= 0 || static_cast<int64_t>(it->second) >= -static_cast<int64_t>(value);
}

// Callers must have passed CanChange first: the [] below would otherwise add an entry for a
// currency that is not held, and a spend could go below zero.
void CurrencyModule::ApplyChange(CurrencyDefine currency, int value) {
    int32_t& balance = _currencyDic[currency];
    const int32_t before = balance;
    // At 2147483600 a gain of 100 is held at 2147483647, so changed comes out as 47, and 47 is
    // what analytics and the message carry.
    balance = ClampToInt32(static_cast<int64_t>(before) + value);
    // What the balance really moved by: less than asked only when a gain hit the top.
    const int32_t changed = balance - before;
    ArchiveModule::Set<int32_t>(SaveKey(currency), balance);

    const bool isCoin = currency == CurrencyDefine::Coin;
    if (changed < 0) {
        const int64_t spent = -static_cast<int64_t>(changed);
        if (currency == CurrencyDefine::Diamond) {
            // A running total across spends, saved apart from the balance and held at the top of
            // the range in the same way.
            const int32_t total = ArchiveModule::Get<int32_t>(DIAMOND_SPEND_KEY, 0);
            ArchiveModule::Set<int32_t>(DIAMOND_SPEND_KEY, ClampToInt32(total + spent));
        }
        GameTrack::AddUserData(isCoin ? SPEND_COIN : SPEND_GEM, spent);
    } else {
        // A change of 0 also lands here and is reported as a gain of 0.
        GameTrack::AddUserData(isCoin ? GET_COIN : GET_GEM, changed);
    }

    auto* msg = GameMessagePool::Get<CurrencyValueChangedMessage>();
    if (msg)
        msg->Assemble(currency, changed, balance);
    DispatchMsg(msg);
}

bool CurrencyModule::ModCurrency(CurrencyDefine currency, int value, bool /*showEff*/) {
    CurrencyModule* self = Instance();
    if (!self || !self->CanChange(currency, value))
        return false;
    self->ApplyChange(currency, value);
    return true;
}

bool CurrencyModule::ExchangeCurrencyToAnother(CurrencyDefine from, CurrencyDefine to, int fromValue,
                                               int ratio) {
    CurrencyModule* self = Instance();
    // A negative amount or ratio would run the exchange backwards.
    if (!self || fromValue < 0 || ratio < 0)
        return false;
    // 3 at a ratio of 50 gives 150. Negating fromValue below cannot overflow, since negative
    // amounts were refused above.
    const int toValue = ClampToInt32(static_cast<int64_t>(fromValue) * ratio);
    // Both sides are checked first: a gain can only fail for a currency that is not held.
    if (!self->CanChange(from, -fromValue) || !self->CanChange(to, toValue))
        return false;
    self->ApplyChange(from, -fromValue);
    self->ApplyChange(to, toValue);
    return true;
}

void CurrencyModule::StoreLoot(const LootMap* loot, bool isDouble) {
    if (!Instance() || !loot)
        return;
    // Read once, so all entries of this loot carry the same source; any result other than a win
    // counts as failed.
    const char* gainSource =
        GameControlModule::GetGameResult() == EnumGameResult::Win ? LEVEL_ACHIEVED : LEVEL_FAILED;
    for (const auto& [currency, value] : *loot) {
        const int amount = isDouble ? ClampToInt32(static_cast<int64_t>(value) * 2) : value;
        // A refused entry is skipped without a report, and the ones after it are still credited.
        if (!ModCurrency(currency, amount, false))
            continue;
        if (currency != CurrencyDefine::Coin && currency != CurrencyDefine::Diamond)
            continue;
        const char* resourceType = currency == CurrencyDefine::Coin ? "coin" : "gem";
        // The amount reported is the loot itself, before any doubling.
        GameTrack::Track(RESOURCE_GAIN, {{"resource_type", std::string(resourceType)},
                                         {"gain_source", std::string(gainSource)},
                                         {"amount", static_cast<int64_t>(value)}});
    }
}
