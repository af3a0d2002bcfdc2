#pragma once
#include "framework/core/GameMessage.h"

namespace engine {
class SceneObject;
}

// A screen view is about to destroy a scene object it made; sent on the screen's own bus.
class UIRemoveGameObjectMessage : public GameMessage {
public:
    GAME_TYPE_KEY(UIRemoveGameObjectMessage);
    UIRemoveGameObjectMessage() : GameMessage(TYPE) {}

    engine::SceneObject* Go = nullptr;
    void Assemble(engine::SceneObject* gameObject) { Go = gameObject; }
    void Reset() override { Go = nullptr; }
};
