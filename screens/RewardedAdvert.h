#pragma once
#include <functional>
#include <string_view>

// The screens' way to a rewarded advert. The advert policy sits above the screens, so it hands
// its show operation in here; without one no advert is shown and the asking screen stays as it is.
class RewardedAdvert {
public:
    // Placements, passed as the advert's scene.
    static constexpr const char* REVIVE_PLAYER = "revive";
    static constexpr const char* DOUBLE_REWARD = "doubleReward";

    // Called with true once the advert has granted its reward; an advert closed early calls nothing.
    using RewardCallback = std::function<void(bool)>;
    // Returns false when nothing could be shown; the callback is then never called.
    using ShowHook = std::function<bool(std::string_view placement, RewardCallback onRewardClose)>;

    static void SetShowHook(ShowHook hook);
    static bool HasShowHook();
    static bool Show(std::string_view placement, RewardCallback onRewardClose);
};
