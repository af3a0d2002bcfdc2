#pragma once
#include <functional>

// The diamond-to-coin exchange popup for a purchase short of coins. The popup is a screen, above
// the flow, so the screen side installs how it opens; without that nothing opens and the
// purchase is simply not made.
class ExchangeOffer {
public:
    // Hears true once the exchange went through, so the buyer can finish its purchase.
    using CallBack = std::function<void(bool exchanged)>;
    using Hook = std::function<void(int diamondNeedCount, int coinEarnCount, CallBack callBack)>;

    static void SetHook(Hook hook);
    static bool HasHook();
    // Offers the diamonds that buy the missing coins (rounded up, 50 coins a diamond) for them.
    static void Open(int coinShortfall, CallBack callBack);
};
