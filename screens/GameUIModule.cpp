#include "screens/GameUIModule.h"

#include "flow/boot/LoadingProxy.h"
#include "framework/config/GameConfigModule.h"
#include "framework/core/GameMessagePool.h"
#include "framework/ui/UIAtlasCache.h"
#include "framework/ui/UIModule.h"
#include "screens/UIAdvance.h"
#include "screens/UIRegister.h"
#include "screens/loading/BootErrorScreen.h"
#include "screens/loading/LoadingProgressGameMessage.h"
#include "screens/loading/LoadingUI.h"

GameUIModule::GameUIModule() = default;
GameUIModule::~GameUIModule() = default;

void GameUIModule::InitModule() {
    UIRegister::Create();
    _advance = std::make_unique<UIAdvance>();
    // The table loader and the boot preload sit below the screens; they report through hooks.
    GameConfigModule::SetProgressHook(&GameUIModule::DispatchProgress);
    LoadingProxy::SetProgressHook(&GameUIModule::DispatchProgress);
    LoadingProxy::SetFailureHook(&GameUIModule::ShowBootError);
}

void GameUIModule::DeinitModule() {
    GameConfigModule::SetProgressHook(nullptr);
    LoadingProxy::SetProgressHook(nullptr);
    LoadingProxy::SetFailureHook(nullptr);
    UIRegister::Destroy();
    // Their sprites belong to this game's renderer; a later game in the same process loads its own.
    UIAtlasCache::Clear();
}

UIAdvance* GameUIModule::Advance() {
    GameUIModule* self = Instance();
    return self ? self->_advance.get() : nullptr;
}

void GameUIModule::DispatchProgress(int progress) {
    if (!Instance())
        return;
    if (auto* msg = GameMessagePool::Get<LoadingProgressGameMessage>()) {
        msg->Assemble(progress);
        DispatchMsg(msg);
    }
}

void GameUIModule::ShowBootError(const engine::Problem& problem) {
    if (!Instance())
        return;
    const std::string text = problem.Text();
    // The page keeps the error for an opening that comes later; when the page is what failed, or is
    // not up, a screen built in code shows it now.
    LoadingUI* page = UIModule::GetUI<LoadingUI>();
    if (page)
        page->ShowError(text);
    if (!page || page->State() != EnumUIState::Showing)
        BootErrorScreen::Show(text);
}
