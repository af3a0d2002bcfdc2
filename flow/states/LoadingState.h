#pragma once
#include <memory>

#include "engine/core/RoutineHost.h"
#include "flow/states/BaseGameState.h"

class LoadingProxy;
class UIOpenMessage;

// Boot: the boot preload runs while the boot loading page shows, until the home screens open.
class LoadingState : public BaseGameState {
public:
    GAME_TYPE_KEY(LoadingState);
    LoadingState();
    ~LoadingState() override;

    void OnEnter(IState* lastState) override;
    void OnLeave(IState* nextState) override;

    LoadingProxy* Proxy() const { return _loadingProxy.get(); }

private:
    void OnUIOpen(UIOpenMessage* msg);

    std::unique_ptr<LoadingProxy> _loadingProxy;
    // The preload runs on the proxy: it stops before the proxy goes and when the state is left.
    engine::RoutineHandle _preload;
    bool _subscribed = false;
};
