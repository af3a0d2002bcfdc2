#pragma once
#include "framework/core/GameMessage.h"

namespace engine {
class SceneObject;
}

// A screen view made a scene object from a template; sent on the screen's own bus.
class UIAddGameObjectMessage : public GameMessage {
public:
    GAME_TYPE_KEY(UIAddGameObjectMessage);
    UIAddGameObjectMessage() : GameMessage(TYPE) {}

    engine::SceneObject* Go = nullptr;
    void Assemble(engine::SceneObject* gameObject) { Go = gameObject; }
    void Reset() override { Go = nullptr; }
};
