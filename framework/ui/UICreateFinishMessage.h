#pragma once
#include <memory>
#include <string_view>

#include "framework/core/ClassKey.h"
#include "framework/core/GameMessage.h"
#include "framework/ui/TUICreator.h"

// Registers screen class T with the screen registry (and starts its load with IsLoad); on the
// UI module's bus.
class UICreateFinishMessage : public GameMessage {
public:
    GAME_TYPE_KEY(UICreateFinishMessage);
    UICreateFinishMessage() : GameMessage(TYPE) {}

    std::string_view Type;
    std::unique_ptr<IUICreator> Creator;
    bool IsLoad = false;

    template <class T> void Assemble(bool isLoad) {
        Type = ClassKey::GetType<T>();
        Creator = std::make_unique<TUICreator<T>>();
        IsLoad = isLoad;
    }
    void Reset() override {
        Type = "";
        Creator.reset();
        IsLoad = false;
    }
};
