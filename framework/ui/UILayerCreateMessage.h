#pragma once
#include <string>

#include "framework/core/GameMessage.h"

// Make a layer from a built-in template under an existing layer; on the UI module's bus.
class UILayerCreateMessage : public GameMessage {
public:
    GAME_TYPE_KEY(UILayerCreateMessage);
    UILayerCreateMessage() : GameMessage(TYPE) {}

    std::string Url;
    std::string Name;
    std::string ParentName;
    void Assemble(std::string url, std::string name, std::string parentName) {
        Url = std::move(url);
        Name = std::move(name);
        ParentName = std::move(parentName);
    }
    void Reset() override {
        Url.clear();
        Name.clear();
        ParentName.clear();
    }
};
