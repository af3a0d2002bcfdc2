#pragma once
#include <memory>
#include <string>

#include "engine/core/Problem.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

class UIAdvance;

// The first game module: registers every screen with the UI module and holds the UI services.
// Its bus carries only the boot progress (LoadingProgressGameMessage).
class GameUIModule : public SingletonModule<GameUIModule> {
public:
    GAME_TYPE_KEY(GameUIModule);
    GameUIModule();
    ~GameUIModule() override;

    void InitModule() override;
    void DeinitModule() override;

    // Null until InitModule has run, and without the module.
    static UIAdvance* Advance();

    // The boot progress as a LoadingProgressGameMessage on this bus.
    static void DispatchProgress(int progress);
    // The problem that stopped the boot, on the boot loading page, or on a screen of its own when
    // the page is not showing.
    static void ShowBootError(const engine::Problem& problem);

private:
    std::unique_ptr<UIAdvance> _advance;
};
