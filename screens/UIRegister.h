#pragma once
#include "flow/ScreenDirectory.h"
#include "framework/core/GameMessagePool.h"
#include "framework/ui/UICreateFinishMessage.h"
#include "framework/ui/UIModule.h"

// Registers every screen of the game with the UI module's screen registry, in the screen
// table's order, and tells the game flow how to open and close each one by its key.
class UIRegister {
public:
    // One registration per screen; the screens marked for preloading start loading at once.
    static void Create();
    // Closes every open screen, newest first.
    static void Destroy();

    template <class T> static void DoCreateUI(bool isLoad) {
        if (auto* msg = GameMessagePool::Get<UICreateFinishMessage>()) {
            msg->Assemble<T>(isLoad);
            UIModule::DispatchMsg(msg);
        }
        ScreenDirectory::Register(T::TYPE, {[] { UIModule::Open<T>(); },
                                            [] { UIModule::Close<T>(); },
                                            [] {
                                                T* ui = UIModule::GetUI<T>();
                                                return ui ? ui->State() : EnumUIState::NotLoaded;
                                            },
                                            {}});
    }
};
