#include "app/ApplicationScene.h"

#include "app/Scenes.h"
#include "engine/core/World.h"

ApplicationScene::~ApplicationScene() = default;

void ApplicationScene::Awake() {
    // The engine log stays on: it is where the game's warnings and errors are seen.
    Initialize();
    if (auto* world = engine::World::Current())
        world->LoadSceneAsync(app::MAIN_SCENE);
}

void ApplicationScene::Initialize() {
    // TrackHelper::Initialize(), FirebaseSDKManager::Initialize(), MaxSdkManager::Initialize().
}
