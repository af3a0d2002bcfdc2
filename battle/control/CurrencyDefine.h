#pragma once
#include <string_view>

// The currency ids, the same in the tables (price columns, grants) as in code.
enum class CurrencyDefine { Undefined = 0, Coin = 1001, Diamond = 1002 };

// The enumeration name, which is also the suffix of the currency's save key; empty for any
// other id.
constexpr std::string_view CurrencyDefineName(CurrencyDefine currency) {
    switch (currency) {
    case CurrencyDefine::Coin:
        return "Coin";
    case CurrencyDefine::Diamond:
        return "Diamond";
    case CurrencyDefine::Undefined:
        break;
    }
    return {};
}
