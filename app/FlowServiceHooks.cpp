#include "app/FlowServiceHooks.h"

#include <string>
#include <variant>

#include "flow/boot/LoadingProxy.h"
#include "flow/states/BattleFlowLink.h"
#include "framework/core/GameTrack.h"
#include "services/TrackHelper.h"

namespace app {

namespace {
// Spending and gain counters of the currency module.
void InstallUserDataHook() {
    GameTrack::SetUserDataHook(TrackHelper::AddUserData);
}

// Super properties set by the flow (the level progress); they ride on every later event.
void InstallSuperPropertyHook() {
    GameTrack::SetSuperPropertyHook(TrackHelper::SetSuperProperty);
}
} // namespace

void InstallFlowServiceHooks() {
    InstallUserDataHook();
    InstallSuperPropertyHook();
    // Battle control sits below the flow: it asks for state changes and screens through these.
    BattleFlowLink::Install();
    GameTrack::SetHook([](std::string_view eventName, std::initializer_list<GameTrack::Param> params) {
        EventTrackData* data = TrackHelper::Alloc(eventName);
        if (!data)
            return;
        for (const GameTrack::Param& param : params)
            std::visit([&](const auto& value) { data->AddData(param.Key, value); }, param.Value);
        TrackHelper::TrackEvent(eventName, data);
    });
    LoadingServices services;
    services.InitializeSuperProperties = [](int progressLevelId) {
        TrackHelper::InitializeSuperProperties(progressLevelId);
    };
    // The advert and purchase wrappers start here once they exist.
    LoadingProxy::SetServices(std::move(services));
}

} // namespace app
