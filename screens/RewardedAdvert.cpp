/*
 * Keeps one show operation for the whole process and forwards advert requests to it, logging and
 * answering false while none is set.
 */
#include "screens/RewardedAdvert.h"

#include <string>
#include <utility>

#include "framework/core/LogModule.h"

namespace {
// Built on first use, so setting the hook does not depend on static initialisation order.
RewardedAdvert::ShowHook& Hook() {
    static RewardedAdvert::ShowHook hook;
    return hook;
}
} // namespace

void RewardedAdvert::SetShowHook(ShowHook hook) {
    Hook() = std::move(hook);
}

bool RewardedAdvert::HasShowHook() {
    return static_cast<bool>(Hook());
}

bool RewardedAdvert::Show(std::string_view placement, RewardCallback onRewardClose) {
    // A copy: the hook may be replaced while its advert runs.
    ShowHook hook = Hook();
    if (!hook) {
        LogModule::Debug("No advert service for \"" + std::string(placement) + "\"");
        return false;
    }
    return hook(placement, std::move(onRewardClose));
}
