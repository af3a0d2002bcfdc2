#pragma once
#include "engine/core/Component.h"
#include "framework/core/ClassKey.h"

// The boot scene's entry: starts the outside-service kits, then loads the main scene.
class ApplicationScene : public engine::Component {
public:
    GAME_TYPE_KEY(ApplicationScene);
    ~ApplicationScene() override;

    void Awake() override;

private:
    // Analytics hub, remote configuration, then adverts, in this order, once they exist.
    static void Initialize();
};
